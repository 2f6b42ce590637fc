/*
 * Fits one authored border to a lawn's size. Init moves the yard to the lawn's centre, then works
 * in the yard's own frame from the half extents w and h: the drawn outline sits on the lawn's
 * edge, while strips, walls and gates are sized from w2 and h2, which lie SIDES_BUFFER further
 * out. The flat meshes share one material, and the outline and fence come from the asset set.
 * Links may be empty, in which case that part is skipped. The collision switches and position
 * getters work on the same links afterwards.
 */
#include "game/lawn/Yard.h"

#include "game/lawn/ChunkModel.h"
#include "game/lawn/LawnLayers.h"
#include "game/lawn/Level.h"

#include "engine/base/Log.h"
#include "engine/model/FlatShape.h"
#include "engine/model/ModelError.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"

namespace Game {

using Engine::Vec2;
using Engine::Vec3;

namespace {

/// The soil's place on the standing blades' sorting layer: after them.
constexpr int SOIL_AFTER_BLADES = 1;

std::shared_ptr<Engine::Mesh> ToMesh(const Engine::MeshData& data) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetPositions(data.positions);
    mesh->SetNormals(data.normals);
    mesh->SetColors(std::span<const Engine::Color>(data.colors));
    // The polygons made by FlatPolygon carry no UVs, so this step is skipped for them.
    if (!data.uvs.empty()) mesh->SetUVs(data.uvs);
    mesh->SetIndices(data.indices);
    return mesh;
}

/// A flat polygon facing the camera, in one colour.
std::shared_ptr<Engine::Mesh> FlatPolygon(const std::vector<Vec2>& points, Engine::Color colour) {
    Engine::MeshData data;
    for (Vec2 p : points) {
        data.positions.emplace_back(p, 0.f);
        data.normals.emplace_back(0.f, 0.f, -1.f);
        data.colors.push_back(colour);
    }
    // A fan from point 0, so the points must form a convex shape and run in order round its edge.
    // Four points give {0, 2, 1} and {0, 3, 2}: a counterclockwise list comes out clockwise. Fewer
    // than three points give no triangles, and testing i + 1 avoids the unsigned wrap that size()
    // - 1 would have on an empty list.
    for (uint32_t i = 1; i + 1 < points.size(); ++i)
        data.indices.insert(data.indices.end(), {0, i + 1, i});
    return ToMesh(data);
}

/// A unit quad centred on the origin; objects scale it to size.
const std::shared_ptr<Engine::Mesh>& UnitQuad(Engine::Color colour) {
    // Holds the quad of the last colour asked for, so the strips of one yard share a mesh. Another
    // colour makes a new mesh instead of repainting the old one, which stays intact for whoever
    // still holds it.
    static std::shared_ptr<Engine::Mesh> s_quad;
    static Engine::Color s_colour{-1.f, 0.f, 0.f, 0.f};
    if (!s_quad || !(s_colour == colour)) {
        s_quad = FlatPolygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, colour);
        s_colour = colour;
    }
    return s_quad;
}

// Made on first use and shared by the strips, corners and outline of all yards, so a change to it
// would show on every one of them.
const std::shared_ptr<Engine::Material>& FlatMaterial() {
    static const auto m = ChunkModel::MaterialFor("standard");
    return m;
}

// Keeps the current z, so moving a part across the plane does not change its depth.
void SetLocalXY(Engine::Object* o, float x, float y) {
    if (!o) return;
    Vec3 p = o->LocalPosition();
    o->SetLocalPosition({x, y, p.z});
}

void SizeBox(Engine::BoxCollider2D* box, Vec2 size) {
    if (box) box->SetSize(size);
}

} // namespace

// The outline points are not listed because Init computes them from the lawn's size.
void Yard::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_outline", m_outline);
    Engine::LinkRef(v, "m_top", m_top);
    Engine::LinkRef(v, "m_bottom", m_bottom);
    Engine::LinkRef(v, "m_left", m_left);
    Engine::LinkRef(v, "m_right", m_right);
    Engine::LinkRef(v, "m_topLeft", m_topLeft);
    Engine::LinkRef(v, "m_topRight", m_topRight);
    Engine::LinkRef(v, "m_bottomLeft", m_bottomLeft);
    Engine::LinkRef(v, "m_bottomRight", m_bottomRight);
    Engine::LinkRef(v, "m_address", m_address);
    Engine::LinkRef(v, "m_fence", m_fence);
    Engine::LinkRef(v, "m_leftNatureStrip", m_leftNatureStrip);
    Engine::LinkRef(v, "m_rightNatureStrip", m_rightNatureStrip);
    Engine::LinkRef(v, "m_backNatureStrip", m_backNatureStrip);
    Engine::LinkRef(v, "m_topSpriteRenderer", m_topSpriteRenderer);
    Engine::LinkRef(v, "m_bottomSpriteRenderer", m_bottomSpriteRenderer);
    Engine::LinkRef(v, "m_leftSpriteRenderer", m_leftSpriteRenderer);
    Engine::LinkRef(v, "m_rightSpriteRenderer", m_rightSpriteRenderer);
    Engine::LinkRef(v, "m_topWall", m_topWall);
    Engine::LinkRef(v, "m_bottomWall", m_bottomWall);
    Engine::LinkRef(v, "m_bottomGate", m_bottomGate);
    Engine::LinkRefs(v, "m_sideWalls", m_sideWalls);
    Engine::LinkRefs(v, "m_sideGates", m_sideGates);
    Engine::LinkRefs(v, "m_corners", m_corners);
}

// Sizes and offsets are worked out from levelScale or left as authored, never multiplied onto
// their old values, so another call refits the border instead of compounding the last fit.
void Yard::Init(Level& level, Vec2 levelScale, Vec2 center, const YardAssetSet& assets, LevelSize size,
                Engine::Color soil) {
    const float w = levelScale.x / 2.f, h = levelScale.y / 2.f;
    Engine::Object& self = GetObject();
    self.SetLocalPosition({center.x, center.y, self.LocalPosition().z});

    SetLocalXY(m_topLeft.Get(), -w, h);
    SetLocalXY(m_topRight.Get(), w, h);
    SetLocalXY(m_bottomLeft.Get(), -w, -h);
    SetLocalXY(m_bottomRight.Get(), w, -h);

    const float c = CORNER_CUT;
    // Counterclockwise from the right end of the bottom edge, two points to a corner. A 10 by 8
    // lawn has w = 5 and h = 4, so its bottom right corner becomes (4, -4) and (5, -3). Both sides
    // must be longer than 2 * CORNER_CUT or the points cross over. BuildOutline reads this member,
    // so it has to be filled first.
    m_outlinePoints = {{w - c, -h}, {w, c - h},  {w, h - c},  {w - c, h},
                       {c - w, h},  {-w, h - c}, {-w, c - h}, {c - w, -h}};
    BuildOutline(assets, soil);

    const float w2 = w + SIDES_BUFFER, h2 = h + SIDES_BUFFER;
    const float across = 2.f * w2;
    // For a lawn 8 tall this is 17 - 8 = 9, and h2 is 4.2. The side strips are then 8.4 + 18 =
    // 26.4 long about y = 0, so they reach 13.2 up, which equals h2 + above.
    const float above = PAVING_REACH - levelScale.y;
    const Engine::Color paving =
        Engine::Color::FromHex(assets.paving).value_or(Engine::Color{0.91f, 0.86f, 0.76f, 1.f});
    if (Engine::Object* top = m_top.Get()) SetLocalXY(top, 0.f, h2);
    if (Engine::Object* left = m_left.Get()) SetLocalXY(left, -w2, 0.f);
    if (Engine::Object* right = m_right.Get()) SetLocalXY(right, w2, 0.f);
    if (Engine::Object* bottom = m_bottom.Get()) SetLocalXY(bottom, 0.f, -h2);
    // The mesh is one unit across, so the local scale is the strip's size. An absent width or
    // height keeps the scale that axis already has.
    auto strip = [&](Engine::MeshRenderer* r, std::optional<float> width, std::optional<float> height, float y) {
        if (!r) return;
        Engine::Object& o = r->GetObject();
        Vec3 s = o.LocalScale();
        o.SetLocalScale({width.value_or(s.x), height.value_or(s.y), 1.f});
        SetLocalXY(&o, o.LocalPosition().x, y);
        r->SetMesh(UnitQuad(paving));
        r->SetSharedMaterial(FlatMaterial());
    };
    strip(m_topSpriteRenderer.Get(), across, above, above / 2.f);
    strip(m_leftSpriteRenderer.Get(), std::nullopt, 2.f * h2 + 2.f * above, 0.f);
    strip(m_rightSpriteRenderer.Get(), std::nullopt, 2.f * h2 + 2.f * above, 0.f);
    // The bottom strip is handed its own y back, so its width changes but its place does not.
    strip(m_bottomSpriteRenderer.Get(), across, std::nullopt,
          m_bottomSpriteRenderer ? m_bottomSpriteRenderer->GetObject().LocalPosition().y : 0.f);

    for (const auto& ref : m_sideWalls)
        if (Engine::BoxCollider2D* wall = ref.Get()) wall->SetSize({wall->Size().x, 2.f * h2 + SIDE_WALL_EXTRA});
    // Puts the top edge of each gate's box at -h2 in its own frame. A gate 4 tall with h2 = 4.2 is
    // centred at -6.2 and spans -8.2 to -4.2.
    for (const auto& ref : m_sideGates)
        if (Engine::BoxCollider2D* gate = ref.Get()) gate->SetOffset({gate->Offset().x, -(gate->Size().y / 2.f) - h2});
    SizeBox(m_bottomGate.Get(), {across, 1.f});
    SizeBox(m_topWall.Get(), {across, 1.f});
    SizeBox(m_bottomWall.Get(), {across, 1.f});

    BuildFence(assets, size);

    for (const auto& ref : m_corners) {
        Engine::PolygonCollider2D* corner = ref.Get();
        if (!corner) continue;
        for (Engine::Object* child : corner->GetObject().Children())
            if (auto* r = child->GetComponent<Engine::MeshRenderer>()) {
                // Drawn from the collider's own points, so the visible paving follows the
                // collision shape.
                r->SetMesh(FlatPolygon(corner->Points(), paving));
                r->SetSharedMaterial(FlatMaterial());
            }
        // Comes after the yard and its corner anchors have been moved; any earlier and the cut
        // would use their old places.
        level.CutGrassMisc(*corner);
    }
}

void Yard::BuildOutline(const YardAssetSet& assets, Engine::Color soil) {
    Engine::Object* outline = m_outline.Get();
    if (!outline || assets.pavingBorder.empty()) return;
    auto file = Engine::Resources::Shared().Find(assets.pavingBorder, Engine::FlatShape::EXTENSION);
    auto text = Engine::Resources::Shared().LoadText(assets.pavingBorder, Engine::FlatShape::EXTENSION);
    if (!file || !text) {
        Engine::Log::Errorf("Yard: no paving border '{}'", assets.pavingBorder);
        return;
    }
    // A ModelError is logged and stops here, so Init still goes on to the strips, walls and fence.
    try {
        Engine::FlatShape shape = Engine::FlatShape::Read(*text, file->string());
        // The file's own points give way to this lawn's, so one border shape serves every lawn
        // size.
        shape.SetPoints(m_outlinePoints);
        // The fill is the soil under the blades; the kerb keeps the theme's colour.
        shape.fill = soil;
        auto* r = outline->GetComponent<Engine::MeshRenderer>();
        if (!r) r = &outline->AddComponent<Engine::MeshRenderer>();
        r->SetMesh(ToMesh(shape.Build()));
        r->SetSharedMaterial(FlatMaterial());
        // Drawn after the blades rather than before: it lies below them, so depth hides it wherever a
        // blade stands and only the gaps between the tufts are shaded, not the whole lawn.
        r->SetSortingLayerName(LawnLayers::SORTING_UNCUT_GRASS);
        r->SetSortingOrder(SOIL_AFTER_BLADES);
    } catch (const Engine::ModelError& error) {
        Engine::Log::Errorf("{}", error.what());
    }
}

void Yard::BuildFence(const YardAssetSet& assets, LevelSize size) {
    Engine::Object* fence = m_fence.Get();
    // The size indexes an array of four paths below, so anything that is not a yard size has to be
    // turned away first.
    if (!fence || !IsYardSize(size)) return;
    const std::string& path = assets.fences[static_cast<size_t>(size)];
    if (path.empty()) return;
    // An existing ChunkModel is reused, so a refit swaps the model instead of adding a second
    // component.
    auto* model = fence->GetComponent<ChunkModel>();
    if (!model) model = &fence->AddComponent<ChunkModel>();
    model->SetModel(path);
}

// Walls and gates switch together, leaving the top wall, bottom wall and bottom gate as they are.
void Yard::SetSideCollisionActive(bool value) {
    for (const auto& ref : m_sideWalls)
        if (auto* c = ref.Get()) c->SetEnabled(value);
    for (const auto& ref : m_sideGates)
        if (auto* c = ref.Get()) c->SetEnabled(value);
}

void Yard::SetBottomCollisionActive(bool value) {
    if (auto* gate = m_bottomGate.Get()) gate->SetEnabled(value);
}

// The gate is closed while its collider is enabled. A yard without a gate reads as open.
bool Yard::IsBottomGateClosed() const {
    const auto* gate = m_bottomGate.Get();
    return gate && gate->IsEnabled();
}

float Yard::GetGateHeight() const {
    const auto* gate = m_bottomGate.Get();
    // Bounds follow the gate's current box, so Init must have sized it. Without a gate the answer
    // is 0, which is also a possible real height.
    return gate ? gate->Bounds().max.y : 0.f;
}

namespace {
// An unset anchor gives the world origin, which callers cannot tell from a real position there.
Vec3 PositionOf(const Engine::Ref<Engine::Object>& anchor) {
    const Engine::Object* o = anchor.Get();
    return o ? o->Position() : Vec3(0.f);
}
} // namespace

Vec3 Yard::GetLeftNatureStripPos() const {
    return PositionOf(m_leftNatureStrip);
}
Vec3 Yard::GetRightNatureStripPos() const {
    return PositionOf(m_rightNatureStrip);
}
Vec3 Yard::GetBackNatureStripPos() const {
    return PositionOf(m_backNatureStrip);
}
Vec3 Yard::GetAddressPosition() const {
    return PositionOf(m_address);
}

} // namespace Game
