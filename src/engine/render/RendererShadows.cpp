// Shadows on the lawn: every caster flattened onto the lawn along the key light into a small
// texture that covers what the camera sees of the lawn, then blurred in two passes.

#include "engine/render/Camera.h"
#include "engine/render/GlAccess.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RendererInternal.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

// The covered lawn grows in steps of this many world units, so a moving camera does not make the
// texels swim by resizing the texture every frame.
constexpr float EXTENT_STEP = 2.f;
// A texel is this fraction of the blur: the blur then spans a few texels, which nine taps cover smoothly.
constexpr float TEXELS_PER_SOFTNESS = 2.5f;
constexpr int MIN_SHADOW_TEXELS = 16;
// Shadows need the light above the lawn; a flatter light is held at this slope.
constexpr float MIN_LIGHT_HEIGHT = 0.1f;

// Gaussian of nine taps read as five bilinear ones.
constexpr const char* BLUR_SOURCE = R"(
#include "fullscreen"
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Step;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    vec2 s = _Step.xy;
    float v = texture(_MainTex, v_uv).r * 0.2270270;
    v += (texture(_MainTex, v_uv + s * 1.3846154).r + texture(_MainTex, v_uv - s * 1.3846154).r) * 0.3162162;
    v += (texture(_MainTex, v_uv + s * 3.2307692).r + texture(_MainTex, v_uv - s * 3.2307692).r) * 0.0702703;
    fragColor = vec4(v, v, v, 1.0);
}
#endif
)";

/// The shape a blob shadow is cast by: a unit box with chamfered edges and corners, which the blur
/// turns into a rounded one. Few triangles, as every blob of every frame goes through them.
struct BlobShape {
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;

    BlobShape() {
        constexpr float HALF = 0.5f;
        constexpr float CHAMFER = 0.3f;
        const float lines[] = {-HALF, -HALF + CHAMFER, HALF - CHAMFER, HALF};
        for (int axis = 0; axis < 3; ++axis)
            for (float sign : {-1.f, 1.f}) {
                int u = (axis + 1) % 3, v = (axis + 2) % 3;
                auto base = static_cast<uint32_t>(positions.size());
                for (float b : lines)
                    for (float a : lines) {
                        Vec3 p;
                        p[axis] = sign * HALF, p[u] = a, p[v] = b;
                        // Pull the rim in, so that edges and corners are cut off.
                        Vec3 inner = glm::clamp(p, Vec3(-HALF + CHAMFER), Vec3(HALF - CHAMFER));
                        Vec3 out = p - inner;
                        float length = std::abs(out.x) + std::abs(out.y) + std::abs(out.z);
                        positions.push_back(length > 0.f ? inner + out * (CHAMFER / length) : p);
                    }
                for (uint32_t j = 0; j < 3; ++j)
                    for (uint32_t i = 0; i < 3; ++i) {
                        uint32_t q = base + j * 4 + i;
                        indices.insert(indices.end(), {q, q + 1, q + 5, q, q + 5, q + 4});
                    }
            }
    }
};

struct Box2 {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
    void Add(Vec2 p) { min = glm::min(min, p), max = glm::max(max, p); }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
};

/// The lawn the camera sees, as far as the shadow distance: where its corner rays meet the lawn, or
/// the ground under their ends where they do not. Empty for a camera below the lawn.
Box2 LawnInView(const Mat4& viewProj, Vec3 cameraPos, float maxDistance) {
    Box2 box;
    if (cameraPos.z >= 0.f) return box;
    Mat4 inverse = glm::inverse(viewProj);
    for (float x : {-1.f, 1.f})
        for (float y : {-1.f, 1.f}) {
            Vec4 n = inverse * Vec4(x, y, -1.f, 1.f);
            Vec4 f = inverse * Vec4(x, y, 1.f, 1.f);
            Vec3 a = Vec3(n) / n.w, b = Vec3(f) / f.w;
            Vec3 dir = b - a;
            float length = glm::length(dir);
            if (length <= 0.f) continue;
            dir /= length;
            float t = std::min(length, maxDistance);
            if (dir.z > 1e-5f) t = std::min(t, -a.z / dir.z);
            box.Add(Vec2(a));
            box.Add(Vec2(a + dir * t));
        }
    return box;
}

template <typename T>
void AppendKey(std::vector<uint8_t>& key, const T& value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    key.insert(key.end(), bytes, bytes + sizeof(T));
}

} // namespace

bool Renderer::DrawShadows(const View& view) {
    std::vector<const Queued*> casters;
    for (const Queued& q : m_exactCasters)
        if (view.camera->Sees(q.layer)) casters.push_back(&q);
    std::vector<const Blob*> blobs;
    for (const Blob& b : m_blobs)
        if (view.camera->Sees(b.layer)) blobs.push_back(&b);
    if (casters.empty() && blobs.empty()) return false;
    Box2 lawn = LawnInView(view.viewProj, view.position, m_lighting.shadowDistance);
    if (lawn.IsEmpty()) return false;

    Vec3 toLight = glm::normalize(m_lighting.keyDirection);
    toLight.z = std::min(toLight.z, -MIN_LIGHT_HEIGHT);
    Vec2 slope = Vec2(toLight) / toLight.z; // lawn offset per unit of height
    // Room for shadows cast onto low parts of things just outside the view.
    float margin = m_lighting.shadowHeight * glm::length(slope) + m_lighting.shadowSoftness * 2.f;
    lawn.min -= Vec2(margin);
    lawn.max += Vec2(margin);

    Vec2 extent = glm::ceil((lawn.max - lawn.min) / EXTENT_STEP) * EXTENT_STEP;
    float longSide = std::max(extent.x, extent.y);
    float texel = std::max(m_lighting.shadowSoftness / TEXELS_PER_SOFTNESS,
                           longSide / static_cast<float>(std::max(m_settings.shadowMapSize, MIN_SHADOW_TEXELS)));
    Vec2i size = glm::max(Vec2i(glm::ceil(extent / texel)), Vec2i(MIN_SHADOW_TEXELS));
    Vec2 origin = glm::floor(lawn.min / texel) * texel;
    extent = Vec2(size) * texel;

    if (!m_shadows) {
        m_shadows = std::make_unique<RenderTarget>(RenderTargetDesc{size.x, size.y, false, 1});
        m_shadowsBlurred = std::make_unique<RenderTarget>(RenderTargetDesc{size.x, size.y, false, 1});
        auto blur = std::make_shared<Shader>("ShadowBlur", BLUR_SOURCE, Shader::Blit()->DefaultState());
        m_shadowBlurX = Material::Make(blur);
        m_shadowBlurY = Material::Make(blur);
    }
    m_shadows->Resize(size.x, size.y);
    m_shadowsBlurred->Resize(size.x, size.y);
    m_shadowRect = {origin.x, origin.y, 1.f / extent.x, 1.f / extent.y};
    float steps = m_lighting.shadowSoftness / texel / 3.2307692f;

    // A still scene casts the shadows it cast last frame: then the texture already holds them, and drawing and
    // blurring them again would cost a fair share of the frame on a software rasteriser.
    std::vector<uint8_t> key;
    AppendKey(key, Gl::Generation());
    AppendKey(key, size);
    AppendKey(key, origin);
    AppendKey(key, extent);
    AppendKey(key, slope);
    AppendKey(key, steps);
    for (const Queued* q : casters) {
        AppendKey(key, q->item.mesh);
        AppendKey(key, q->item.mesh->Version());
        AppendKey(key, q->item.submesh);
        AppendKey(key, q->item.model);
    }
    for (const Blob* b : blobs)
        AppendKey(key, b->boxToWorld);
    if (key == m_shadowKey) return true;
    m_shadowKey = std::move(key);

    BindFramebuffer(m_shadows.get());
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    m_stateKnown = false;
    BeginPass();

    // Flatten onto the lawn along the light, then map the covered lawn onto the texture.
    Mat4 flatten(1.f);
    flatten[2] = Vec4(-slope.x, -slope.y, 0.f, 0.f);
    View light;
    light.camera = view.camera;
    light.projection = glm::ortho(origin.x, origin.x + extent.x, origin.y, origin.y + extent.y, -1.f, 1.f);
    light.view = flatten;
    light.viewProj = light.projection * flatten;
    light.position = view.position;
    light.stamp = ++m_viewStamp;
    ExtractPlanes(light.viewProj, light.planes);
    int before = m_stats.drawCalls;
    for (const Queued* q : casters) {
        Queued caster = *q;
        caster.item.material = m_casterMaterial.get();
        caster.item.overrides = nullptr;
        Submit(caster, light);
    }
    if (!blobs.empty()) DrawBlobs(blobs, light);
    m_stats.shadowDrawCalls += m_stats.drawCalls - before;

    m_shadowBlurX->SetVector("_Step", Vec4(steps / size.x, 0.f, 0.f, 0.f));
    m_shadowBlurY->SetVector("_Step", Vec4(0.f, steps / size.y, 0.f, 0.f));
    Blit(*m_shadows->Color(), m_shadowsBlurred.get(), m_shadowBlurX.get());
    Blit(*m_shadowsBlurred->Color(), m_shadows.get(), m_shadowBlurY.get());
    m_stats.shadowDrawCalls += 2;
    return true;
}

void Renderer::DrawBlobs(const std::vector<const Blob*>& blobs, const View& light) {
    static const BlobShape shape;
    if (!m_blobMesh) {
        m_blobMesh = std::make_unique<Mesh>();
        m_blobMesh->SetDynamic(true);
    }
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;
    positions.reserve(blobs.size() * shape.positions.size());
    indices.reserve(blobs.size() * shape.indices.size());
    for (const Blob* b : blobs) {
        auto base = static_cast<uint32_t>(positions.size());
        for (const Vec3& p : shape.positions)
            positions.emplace_back(b->boxToWorld * Vec4(p, 1.f));
        for (uint32_t i : shape.indices)
            indices.push_back(base + i);
    }
    // A still scene keeps its blobs where they were: no upload then.
    if (positions != m_blobMesh->Positions()) m_blobMesh->SetPositions(std::move(positions));
    if (indices != m_blobMesh->Indices()) m_blobMesh->SetIndices(std::move(indices));
    Queued q;
    q.item.mesh = m_blobMesh.get();
    q.item.material = m_casterMaterial.get();
    Submit(q, light);
}

} // namespace Engine
