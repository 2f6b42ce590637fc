/*
 * Lays out a tree of interface elements and turns it into one mesh with a draw for each batch.
 * CollectDraws drives a frame: a root canvas is sized to its screen or camera and its layout
 * rebuilt, then BuildMesh walks the elements, places and clips their chunks as Pieces, orders them
 * so that alike ones join, and fills the mesh, materials and property blocks that the draw items
 * point to. Nested canvases take mode, scale and layout from their root. The enabled canvases of
 * all scenes stand in one shared list, kept by OnEnable and OnDisable.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasMeshSource.h"
#include "engine/canvas/CanvasOverlayCamera.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasWalker.h"
#include "engine/canvas/LayoutUtility.h"
#include "engine/canvas/UIMaterials.h"
#include "engine/canvas/UIMesh.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Links.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Engine {

namespace {

const int MAIN_TEX = PropertyId("_MainTex");

std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Strict comparisons: rectangles that merely share an edge, such as 0 to 10 beside 10 to 20, do
// not overlap and so may share a depth in BuildMesh.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Rectangles that lie apart give a width or height of 0, not a negative one; BuildMesh tests for
// that to skip an element.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

UIVertex LerpVertex(const UIVertex& a, const UIVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.color + (b.color + a.color * -1.f) * t,
            a.uv + (b.uv - a.uv) * t, a.extra + (b.extra - a.extra) * t};
}

/// Cuts a convex polygon to the side of one edge of the clip box where `inside` holds.
template <class Inside, class Cross>
void ClipEdge(std::vector<UIVertex>& poly, Inside inside, Cross cross) {
    if (poly.empty()) return;
    std::vector<UIVertex> out;
    out.reserve(poly.size() + 2);
    // Walks the edges in order, the last one joining back to the first. A corner inside is kept,
    // and an edge that changes sides adds its crossing point: a triangle with one corner outside
    // becomes a polygon of four.
    for (size_t i = 0; i < poly.size(); ++i) {
        const UIVertex& a = poly[i];
        const UIVertex& b = poly[(i + 1) % poly.size()];
        bool ia = inside(a), ib = inside(b);
        if (ia) out.push_back(a);
        if (ia != ib) out.push_back(LerpVertex(a, b, cross(a, b)));
    }
    poly = std::move(out);
}

// Cuts by the four sides in turn, each working on what the last one left. The result is still
// convex, has at most 3 + 4 = 7 corners, and is empty when nothing lies inside.
std::vector<UIVertex> ClipTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c, const Rect& clip) {
    std::vector<UIVertex> poly{a, b, c};
    float x0 = clip.x, x1 = clip.x + clip.width, y0 = clip.y, y1 = clip.y + clip.height;
    // The divisor is not zero, because ClipEdge asks for a crossing only when the two ends lie on
    // different sides of the edge.
    auto along = [](float from, float to, float edge) { return (edge - from) / (to - from); };
    ClipEdge(
        poly, [x0](const UIVertex& v) { return v.position.x >= x0; },
        [&](const UIVertex& p, const UIVertex& q) { return along(p.position.x, q.position.x, x0); });
    ClipEdge(
        poly, [x1](const UIVertex& v) { return v.position.x <= x1; },
        [&](const UIVertex& p, const UIVertex& q) { return along(p.position.x, q.position.x, x1); });
    ClipEdge(
        poly, [y0](const UIVertex& v) { return v.position.y >= y0; },
        [&](const UIVertex& p, const UIVertex& q) { return along(p.position.y, q.position.y, y0); });
    ClipEdge(
        poly, [y1](const UIVertex& v) { return v.position.y <= y1; },
        [&](const UIVertex& p, const UIVertex& q) { return along(p.position.y, q.position.y, y1); });
    return poly;
}

/// One element's chunk, placed in the drawing canvas's space, faded and clipped.
struct Piece {
    const Material* material = nullptr;
    // Keeps the material alive while the piece, and later the batch made from it, refers to it;
    // material is the same pointer, held plain for comparing.
    std::shared_ptr<Material> materialOwner;
    std::shared_ptr<Texture> texture;
    UIShading shading = UIShading::Tinted;
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
    // Taken after clipping, so parts that a mask hides cause no overlaps in BuildMesh.
    Rect bounds;
    int depth = 0;

    // All three must agree for pieces to share a submesh, since a batch has one material and one
    // texture.
    bool SameBatch(const Piece& o) const {
        return material == o.material && texture == o.texture && shading == o.shading;
    }
};

Rect BoundsOf(const std::vector<UIVertex>& vertices) {
    // Starts from the first vertex, so the list must not be empty; Place makes sure of that before
    // both of its calls.
    Vec2 lo(vertices[0].position), hi(vertices[0].position);
    for (const UIVertex& v : vertices) {
        lo = glm::min(lo, Vec2(v.position));
        hi = glm::max(hi, Vec2(v.position));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Fills the geometry of a piece whose material and texture the caller sets. False means that
// nothing is left to draw, and the caller then drops the piece.
bool Place(const UIChunk& chunk, const Mat4& toCanvas, float alpha, const Rect* clip, Piece& piece) {
    piece.vertices.reserve(chunk.vertices.size());
    for (UIVertex v : chunk.vertices) {
        v.position = Vec3(toCanvas * Vec4(v.position, 1.f));
        v.color.a *= alpha;
        piece.vertices.push_back(v);
    }
    piece.indices = chunk.indices;
    if (piece.vertices.empty() || piece.indices.empty()) return false;
    piece.bounds = BoundsOf(piece.vertices);
    if (!clip) return true;
    if (!Overlaps(piece.bounds, *clip)) return false;
    Rect inner = Intersect(piece.bounds, *clip);
    // The clip took nothing off the bounds, so the shared vertices and indices can stay as they
    // are.
    if (inner.width == piece.bounds.width && inner.height == piece.bounds.height) return true;
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
    for (size_t i = 0; i + 2 < piece.indices.size(); i += 3) {
        std::vector<UIVertex> poly =
            ClipTriangle(piece.vertices[piece.indices[i]], piece.vertices[piece.indices[i + 1]],
                         piece.vertices[piece.indices[i + 2]], *clip);
        if (poly.size() < 3) continue;
        auto base = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), poly.begin(), poly.end());
        // Cuts the convex polygon into a fan around its first corner: five corners give 0-1-2,
        // 0-2-3 and 0-3-4, each moved on by base.
        for (uint32_t k = 1; k + 1 < poly.size(); ++k)
            indices.insert(indices.end(), {base, base + k, base + k + 1});
    }
    if (indices.empty()) return false;
    piece.vertices = std::move(vertices);
    piece.indices = std::move(indices);
    piece.bounds = BoundsOf(piece.vertices);
    return true;
}

/// An effect's particles as one chunk of the canvas, flat in its plane, in the canvas's space.
bool PlaceParticles(const ParticleSystem& system, const Mat4& toCanvas, float alpha, const Rect* clip, Piece& piece) {
    if (system.ParticleCount() == 0 || !system.GetTexture()) return false;
    std::vector<ParticleVertex> quads;
    system.AppendQuads(quads, toCanvas);
    UIChunk chunk;
    chunk.texture = system.GetTexture();
    chunk.material = system.IsAdditive() ? UIMaterials::AdditiveTinted() : UIMaterials::DefaultTinted();
    chunk.vertices.reserve(quads.size());
    for (const ParticleVertex& q : quads)
        chunk.vertices.push_back({Vec3(q.position.x, q.position.y, 0.f), q.color.ToColor(), q.uv, Vec3(0.f)});
    chunk.indices.reserve(quads.size() / 4 * 6);
    // Four corners make two triangles; the second quad gives 4, 5, 6 and 4, 6, 7.
    for (uint32_t q = 0; q * 4 < quads.size(); ++q)
        chunk.indices.insert(chunk.indices.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
    piece.materialOwner = chunk.material;
    piece.material = piece.materialOwner.get();
    piece.texture = chunk.texture;
    piece.shading = UIShading::Tinted;
    // The quads are in the canvas's space already.
    return Place(chunk, Mat4(1.f), alpha, clip, piece);
}

Color32 PackColor(const UIVertex& v, UIShading shading, Vec3& extra) {
    extra = v.extra;
    Color c = v.color;
    // For this shading the vertex's own extra is overwritten; for the others it passes through and
    // colours above 1 are cut off below.
    if (shading == UIShading::Tinted) {
        // Bytes cannot hold a tint above 1: keep the hue in the bytes and the brightness beside it.
        float scale = std::max({1.f, c.r, c.g, c.b});
        // The scale is at least 1, so ordinary colours stay unchanged and black divides by 1, not
        // 0. A tint of (2, 1, 0.5) is stored as (1, 0.5, 0.25) with scale 2.
        c = {c.r / scale, c.g / scale, c.b / scale, c.a};
        extra = Vec3(scale, 0.f, 0.f);
    }
    return Color{std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f),
                 std::clamp(c.a, 0.f, 1.f)}
        .ToColor32();
}

} // namespace

Canvas::Canvas() : m_mesh(std::make_unique<Mesh>()) {
    // BuildMesh refills this one mesh each time draws are collected.
    m_mesh->SetDynamic(true);
}

Canvas::~Canvas() = default;

void Canvas::Fields(FieldVisitor& v) {
    v.Field("m_mode", m_mode);
    LinkRef(v, "m_camera", m_camera);
    v.Field("m_planeDistance", m_planeDistance);
    v.Field("m_overrideSorting", m_overrideSorting);
    // The layer and the order pass through local copies: the visitor may read or replace them, and
    // the setters then take the result back. The layer is set only if its name has changed.
    std::string layer = SortingLayerName();
    v.Field("m_sortingLayer", layer);
    if (layer != SortingLayerName()) SetSortingLayerName(layer);
    int order = SortingOrder();
    v.Field("m_sortingOrder", order);
    SetSortingOrder(order);
}

Camera* Canvas::GetCamera() const {
    return m_camera.Get();
}

void Canvas::SetCamera(Camera* camera) {
    m_camera = camera;
}

void Canvas::SetMode(CanvasMode mode) {
    m_mode = mode;
    // An inactive canvas gets its overlay camera later, from OnEnable.
    if (IsActiveAndEnabled()) EnsureOverlayCamera();
}

void Canvas::EnsureOverlayCamera() {
    // Asks RenderMode and not m_mode, so a ScreenCamera canvas without a camera gets an overlay
    // camera as well.
    if (!m_overlayCamera && IsRoot() && RenderMode() == CanvasMode::ScreenOverlay)
        m_overlayCamera = CanvasOverlayCamera::Ensure(GetScene());
}

void Canvas::OnCreate() {
    // PlaceRoot takes the object's rectangle by reference without asking whether there is one.
    if (!RectTransform::Of(GetObject())) GetObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    Enabled().push_back(this);
    EnsureOverlayCamera();
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

void Canvas::OnLateUpdate() {
    if (IsRoot()) UpdateLayout();
}

// Returns a copy in the order of enabling, so a canvas that is enabled or disabled during the
// caller's loop does not disturb it.
std::vector<Canvas*> Canvas::EnabledCanvases(const Scene& scene) {
    std::vector<Canvas*> out;
    for (Canvas* c : Enabled())
        if (&c->GetScene() == &scene && c->IsActiveAndEnabled()) out.push_back(c);
    return out;
}

// Looks at the object itself first and then upwards, passing over disabled canvases. A destroyed
// object on the way ends the search with null.
Canvas* Canvas::Containing(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent()) {
        if (o->IsDestroyed()) return nullptr;
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->IsEnabled()) return c;
    }
    return nullptr;
}

Canvas* Canvas::ParentCanvas() const {
    // Starts one object higher, as Containing would otherwise find this canvas itself.
    Object* parent = GetObject().Parent();
    return parent ? Containing(*parent) : nullptr;
}

Canvas* Canvas::RootCanvas() {
    Canvas* c = this;
    while (Canvas* p = c->ParentCanvas())
        c = p;
    return c;
}

Canvas* Canvas::SortingCanvas() {
    Canvas* c = this;
    // Ends only at a canvas for which DrawsItself holds. That must be so for a root at the latest,
    // because ParentCanvas gives null there.
    while (!c->DrawsItself())
        c = c->ParentCanvas();
    return c;
}

CanvasMode Canvas::RenderMode() {
    Canvas* root = RootCanvas();
    // A screen canvas that has no camera to draw through is treated as an overlay everywhere,
    // since the other methods ask here and not m_mode.
    if (root->m_mode == CanvasMode::ScreenCamera && !root->m_camera) return CanvasMode::ScreenOverlay;
    return root->m_mode;
}

// Screen pixels for one canvas unit. It is 1 in world mode and without an enabled scaler on the
// root.
float Canvas::ScaleFactor() {
    Canvas* root = RootCanvas();
    if (root->RenderMode() == CanvasMode::World) return 1.f;
    const CanvasScaler* scaler = root->GetObject().GetComponent<CanvasScaler>();
    if (!scaler || !scaler->IsEnabled()) return 1.f;
    Camera* camera = root->RenderMode() == CanvasMode::ScreenCamera ? root->m_camera.Get() : nullptr;
    return scaler->ScaleFactor(camera ? camera->PixelRect().Size() : Vec2(Screen::Size()));
}

// Null stands for overlay mode, where canvas positions are screen pixels. A world canvas without a
// camera of its own falls back to the scene's main one.
Camera* Canvas::EventCamera() {
    Canvas* root = RootCanvas();
    switch (root->RenderMode()) {
    case CanvasMode::ScreenOverlay:
        return nullptr;
    case CanvasMode::ScreenCamera:
        return root->m_camera.Get();
    case CanvasMode::World:
        return root->m_camera ? root->m_camera.Get() : Camera::Main(GetScene());
    }
    return nullptr;
}

void Canvas::PlaceRoot() {
    CanvasMode mode = RenderMode();
    // A world canvas keeps the place and size it was given.
    if (mode == CanvasMode::World) return;
    Object& o = GetObject();
    RectTransform& rt = Rect();
    Camera* camera = mode == CanvasMode::ScreenCamera ? m_camera.Get() : nullptr;
    Vec2 pixels = camera ? camera->PixelRect().Size() : Vec2(Screen::Size());
    float scale = ScaleFactor();
    rt.SetPivot({0.5f, 0.5f});
    // The size is divided by the scale that the object gets below, so together they cover the
    // screen: 1920 x 1080 pixels at scale 1.5 make a canvas of 1280 x 720 units.
    rt.SetSizeDelta(pixels / scale);
    // Placed again every frame, but moved only when the screen or camera has: a move marks the whole interface
    // below, hidden screens too, for its world matrices to be worked out anew.
    auto place = [&o](Vec3 position, Quat rotation, Vec3 scale) {
        if (o.Position() != position) o.SetPosition(position);
        if (o.Rotation() != rotation) o.SetRotation(rotation);
        if (o.LocalScale() != scale) o.SetLocalScale(scale);
    };
    if (!camera) {
        // With the pivot in the middle, this centre puts the canvas corner at the origin and makes
        // one world unit one pixel: 1920 x 1080 is centred at (960, 540).
        place({pixels * 0.5f, OVERLAY_Z}, Quat(1.f, 0.f, 0.f, 0.f), Vec3(scale));
    } else {
        const Object& eye = camera->GetObject();
        // The height the camera sees at the plane distance: at distance 10 and a field of view of
        // 60 degrees, 2 * 10 * tan(30°) is about 11.55. Divided by the canvas height, it gives the
        // scale at which the canvas just fills the view.
        float height = camera->IsOrthographic()
                           ? 2.f * camera->OrthographicSize()
                           : 2.f * m_planeDistance * std::tan(camera->FieldOfView() * 0.5f * DEG_TO_RAD);
        place(eye.Position() + eye.Forward() * m_planeDistance, eye.Rotation(),
              Vec3(height / std::max(rt.SizeDelta().y, 1e-6f)));
    }
    rt.SyncPosition();
}

void Canvas::UpdateLayout() {
    if (!IsRoot()) {
        RootCanvas()->UpdateLayout();
        return;
    }
    // Placing comes first because it sets the root's size, which the layout below then starts
    // from.
    PlaceRoot();
    LayoutUtility::Rebuild(GetObject());
}

void Canvas::ForceUpdateCanvases(const Scene& scene) {
    for (Canvas* c : EnabledCanvases(scene))
        if (c->IsRoot()) c->UpdateLayout();
}

Bounds Canvas::WorldBounds() const {
    // Uses the mesh of the last BuildMesh, whose positions are in this canvas's space, so changes
    // to elements show here after the next build.
    return m_mesh->LocalBounds().Transformed(GetObject().LocalToWorld());
}

// Works in four steps: gather the pieces in walking order, give each a depth, sort, and write them
// out with a submesh for each run of alike pieces. Later pieces must still cover earlier ones that
// they overlap.
void Canvas::BuildMesh() {
    std::vector<Piece> pieces;
    Mat4 toCanvas = GetObject().WorldToLocal();
    CanvasWalker::Walk(*this, [&](Object& object, const CanvasWalkState& state) {
        // Written Engine::Rect because the canvas's own Rect() hides the type's name in here.
        std::optional<Engine::Rect> clip;
        for (const RectTransform* mask : state.masks) {
            // Each mask counts as the upright box around its four corners in canvas space, so a
            // turned mask clips to that larger box. Several masks leave the area they have in
            // common.
            RectTransform::Corners corners = mask->WorldCorners();
            Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
            for (Vec3 c : corners) {
                Vec2 p = Vec2(toCanvas * Vec4(c, 1.f));
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            Engine::Rect r{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
            clip = clip ? Intersect(*clip, r) : r;
        }
        // The masks share no area, so nothing of this object can show.
        if (clip && (clip->width <= 0.f || clip->height <= 0.f)) return;
        Mat4 placement = toCanvas * object.LocalToWorld();
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& c = object.ComponentAt(i);
            if (!c.IsAlive() || !c.IsEnabled()) continue;
            // An effect gets toCanvas alone, where a mesh source gets the placement that includes
            // its object's own matrix.
            if (auto* particles = dynamic_cast<ParticleSystem*>(&c)) {
                Piece piece;
                if (PlaceParticles(*particles, toCanvas, state.alpha, clip ? &*clip : nullptr, piece))
                    pieces.push_back(std::move(piece));
                continue;
            }
            auto* source = dynamic_cast<CanvasMeshSource*>(&c);
            if (!source) continue;
            for (const UIChunk& chunk : source->CanvasMesh().Chunks()) {
                Piece piece;
                piece.materialOwner = chunk.material ? chunk.material : UIMaterials::DefaultTinted();
                piece.material = piece.materialOwner.get();
                piece.texture = chunk.texture ? chunk.texture : UIMaterials::White();
                // Compared after the defaults are filled in, so a chunk that names the white
                // texture or the default material itself is switched to the flat one too.
                if (piece.texture == UIMaterials::White() && piece.materialOwner == UIMaterials::DefaultTinted()) {
                    piece.materialOwner = UIMaterials::DefaultFlat();
                    piece.material = piece.materialOwner.get();
                }
                piece.shading = chunk.shading;
                if (Place(chunk, placement, state.alpha, clip ? &*clip : nullptr, piece))
                    pieces.push_back(std::move(piece));
            }
        }
    });

    // Each piece goes one step above the highest earlier piece it overlaps that draws differently, and level
    // with one that draws alike; sorting by that depth keeps every overlap in order and gathers alike pieces.
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Take a panel, a text on it and a second panel like the first. Lying apart from both, the
        // second panel gets depth 0 and joins the first; lying over the text, which has depth 1,
        // it gets depth 2 and is drawn after it.
        int depth = 0;
        for (size_t j = 0; j < i; ++j)
            if (Overlaps(pieces[i].bounds, pieces[j].bounds))
                depth = std::max(depth, pieces[j].depth + (pieces[i].SameBatch(pieces[j]) ? 0 : 1));
        pieces[i].depth = depth;
    }
    std::vector<size_t> order(pieces.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Within a depth, alike pieces follow the first of their kind.
    std::vector<size_t> kind(pieces.size());
    // The kind is the index of the first alike piece at the same depth. Three pieces X, Y, X at
    // one depth get kinds 0, 1, 0 and are drawn as X, X, Y.
    for (size_t i = 0; i < pieces.size(); ++i) {
        kind[i] = i;
        for (size_t j = 0; j < i; ++j)
            if (pieces[j].depth == pieces[i].depth && pieces[j].SameBatch(pieces[i])) {
                kind[i] = kind[j];
                break;
            }
    }
    // Must be stable: alike pieces at one depth may overlap, and only their walking order then
    // says which lies on top.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (pieces[a].depth != pieces[b].depth) return pieces[a].depth < pieces[b].depth;
        return kind[a] < kind[b];
    });

    std::vector<Vec3> positions, extras;
    std::vector<Color32> colors;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;
    std::vector<Mesh::Submesh> submeshes;
    m_batchMaterials.clear();
    size_t batch = 0;
    const Piece* previous = nullptr;
    for (size_t index : order) {
        const Piece& p = pieces[index];
        // Looks only at the piece before, so a batch also runs on across a change of depth when
        // the pieces on both sides are alike.
        if (!previous || !previous->SameBatch(p)) {
            // The count starts at 0 and is brought up to date after every piece of the batch.
            submeshes.push_back({static_cast<uint32_t>(indices.size()), 0});
            m_batchMaterials.push_back(p.materialOwner);
            // Blocks are kept and refilled from build to build, so there may be more of them than
            // batches.
            if (m_blocks.size() <= batch) m_blocks.push_back(std::make_unique<PropertyBlock>());
            m_blocks[batch]->Set(MAIN_TEX, p.texture);
            ++batch;
        }
        previous = &p;
        // A piece numbers its vertices from 0: after a first piece with 4 vertices, index 2 of the
        // next one becomes 6.
        auto base = static_cast<uint32_t>(positions.size());
        for (const UIVertex& v : p.vertices) {
            Vec3 extra;
            colors.push_back(PackColor(v, p.shading, extra));
            positions.push_back(v.position);
            uvs.push_back(v.uv);
            extras.push_back(extra);
        }
        for (uint32_t i : p.indices)
            indices.push_back(base + i);
        submeshes.back().indexCount = static_cast<uint32_t>(indices.size()) - submeshes.back().indexStart;
    }
    // The submeshes and materials match this number while the blocks may exceed it, so
    // CollectDraws counts by it.
    m_batchCount = static_cast<int>(batch);
    m_mesh->SetPositions(std::move(positions));
    // The normals carry the extra values; for tinted pieces x is the brightness from PackColor.
    m_mesh->SetNormals(std::move(extras));
    m_mesh->SetColors(std::move(colors));
    m_mesh->SetUVs(std::move(uvs));
    m_mesh->SetIndices(std::move(indices));
    m_mesh->SetSubmeshes(std::move(submeshes));
}

void Canvas::CollectDraws(std::vector<DrawItem>& out) {
    if (!DrawsItself()) return;
    if (IsRoot()) {
        // Layout must come before BuildMesh, which reads the matrices of the elements. A nested
        // canvas does not start one here and draws its elements as they stand.
        UpdateLayout();
        EnsureOverlayCamera();
        if (RenderMode() == CanvasMode::ScreenOverlay && m_overlayCamera) m_overlayCamera->Prepare();
    }
    BuildMesh();
    // Read after the layout, which may have moved the canvas. All batches share it because their
    // positions are in canvas space.
    const Mat4& model = GetObject().LocalToWorld();
    for (size_t i = 0; i < static_cast<size_t>(m_batchCount); ++i) {
        DrawItem item;
        // The item holds plain pointers to what the canvas owns. They must be used before the next
        // BuildMesh, which clears the materials and refills the mesh and blocks, and before the
        // canvas goes away.
        item.mesh = m_mesh.get();
        item.submesh = static_cast<uint32_t>(i);
        item.material = m_batchMaterials[i].get();
        item.model = model;
        item.overrides = m_blocks[i].get();
        out.push_back(item);
    }
}

} // namespace Engine
