// The shadow map: fitted to what the camera sees, drawn from the key light, sampled by the light
// model with a small blur.

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlAccess.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RendererInternal.h"
#include "engine/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine {

namespace {

// Shadow-map extents are rounded up to this many world units, so a moving camera does not make the
// texels swim by resizing the map every frame.
constexpr float EXTENT_STEP = 2.f;
// Room left in front of the nearest caster and behind the farthest receiver.
constexpr float DEPTH_MARGIN = 2.f;

struct Box2 {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
    void Add(Vec2 p) { min = glm::min(min, p), max = glm::max(max, p); }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
};

/// The part of the camera's view that shadows matter in: its frustum cut at the shadow distance, and
/// at the lawn when the camera looks down on it.
std::vector<Vec3> ShadowedRegion(const Mat4& viewProj, Vec3 cameraPos, float maxDistance) {
    std::vector<Vec3> points;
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
            float t = std::min(length, std::max(0.f, maxDistance - glm::distance(a, cameraPos)));
            // Nothing stands below the lawn (z > 0), so a downward ray ends there.
            if (a.z < 0.f && dir.z > 1e-4f) t = std::min(t, -a.z / dir.z);
            points.push_back(a);
            points.push_back(a + dir * t);
        }
    return points;
}

void AddCorners(const Bounds& b, const Mat4& m, Box2& xy, float& zMin, float& zMax) {
    for (int i = 0; i < 8; ++i) {
        Vec3 c{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
        Vec3 p = Vec3(m * Vec4(c, 1.f));
        xy.Add(Vec2(p));
        zMin = std::min(zMin, p.z);
        zMax = std::max(zMax, p.z);
    }
}

} // namespace

void Renderer::EnsureShadowMap(int size) {
    if (m_shadowGeneration == Gl::Generation() && m_shadowSize == size) return;
    if (m_shadowGeneration == Gl::Generation() && m_shadowTexture) {
        glDeleteFramebuffers(1, &m_shadowFramebuffer);
        glDeleteTextures(1, &m_shadowTexture);
    }
    m_shadowGeneration = Gl::Generation();
    m_shadowSize = size;
    GLint previousFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGenTextures(1, &m_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, m_shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &m_shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowTexture, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("The shadow map framebuffer is incomplete");
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
}

bool Renderer::DrawShadowMap(const View& view, const std::vector<const Queued*>& visible) {
    std::vector<const Queued*> casters;
    for (const Queued& q : m_queue)
        if (q.item.castShadows && view.camera->Sees(q.layer) && !q.bounds.IsEmpty()) casters.push_back(&q);
    if (casters.empty() || visible.empty()) return false;

    Vec3 toLight = glm::normalize(m_lighting.keyDirection);
    Vec3 up = std::abs(toLight.y) < 0.99f ? Vec3(0.f, 1.f, 0.f) : Vec3(1.f, 0.f, 0.f);
    Mat4 lightView = glm::lookAt(Vec3(0.f), -toLight, up);

    Box2 region;
    for (Vec3 p : ShadowedRegion(view.viewProj, view.position, m_lighting.shadowDistance))
        region.Add(Vec2(lightView * Vec4(p, 1.f)));
    Box2 receivers;
    float zMin = std::numeric_limits<float>::max(), zMax = std::numeric_limits<float>::lowest();
    for (const Queued* q : visible)
        if (!q->bounds.IsEmpty()) AddCorners(q->bounds, lightView, receivers, zMin, zMax);
    Box2 box{glm::max(region.min, receivers.min), glm::min(region.max, receivers.max)};
    if (box.IsEmpty()) return false;

    int size = std::max(m_settings.shadowMapSize, 16);
    // Keep the map still while the camera moves: whole steps of extent, whole texels of offset.
    Vec2 extent = glm::ceil((box.max - box.min) / EXTENT_STEP) * EXTENT_STEP;
    Vec2 texel = extent / static_cast<float>(size);
    box.min = glm::floor(box.min / texel) * texel;
    box.max = box.min + extent;

    for (const Queued* q : casters) {
        Box2 b;
        float lo = zMin, hi = zMax;
        AddCorners(q->bounds, lightView, b, lo, hi);
        if (b.max.x < box.min.x || b.min.x > box.max.x || b.max.y < box.min.y || b.min.y > box.max.y) continue;
        zMin = lo, zMax = hi;
    }
    Mat4 lightProj = glm::ortho(box.min.x, box.max.x, box.min.y, box.max.y, -zMax - DEPTH_MARGIN, -zMin + DEPTH_MARGIN);
    Mat4 lightViewProj = lightProj * lightView;

    EnsureShadowMap(size);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer);
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.f);
    m_stateKnown = false;
    BeginPass();

    View light;
    light.camera = view.camera;
    light.view = lightView;
    light.projection = lightProj;
    light.viewProj = lightViewProj;
    light.position = -toLight * 1000.f;
    light.forward = -toLight;
    light.orthographic = true;
    light.stamp = ++m_viewStamp;
    ExtractPlanes(lightViewProj, light.planes);
    int before = m_stats.drawCalls;
    for (const Queued* q : casters) {
        if (OutsidePlanes(light.planes, q->bounds)) continue;
        Queued caster = *q;
        caster.item.material = m_casterMaterial.get();
        caster.item.overrides = nullptr;
        Submit(caster, light);
    }
    m_stats.shadowDrawCalls += m_stats.drawCalls - before;
    glDisable(GL_POLYGON_OFFSET_FILL);

    const Mat4 bias{0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1.f};
    m_shadowMatrix = bias * lightViewProj;
    m_shadowTexelWorld = std::max(texel.x, texel.y);
    return true;
}

} // namespace Engine
