/*
 * Finds or builds the scene's overlay camera and keeps it fitted to the screen. Creation sets what
 * stays fixed, while Prepare refreshes the placement, view size and clear mode.
 */
#include "engine/canvas/CanvasOverlayCamera.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

constexpr const char* OBJECT_NAME = "UI Overlay Camera";

// Cameras that render into a texture don't count, since they leave the screen's picture untouched.
bool OtherScreenCamera(const Scene& scene, const Camera* self) {
    for (Object* root : scene.Roots())
        for (Camera* c : root->GetComponentsInChildren<Camera>())
            if (c != self && c->IsActiveAndEnabled() && !c->TargetTexture()) return true;
    return false;
}

} // namespace

CanvasOverlayCamera& CanvasOverlayCamera::Ensure(Scene& scene) {
    if (CanvasOverlayCamera* existing = scene.FindComponent<CanvasOverlayCamera>(true)) return *existing;
    Object& o = scene.CreateObject(OBJECT_NAME);
    return o.AddComponent<CanvasOverlayCamera>();
}

void CanvasOverlayCamera::OnCreate() {
    Camera& camera = GetObject().AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetDepth(DEPTH);
    camera.SetNearClip(1.f);
    // The overlay plane lies DISTANCE ahead, so this far clip puts it midway through the depth
    // range.
    camera.SetFarClip(DISTANCE * 2.f);
    camera.SetShadows(false);
    camera.SetClearMode(CameraClear::DepthOnly);
    camera.SetBackgroundColor({0.f, 0.f, 0.f, 0.f});
    m_camera = camera;
    Prepare();
}

void CanvasOverlayCamera::Prepare() {
    Camera* camera = m_camera.Get();
    if (!camera) return;
    uint64_t frame = GetScene().Time().FrameCount();
    Vec2 screen = Vec2(Screen::Size());
    // Centring on half the screen makes world x and y equal pixels: at 720 x 1280 the camera
    // stands at (360, 640, 99000) with a half-height of 640.
    GetObject().SetPosition({screen * 0.5f, Canvas::OVERLAY_Z - DISTANCE});
    GetObject().SetRotation(Quat(1.f, 0.f, 0.f, 0.f));
    camera->SetOrthographicSize(screen.y * 0.5f);
    // Placement follows every call, but the search through the scene's cameras runs once per
    // frame.
    if (frame == m_preparedFrame) return;
    m_preparedFrame = frame;
    camera->SetClearMode(OtherScreenCamera(GetScene(), camera) ? CameraClear::DepthOnly : CameraClear::Color);
}

} // namespace Engine
