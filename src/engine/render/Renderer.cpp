/*
 * Gathers a scene's draws once per frame, then culls, sorts and submits them again for each
 * camera. Render() first lets Collect() fill the queue, the shadow caster lists and the camera
 * list, then runs DrawCamera() per camera and FinishScreen() if one of them drew to the screen.
 * Cameras work with pointers into m_queue, so it must not change once Collect() is done. A null
 * m_sceneTarget tells FinishScreen() that the cameras drew straight to the screen. Code that
 * changes GL state directly must clear m_stateKnown, or later draws may skip calls they need.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlAccess.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderHook.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RendererInternal.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/StaticBatcher.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <string_view>

namespace Engine {

namespace {

// Fast approximate antialiasing, cut down for a software rasteriser, where a filtered read costs four
// plain ones: the edge and its direction come from five plain reads, then four filtered reads along
// the edge blend it. Also scales the picture up when it was drawn smaller than the screen.
constexpr const char* FXAA_SOURCE = R"(
#include "fullscreen"
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
in vec2 v_uv;
out vec4 fragColor;
const float REDUCE_MIN = 1.0 / 128.0;
const float REDUCE_MUL = 1.0 / 8.0;
const float SPAN_MAX = 8.0;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    ivec2 last = ivec2(_MainTex_TexelSize.zw) - 1;
    ivec2 p = clamp(ivec2(v_uv * _MainTex_TexelSize.zw), ivec2(0), last);
    vec4 centre = texelFetch(_MainTex, p, 0);
    float n = Luma(texelFetch(_MainTex, min(p + ivec2(0, 1), last), 0).rgb);
    float s = Luma(texelFetch(_MainTex, max(p - ivec2(0, 1), ivec2(0)), 0).rgb);
    float e = Luma(texelFetch(_MainTex, min(p + ivec2(1, 0), last), 0).rgb);
    float w = Luma(texelFetch(_MainTex, max(p - ivec2(1, 0), ivec2(0)), 0).rgb);
    float m = Luma(centre.rgb);
    float lo = min(m, min(min(n, s), min(e, w)));
    float hi = max(m, max(max(n, s), max(e, w)));
    // Along the edge: across the brightness slope.
    vec2 dir = vec2(s - n, e - w);
    float reduce = max((n + s + e + w) * 0.25 * REDUCE_MUL, REDUCE_MIN);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), vec2(-SPAN_MAX), vec2(SPAN_MAX)) * _MainTex_TexelSize.xy;
    vec3 a = 0.5 * (texture(_MainTex, v_uv - dir / 6.0).rgb + texture(_MainTex, v_uv + dir / 6.0).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(_MainTex, v_uv - dir * 0.5).rgb + texture(_MainTex, v_uv + dir * 0.5).rgb);
    float lb = Luma(b);
    fragColor = vec4((lb < lo || lb > hi) ? a : b, centre.a);
}
#endif
)";

// Writes 1 into a texture that DrawShadows() clears to 0. With blending off, overlapping casters
// still leave 1, so shade does not add up. The flattening sits in the view matrix, which is why
// the vertex stage is an ordinary one.
constexpr const char* CASTER_SOURCE = R"(
#include "engine"
#ifdef VERTEX
void main() { gl_Position = u_viewProj * (u_model * vec4(a_position, 1.0)); }
#endif
#ifdef FRAGMENT
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
#endif
)";

// The corners are already in clip space, so no camera matrix is needed. Texture coordinates start
// at the lower left, as GL's do, and the two triangles share the diagonal from corner 0 to corner
// 2.
std::unique_ptr<Mesh> MakeFullscreenQuad() {
    auto quad = std::make_unique<Mesh>();
    quad->SetPositions({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    quad->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    quad->SetIndices({0, 1, 2, 0, 2, 3});
    return quad;
}

} // namespace

Renderer::Renderer() : m_batcher(std::make_unique<StaticBatcher>()) {
    // Only logged: the members below are still created, and Render(), Blit() and WaitForGpu() each
    // test the generation themselves before touching GL.
    if (Gl::Generation() == 0) Log::Error("The renderer was made without a GL context; it will draw nothing");
    m_fullscreenQuad = MakeFullscreenQuad();
    m_casterShader = std::make_shared<Shader>("ShadowCaster", CASTER_SOURCE);
    m_casterMaterial = Material::Make(m_casterShader);
    // Flattened shapes face either way; they only mark where shade falls.
    m_casterMaterial->State() = {RenderQueue::Opaque, BlendMode::Off, CullMode::Off, false, false};
    m_blitMaterial = Material::Make(Shader::Blit());
    m_fxaaMaterial = Material::Make(std::make_shared<Shader>("Fxaa", FXAA_SOURCE, Shader::Blit()->DefaultState()));
    m_white = Texture::Solid({255, 255, 255, 255});
    if (Gl::Generation() != 0) {
        const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        // A null name becomes an empty string, which matches none of the entries, so the driver
        // then counts as a GPU. The search is for a substring because drivers add details around
        // the name.
        std::string_view renderer = name ? name : "";
        for (std::string_view software : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
            m_software |= renderer.find(software) != std::string_view::npos;
    }
}

// Resolves Auto, so callers can compare the result with a concrete mode. An explicit setting wins
// even on a software rasteriser.
Antialiasing Renderer::Smoothing() const {
    if (m_settings.antialiasing != Antialiasing::Auto) return m_settings.antialiasing;
    return m_software ? Antialiasing::Fxaa : Antialiasing::Msaa4x;
}

// Defined here, where the types the header only declares are complete, as the unique_ptr members
// need for deletion.
Renderer::~Renderer() = default;

// Walks the scene, runs the hooks, then asks the renderers for draws. The order matters: hooks may
// switch components on or off, so each renderer's state is tested again before its draws are
// taken.
void Renderer::Collect(Scene& scene) {
    m_cameras.clear();
    m_hooks.clear();
    std::vector<Renderable*> renderables;
    // Depth first in child order, active objects only: the order ties are broken in.
    std::vector<Object*> stack(scene.Roots().rbegin(), scene.Roots().rend());
    // Children and roots go onto the stack in reverse, so the first one comes off first. With
    // roots A and B and a child C of A, the visit goes A, C, B. Skipping an inactive object skips
    // its whole subtree.
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (o->IsDestroyed() || !o->IsActiveInHierarchy()) continue;
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component& c = o->ComponentAt(i);
            if (!c.IsAlive() || !c.IsEnabled()) continue;
            if (auto* r = dynamic_cast<Renderable*>(&c))
                renderables.push_back(r);
            else if (auto* cam = dynamic_cast<Camera*>(&c))
                m_cameras.push_back(cam);
            else if (auto* hook = dynamic_cast<RenderHook*>(&c))
                m_hooks.push_back(hook);
        }
        const auto& children = o->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(*it);
    }

    for (RenderHook* hook : m_hooks)
        if (hook->IsActiveAndEnabled()) hook->OnRenderFrame(*this);

    m_queue.clear();
    m_exactCasters.clear();
    m_blobs.clear();
    std::vector<DrawItem> items;
    std::vector<StaticBatcher::Input> statics;
    std::vector<Queued> staticQueued;
    // Counts draws in visiting order and settles ties when cameras sort, which keeps equal draws
    // from swapping places between frames.
    uint32_t sequence = 0;
    for (Renderable* r : renderables) {
        if (!r->IsActiveAndEnabled()) continue;
        // Emptied for each renderer, so the previous item passed to CollectCaster() below comes
        // from the same renderer or is null.
        items.clear();
        r->CollectDraws(items);
        for (size_t k = 0; k < items.size(); ++k) {
            const DrawItem& item = items[k];
            Queued q;
            q.item = item;
            q.layer = r->GetObject().Layer();
            q.sortingLayer = r->SortingLayerId();
            q.sortingOrder = r->SortingOrder();
            // The material is read only when the renderer is on the default layer, while the mesh
            // is needed for every draw to compute its bounds.
            q.sorted = r->IsOnSortingLayer() || item.material->Queue() == RenderQueue::Transparent;
            q.sequence = sequence++;
            q.bounds = item.mesh->LocalBounds().Transformed(item.model);
            // Done before static draws are set apart, so each casts from its own mesh and
            // placement even if it is merged later.
            CollectCaster(q, k > 0 ? &items[k - 1] : nullptr);
            if (item.isStatic && !q.sorted)
                staticQueued.push_back(q);
            else
                m_queue.push_back(q);
        }
    }
    // Takes addresses inside staticQueued, so this has to wait until that vector has stopped
    // growing.
    for (const Queued& q : staticQueued)
        statics.push_back({&q.item, q.layer});
    std::vector<StaticBatcher::Batch> batches;
    std::vector<size_t> single;
    m_batcher->Build(statics, batches, single);
    // Draws that found no partner join the queue late but keep their original sequence number, so
    // their place among ties is unchanged.
    for (size_t i : single)
        m_queue.push_back(staticQueued[i]);
    // A batch gets a number after those of all single draws. Its sorting fields keep their
    // defaults, since only unsorted draws were offered for merging.
    for (const StaticBatcher::Batch& b : batches) {
        Queued q;
        q.item = b.item;
        q.item.shadow = ShadowCasting::Off; // its members cast, before merging
        q.bounds = b.bounds;
        q.layer = b.layer;
        q.sequence = sequence++;
        m_queue.push_back(q);
        m_stats.batchedDraws += b.members;
        ++m_stats.batches;
    }
}

// Records a draw as a shadow caster by its mode. Exact keeps each submesh; Blob keeps one box for
// a run of items with equal mesh and placement, so three submeshes of one mesh give one blob.
// Empty bounds give none.
void Renderer::CollectCaster(const Queued& q, const DrawItem* previous) {
    const DrawItem& item = q.item;
    if (item.shadow == ShadowCasting::Exact) {
        m_exactCasters.push_back(q);
    } else if (item.shadow == ShadowCasting::Blob && !q.bounds.IsEmpty()) {
        // One blob a renderer: its other submeshes share the mesh and placement.
        if (previous && previous->mesh == item.mesh && previous->model == item.model) return;
        const Bounds& b = item.mesh->LocalBounds();
        // Maps a unit box centred on the origin onto the mesh's local bounds, then into the world.
        // The lower limit keeps a flat mesh, such as one with no depth, from collapsing the
        // matrix.
        Mat4 box = glm::scale(glm::translate(item.model, b.Center()), glm::max(b.Size(), Vec3(1e-4f)));
        m_blobs.push_back({box, q.layer});
    }
}

void Renderer::Render(Scene& scene, RenderTarget* screen) {
    // Reset before the context test, so a call without a context reports zeros. The handover mark
    // counts in the same triangles and must restart along with them.
    m_stats = {};
    m_handedOverTriangles = 0;
    if (Gl::Generation() == 0) return;
    m_time = scene.Time().Time();
    uint64_t uploadsBefore = Gl::UploadCount();
    // Other code may have used GL since the last frame, so the remembered state, program and
    // material are dropped and set afresh.
    m_stateKnown = false;
    m_program = 0;
    m_boundMaterial = nullptr;
    Collect(scene);

    Vec2i screenSize = screen ? screen->Size() : Screen::Size();
    // Cameras with a target texture come first so that screen cameras can show what they drew. The
    // sort is stable: cameras of equal depth keep the order of the scene walk.
    std::stable_sort(m_cameras.begin(), m_cameras.end(), [](const Camera* a, const Camera* b) {
        bool at = a->TargetTexture() != nullptr, bt = b->TargetTexture() != nullptr;
        if (at != bt) return at;
        return a->Depth() < b->Depth();
    });
    bool screenDrawn = false;
    for (Camera* camera : m_cameras) {
        // Tested again because hooks and the post-render handlers of earlier cameras may have
        // disabled or destroyed this one.
        if (!camera->IsAlive() || !camera->IsActiveAndEnabled()) continue;
        screenDrawn |= camera->TargetTexture() == nullptr;
        DrawCamera(*camera, screen, screenSize);
    }
    if (screenDrawn) FinishScreen(screen, screenSize);
    if (m_partDrawn) {
        glDeleteSync(m_partDrawn);
        m_partDrawn = nullptr;
    }
    m_stats.uploads = static_cast<int>(Gl::UploadCount() - uploadsBefore);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Gl::CheckError("Renderer::Render");
}

// Gives the in-between target for the screen picture, or null after freeing it when the cameras
// can draw straight to the screen. The renderer owns the result.
RenderTarget* Renderer::SceneTarget(Vec2i screenSize) {
    bool needed = Smoothing() != Antialiasing::None || m_settings.renderScale != 1.f;
    if (!needed) {
        m_sceneTarget.reset();
        return nullptr;
    }
    float scale = std::clamp(m_settings.renderScale, 0.1f, 1.f);
    // Rounds to the nearest pixel and keeps at least one: a 1280 by 720 screen at scale 0.5 gives
    // 640 by 360.
    int w = std::max(1, static_cast<int>(screenSize.x * scale + 0.5f));
    int h = std::max(1, static_cast<int>(screenSize.y * scale + 0.5f));
    int samples = Smoothing() == Antialiasing::Msaa4x ? 4 : 1;
    // A change of sample count needs a new target, while a change of size is handled by Resize()
    // below.
    if (!m_sceneTarget || m_sceneTarget->Desc().samples != samples) {
        m_sceneTarget = std::make_unique<RenderTarget>(RenderTargetDesc{w, h, true, samples});
        // The first screen camera clears it; one that does not would show last frame's picture.
    }
    m_sceneTarget->Resize(w, h);
    return m_sceneTarget.get();
}

// Draws one camera from start to end. A null drawInto stands for the window's own framebuffer, and
// surface is the size of whatever is drawn into, which the viewport fractions refer to.
void Renderer::DrawCamera(Camera& camera, RenderTarget* screen, Vec2i screenSize) {
    ++m_stats.cameras;
    RenderTarget* target = camera.TargetTexture().get();
    Vec2i surface = screenSize;
    RenderTarget* drawInto = target;
    if (!target) {
        drawInto = SceneTarget(screenSize);
        if (drawInto)
            surface = drawInto->Size();
        else
            drawInto = screen;
    } else {
        surface = target->Size();
    }

    View view;
    view.camera = &camera;
    view.width = surface.x;
    view.height = surface.y;
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix();
    view.viewProj = view.projection * view.view;
    view.position = camera.GetObject().Position();
    view.forward = camera.GetObject().Rotation() * Vec3(0.f, 0.f, 1.f);
    view.orthographic = camera.IsOrthographic() && !camera.HasCustomProjection();
    // A new number for each view, shadow views included, so that values set for one view can be
    // told from those of the next.
    view.stamp = ++m_viewStamp;
    ExtractPlanes(view.viewProj, view.planes);

    std::vector<const Queued*> visible;
    Cull(view, visible);
    // Comes before the camera's framebuffer is bound, because drawing shadows binds targets and
    // sets a viewport of its own. The cheap tests go first, so switched-off shadows cost nothing.
    m_shadowActive = m_settings.shadows && camera.Shadows() && m_lighting.shadowStrength > 0.f && DrawShadows(view);

    BindFramebuffer(drawInto);
    Rect vp = camera.Viewport();
    // Position and size are rounded separately, so the sum can overshoot. On a surface 1281 wide,
    // x 0.5 and width 0.5 both become 641 and end at 1282; the clamp below brings the scissor back
    // to 1281.
    int x = static_cast<int>(std::floor(vp.x * surface.x + 0.5f));
    int y = static_cast<int>(std::floor(vp.y * surface.y + 0.5f));
    int w = static_cast<int>(std::floor(vp.width * surface.x + 0.5f));
    int h = static_cast<int>(std::floor(vp.height * surface.y + 0.5f));
    glViewport(x, y, w, h);
    // The viewport may reach past the surface; clearing must not.
    int sx = std::clamp(x, 0, surface.x), sy = std::clamp(y, 0, surface.y);
    int ex = std::clamp(x + w, 0, surface.x), ey = std::clamp(y + h, 0, surface.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(sx, sy, ex - sx, ey - sy);
    if (camera.ClearMode() != CameraClear::Nothing) {
        // Depth goes in every mode but Nothing; colour goes only in Color mode, so otherwise the
        // picture of an earlier camera stays underneath.
        GLbitfield bits = GL_DEPTH_BUFFER_BIT;
        if (camera.ClearMode() == CameraClear::Color) {
            Color c = camera.BackgroundColor();
            glClearColor(c.r, c.g, c.b, c.a);
            bits |= GL_COLOR_BUFFER_BIT;
        }
        // glClear obeys the write masks, and the last draw may have left them off. Setting them
        // here bypasses the remembered state, hence the reset.
        glDepthMask(GL_TRUE);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        m_stateKnown = false;
        glClear(bits);
    }

    std::vector<std::pair<float, const Queued*>> opaque, sorted;
    for (const Queued* q : visible) {
        Vec3 c = q->bounds.Center();
        // Without perspective, depth is measured along the view direction, so that sideways
        // distance does not change the order. Otherwise the straight distance to the box's centre
        // counts.
        float d = view.orthographic ? glm::dot(c - view.position, view.forward) : glm::distance(c, view.position);
        (q->sorted ? sorted : opaque).emplace_back(d, q);
    }
    // Nearest first lets the depth test reject hidden pixels before they are shaded.
    std::sort(opaque.begin(), opaque.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->sequence < b.second->sequence;
    });
    // Distance counts only within the same layer and order: of two such draws at 3 and 7, the one
    // at 7 is drawn first, so the nearer blends over it.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        const Queued& p = *a.second;
        const Queued& q = *b.second;
        if (p.sortingLayer != q.sortingLayer) return p.sortingLayer < q.sortingLayer;
        if (p.sortingOrder != q.sortingOrder) return p.sortingOrder < q.sortingOrder;
        if (a.first != b.first) return a.first > b.first;
        return p.sequence < q.sequence;
    });
    BeginPass();
    for (const auto& [d, q] : opaque) {
        Submit(*q, view);
        HandOverIfDue();
    }
    for (const auto& [d, q] : sorted) {
        Submit(*q, view);
        HandOverIfDue();
    }
    // Must happen before the post-render event, or a handler's full-screen pass would be clipped
    // to this camera's viewport. The target is resolved first too, so handlers can read the
    // finished texture.
    glDisable(GL_SCISSOR_TEST);

    if (target) GlAccess::ResolveTarget(*target);
    camera.PostRender().Invoke(camera);
}

void Renderer::HandOverIfDue() {
    // A software rasteriser shades nothing until it is handed the draws; until then only this thread works.
    int waiting = m_stats.triangles - m_handedOverTriangles;
    // With a limit of 10000 and running totals of 6000, 12000, 18000 and 23000, the flushes come
    // at 12000 and 23000. glFlush only starts the work and does not wait for it.
    if (!m_software || m_settings.trianglesPerHandover <= 0 || waiting < m_settings.trianglesPerHandover) return;
    glFlush();
    m_handedOverTriangles = m_stats.triangles;
}

// Keeps pointers to the queue entries the camera can see. A draw with empty bounds skips the plane
// test and is kept, since there is no box to judge it by.
void Renderer::Cull(const View& view, std::vector<const Queued*>& out) const {
    for (const Queued& q : m_queue) {
        if (!view.camera->Sees(q.layer)) continue;
        if (!q.bounds.IsEmpty() && OutsidePlanes(view.planes, q.bounds)) continue;
        out.push_back(&q);
    }
}

// Brings the in-between picture to the screen, then resolves the screen target if one was given.
// Without an in-between target only that last step remains.
void Renderer::FinishScreen(RenderTarget* screen, Vec2i screenSize) {
    if (!m_sceneTarget) {
        if (screen) GlAccess::ResolveTarget(*screen);
        return;
    }
    RenderTarget& scene = *m_sceneTarget;
    GLuint screenFramebuffer = screen ? GlAccess::PrepareTarget(*screen) : 0;
    // The smoothing shader needs a plain texture to read, and its pass covers the whole screen, so
    // it scales a smaller picture up as well.
    if (Smoothing() == Antialiasing::Fxaa) {
        GlAccess::ResolveTarget(scene);
        BindFramebuffer(nullptr, screenFramebuffer);
        FullscreenPass(*scene.Color(), *m_fxaaMaterial, screenSize.x, screenSize.y);
    } else {
        // Resolving and scaling in one copy when the sizes allow it.
        bool sameSize = scene.Size() == screenSize;
        // GL cannot scale while it resolves a multisampled framebuffer. Different sizes therefore
        // take two steps, a resolve and then a linear copy; equal sizes go in one.
        if (!sameSize) GlAccess::ResolveTarget(scene);
        glBindFramebuffer(GL_READ_FRAMEBUFFER,
                          sameSize ? GlAccess::PrepareTarget(scene) : GlAccess::ResolvedFramebuffer(scene));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screenFramebuffer);
        glBlitFramebuffer(0, 0, scene.Width(), scene.Height(), 0, 0, screenSize.x, screenSize.y, GL_COLOR_BUFFER_BIT,
                          sameSize ? GL_NEAREST : GL_LINEAR);
        ++m_stats.drawCalls;
    }
    if (screen) GlAccess::ResolveTarget(*screen);
}

void Renderer::WaitForGpu() {
    if (Gl::Generation() != 0) glFinish();
}

// Draws one texture over the whole destination and puts the earlier framebuffer binding back, so a
// hook or handler does not redirect the draws that follow. Does nothing without a context.
void Renderer::Blit(Texture& source, RenderTarget* destination, const Material* material) {
    if (Gl::Generation() == 0) return;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    BindFramebuffer(destination);
    Vec2i size = destination ? destination->Size() : Screen::Size();
    FullscreenPass(source, material ? *material : *m_blitMaterial, size.x, size.y);
    if (destination) GlAccess::ResolveTarget(*destination);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

} // namespace Engine
