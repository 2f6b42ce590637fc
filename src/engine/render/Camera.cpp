/*
 * Computes a camera's matrices, converts points between world, viewport and screen, and finds a
 * scene's main camera. World points pass through view and projection into the viewport rectangle;
 * the way back un-projects a viewport point into a ray and walks along it. Matrices and rectangles
 * are not cached, so results follow the current transform, settings and target size. OnEnable and
 * OnDisable maintain one list of enabled cameras, shared by all scenes, which Main searches.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

namespace Engine {

namespace {

// Interface clicks ask for the main camera every frame, and a walk over the whole scene for it was one of the
// dearest things in a frame: the enabled cameras are few.
std::vector<Camera*>& Enabled() {
    // Holds plain pointers without owning them, so a camera must get its OnDisable before it is
    // destroyed. The order is that of enabling, not of the scene.
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

float Camera::Aspect() const {
    if (m_aspect) return *m_aspect;
    Rect r = PixelRect();
    // A rectangle without height gives 1 instead of dividing by zero. The left half of a 1920x1080
    // screen gives 960 / 1080, about 0.89.
    return r.height > 0.f ? r.width / r.height : 1.f;
}

Mat4 Camera::ProjectionMatrix() const {
    if (m_customProjection) return *m_customProjection;
    float aspect = Aspect();
    // With a size of 5 and an aspect of 2 the orthographic view spans -10 to 10 across and -5 to 5
    // up.
    if (m_orthographic)
        return glm::ortho(-m_orthoSize * aspect, m_orthoSize * aspect, -m_orthoSize, m_orthoSize, m_near, m_far);
    return glm::perspective(m_fieldOfView * DEG_TO_RAD, aspect, m_near, m_far);
}

Mat4 Camera::ViewMatrix() const {
    const Object& o = GetObject();
    // Built from position and rotation only, so the object's scale does not affect the view. A
    // point 10 units ahead has z = 10 after the inverse, and the flip makes it -10 as GL expects.
    Mat4 cameraToWorld = glm::translate(Mat4(1.f), o.Position()) * glm::mat4_cast(o.Rotation());
    // Our cameras look along +z; GL's look along -z.
    return glm::scale(Mat4(1.f), Vec3(1.f, 1.f, -1.f)) * glm::inverse(cameraToWorld);
}

Vec2i Camera::TargetSize() const {
    return m_target ? m_target->Size() : Screen::Size();
}

Rect Camera::PixelRect() const {
    Vec2 size = Vec2(TargetSize());
    return {m_viewport.x * size.x, m_viewport.y * size.y, m_viewport.width * size.x, m_viewport.height * size.y};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Mat4 view = ViewMatrix();
    Vec4 eye = view * Vec4(world, 1.f);
    Vec4 clip = ProjectionMatrix() * eye;
    float w = clip.w != 0.f ? clip.w : 1e-20f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    return {ViewportToScreenPoint(Vec2(v)), v.z};
}

Vec2 Camera::ViewportToScreenPoint(Vec2 viewport) const {
    Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height};
}

// Undoes ViewportToScreenPoint: with a rectangle at x = 400 and 800 wide, pixel 600 gives 0.25. A
// rectangle without extent gives 0 on that axis.
Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
    Rect r = PixelRect();
    return {r.width != 0.f ? (screen.x - r.x) / r.width : 0.f, r.height != 0.f ? (screen.y - r.y) / r.height : 0.f};
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    Mat4 inverse = glm::inverse(ViewProjectionMatrix());
    // Maps 0..1 to -1..1, so the centre 0.5 becomes 0. The same spot is then un-projected at the
    // near (-1) and far (1) clip depths; dividing by w is needed before the two can be subtracted.
    Vec2 ndc = viewport * 2.f - 1.f;
    Vec4 nearPoint = inverse * Vec4(ndc, -1.f, 1.f);
    Vec4 farPoint = inverse * Vec4(ndc, 1.f, 1.f);
    Vec3 a = Vec3(nearPoint) / nearPoint.w;
    Vec3 b = Vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    Ray ray = ViewportPointToRay(Vec2(viewport));
    const Object& o = GetObject();
    Vec3 forward = o.Rotation() * Vec3(0.f, 0.f, 1.f);
    // Walk along the ray to the requested distance in front of the camera.
    float along = glm::dot(ray.direction, forward);
    // The ray starts on the near plane, not at the camera, so the depth already covered is
    // subtracted. For a depth of 10 with the near plane at 0.3 and along = 0.97, t = 9.7 / 0.97 =
    // 10. A ray at right angles to forward stays at its origin.
    float startDepth = glm::dot(ray.origin - o.Position(), forward);
    float t = along != 0.f ? (viewport.z - startDepth) / along : 0.f;
    return ray.At(t);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 v = ScreenToViewportPoint(Vec2(screen));
    return ViewportToWorldPoint({v, screen.z});
}

Camera* Camera::Main(const Scene& scene) {
    Camera* tagged = nullptr;
    Camera* screen = nullptr;
    int taggedCount = 0, screenCount = 0;
    for (Camera* c : Enabled()) {
        // The list spans scenes, so cameras of other scenes are skipped here.
        if (&c->GetScene() != &scene || !c->IsActiveAndEnabled()) continue;
        if (c->GetObject().CompareTag("MainCamera")) {
            tagged = c;
            ++taggedCount;
        } else if (!c->TargetTexture()) {
            screen = c;
            ++screenCount;
        }
    }
    // A sole candidate is the answer whatever the list order. One tagged camera wins even if it
    // draws into a target; with none tagged, a single screen camera is returned, or null if there
    // is none.
    if (taggedCount == 1) return tagged;
    if (taggedCount == 0 && screenCount <= 1) return screen;
    // Only where several could answer does the order in the scene decide.
    return MainInTreeOrder(scene);
}

Camera* Camera::MainInTreeOrder(const Scene& scene) {
    Camera* firstScreen = nullptr;
    std::vector<Camera*> all;
    for (Object* root : scene.Roots()) {
        auto found = root->GetComponentsInChildren<Camera>();
        all.insert(all.end(), found.begin(), found.end());
    }
    // A tagged camera ends the search at once, while the first screen camera is only remembered,
    // because a tagged one may still follow.
    for (Camera* c : all) {
        if (!c->IsActiveAndEnabled()) continue;
        if (c->GetObject().CompareTag("MainCamera")) return c;
        if (!firstScreen && !c->TargetTexture()) firstScreen = c;
    }
    return firstScreen;
}

} // namespace Engine
