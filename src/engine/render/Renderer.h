#pragma once
/// Draws a scene through its cameras. It needs a current GL context (a Window or a RenderContext);
/// the scene itself never does, so a run may draw only the frames it looks at.
///
/// One Render() is one picture:
///   render hooks run (blurs and copies that the frame's shaders read)
///   every enabled renderer on an active object hands over its draws; static ones are merged
///   cameras that draw into targets go first, then those on the screen, each group by depth:
///     the lawn's shadow texture is drawn for the camera's view (or kept, when nothing in it moved since the
///     last frame); its viewport is cleared;
///     opaque draws, nearest first; then sorted draws by sorting layer, order and distance;
///     a multisampled target is resolved; the camera's post-render event fires
///   the screen picture is smoothed (when set) and put on the screen
/// Culling drops draws whose object's layer is not in the camera's mask and whose bounds lie
/// outside its view; of a large still mesh that is partly in view, the runs of triangles outside
/// it are left out too (Mesh::Spans).

#include "engine/render/Bounds.h"
#include "engine/render/Lighting.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/RenderState.h"
#include "engine/render/Renderable.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// GL's fence type, kept out of this header like the rest of GL.
struct __GLsync;

namespace Engine {

class Camera;
class Material;
class Mesh;
class RenderHook;
class RenderTarget;
class Scene;
class Shader;
class StaticBatcher;
class Texture;
struct ProgramInfo;

/// How edges are smoothed on the screen. Auto multisamples on a GPU, where it is nearly free, and
/// smooths in a post pass on a software rasteriser, where multisampling costs about three times as much.
enum class Antialiasing { Auto, None, Fxaa, Msaa4x };

struct RenderSettings {
    Antialiasing antialiasing = Antialiasing::Auto;
    bool shadows = true;
    /// Texels along the long side of the lawn's shadow texture.
    int shadowMapSize = 512;
    /// The screen picture is drawn at this fraction of the screen's size and scaled up.
    float renderScale = 1.f;
    /// A software rasteriser is handed the frame in parts of about this many triangles, so that its threads draw one
    /// part while the next is prepared, which it does on this thread alone; 0 hands the frame over whole.
    int trianglesPerHandover = 10000;
};

/// What the last Render() did.
struct RenderStats {
    int drawCalls = 0; // including shadow and screen passes
    int triangles = 0;
    int shadowDrawCalls = 0;
    int cameras = 0;
    /// Static renderers merged into shared draws, and the merged draws.
    int batchedDraws = 0;
    int batches = 0;
    /// Textures and vertex streams sent to the GPU because they changed.
    int uploads = 0;
};

class Renderer {
public:
    /// Needs a current context.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws a frame to the window's screen, or into `screen` (headless pictures) when given.
    /// Screen cameras lay their viewports over the screen's size.
    void Render(Scene& scene, RenderTarget* screen = nullptr);

    /// Draws `source` over the whole of `destination` (null: the screen) through a material whose
    /// shader reads "_MainTex" (and "_MainTex_TexelSize": 1/width, 1/height, width, height);
    /// the plain copy when null. Usable from render hooks and post-render handlers.
    void Blit(Texture& source, RenderTarget* destination, const Material* material = nullptr);

    /// Blocks until the GPU has done everything asked of it so far: for timing frames.
    void WaitForGpu();

    RenderSettings& Settings() { return m_settings; }
    /// Whether the GL driver draws on the CPU (as Mesa's llvmpipe does on a machine without a GPU).
    bool IsSoftwareRasteriser() const { return m_software; }
    Lighting& GetLighting() { return m_lighting; }
    const RenderStats& Stats() const { return m_stats; }

    /// Triangles that a software rasteriser is given to draw at a time.
    static constexpr uint32_t FLUSH_TRIANGLES = 32768;
    /// The longest wait for a part, in nanoseconds.
    static constexpr uint64_t PART_WAIT_NS = 1'000'000'000;

private:
    struct Queued;
    struct View;
    struct Blob {
        Mat4 boxToWorld;
        int layer;
    };

    // Renderer.cpp: the frame
    void Collect(Scene& scene);
    void CollectCaster(const Queued& q, const DrawItem* previous);
    void DrawCamera(Camera& camera, RenderTarget* screen, Vec2i screenSize);
    void Cull(const View& view, std::vector<const Queued*>& out) const;
    void FinishScreen(RenderTarget* screen, Vec2i screenSize);
    RenderTarget* SceneTarget(Vec2i screenSize);

    // RendererShadows.cpp
    bool DrawShadows(const View& view);
    void DrawBlobs(const std::vector<const Blob*>& blobs, const View& light);

    // RendererSubmit.cpp: GL state and draw calls
    void BeginPass();
    void Submit(const Queued& q, const View& view);
    void SetState(const RenderState& state, bool mirrored);
    void ApplyProperties(const ProgramInfo& program, const Material& material, const PropertyBlock* overrides);
    void ApplyViewInputs(const ProgramInfo& program, const View& view);
    void BindFramebuffer(RenderTarget* target, uint32_t screenFramebuffer = 0);
    /// With a view's planes and the placement, leaves out the spans of the submesh that lie outside the view.
    void DrawMesh(Mesh& mesh, uint32_t submesh, const Vec4* planes = nullptr, const Mat4* model = nullptr);
    void DrawIndices(uint32_t start, uint32_t count);
    /// Lets a software rasteriser's threads start on what was drawn so far, once enough of it waits.
    void HandOverIfDue();
    void FullscreenPass(Texture& source, const Material& material, int width, int height);

    Antialiasing Smoothing() const;

    RenderSettings m_settings;
    bool m_software = false;
    Lighting m_lighting;
    RenderStats m_stats;
    uint32_t m_trianglesUnflushed = 0;
    // The fence after the last part handed over.
    ::__GLsync* m_partDrawn = nullptr;
    int m_handedOverTriangles = 0;

    std::vector<Queued> m_queue;
    std::vector<Queued> m_exactCasters;
    std::vector<Blob> m_blobs;
    std::unique_ptr<Mesh> m_blobMesh;
    std::vector<Camera*> m_cameras;
    std::vector<RenderHook*> m_hooks;
    std::unique_ptr<StaticBatcher> m_batcher;
    double m_time = 0.0;

    std::unique_ptr<RenderTarget> m_sceneTarget;
    std::unique_ptr<Mesh> m_fullscreenQuad;
    std::shared_ptr<Shader> m_casterShader;
    std::shared_ptr<Material> m_casterMaterial;
    std::shared_ptr<Material> m_blitMaterial;
    std::shared_ptr<Material> m_fxaaMaterial;
    std::shared_ptr<Texture> m_white;
    PropertyBlock m_blitOverrides;

    // The lawn's shadow texture (two, for the blur) and the rectangle of lawn it covers.
    std::unique_ptr<RenderTarget> m_shadows;
    std::unique_ptr<RenderTarget> m_shadowsBlurred;
    std::shared_ptr<Material> m_shadowBlurX;
    std::shared_ptr<Material> m_shadowBlurY;
    Vec4 m_shadowRect{0.f, 0.f, 1.f, 1.f}; // lawn x, y of the corner; 1 / width, 1 / height
    // What the shadow texture was last drawn from: casters, their placements and the covered lawn.
    std::vector<uint8_t> m_shadowKey;
    bool m_shadowActive = false;

    // What the GL state is believed to be, to skip redundant calls.
    uint32_t m_program = 0;
    const Material* m_boundMaterial = nullptr;
    const PropertyBlock* m_boundOverrides = nullptr;
    uint32_t m_boundVersions[3] = {};
    uint64_t m_viewStamp = 0;
    std::unordered_map<uint32_t, uint64_t> m_programViewStamp;
    RenderState m_state;
    bool m_mirrored = false;
    bool m_stateKnown = false;
};

} // namespace Engine
