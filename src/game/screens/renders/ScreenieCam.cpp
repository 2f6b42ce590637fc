/*
 * Takes one picture through a second camera that stays disabled between pictures.
 * TakeEquipScreenie copies the main camera's settings, gives the second camera a target and
 * enables it; the main camera's post-render event then collects the pixels. A non-null m_target
 * marks a picture in progress.
 */
#include "game/screens/renders/ScreenieCam.h"

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/flow/Layers.h"

namespace Game {

void ScreenieCam::Init(Engine::Camera& mainCamera) {
    m_mainCam = mainCamera;
    Engine::Object& eye = GetScene().CreateObject(CAMERA_NAME, &mainCamera.GetObject());
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.SetEnabled(false);
    m_cam = camera;
    mainCamera.PostRender().Subscribe(*this, [this](Engine::Camera&) { OnMainCameraRendered(); });
}

void ScreenieCam::TakeEquipScreenie(Completion onComplete) {
    Engine::Camera* main = m_mainCam.Get();
    Engine::Camera* camera = m_cam.Get();
    // With either camera gone the request is dropped and onComplete is not called.
    if (!main || !camera) return;
    m_onComplete = std::move(onComplete);
    camera->SetOrthographic(main->IsOrthographic());
    camera->SetAspect(SCREENIE_ASPECT);
    if (main->IsOrthographic())
        camera->SetOrthographicSize(main->OrthographicSize());
    else
        camera->SetFieldOfView(FIELD_OF_VIEW_SHARE * main->FieldOfView());
    camera->GetObject().SetLocalPosition(Engine::Vec3(0.f));
    camera->GetObject().SetLocalEuler({TILT_DEGREES, 0.f, 0.f});
    // Clears the single bit of the UI layer and keeps the rest of the main camera's mask.
    camera->SetCullingMask(main->CullingMask() & ~(1u << static_cast<int>(Layers::LayerIds::UI)));
    camera->SetClearMode(main->ClearMode());
    camera->SetBackgroundColor(main->BackgroundColor());
    camera->SetNearClip(main->NearClip());
    camera->SetFarClip(main->FarClip());
    const int height = static_cast<int>(SCREENIE_WIDTH / SCREENIE_ASPECT);
    m_target = std::make_shared<Engine::RenderTarget>(Engine::RenderTargetDesc{SCREENIE_WIDTH, height, true, 1});
    camera->SetTargetTexture(m_target);
    camera->SetEnabled(true);
}

void ScreenieCam::OnMainCameraRendered() {
    Engine::Camera* camera = m_cam.Get();
    if (!m_target || !camera) return;
    // Pictures draw before the screen, so the picture is ready by now, when the frame is drawn at all.
    Engine::Image picture = m_target->ReadPixels();
    // Nothing has been drawn yet, so all state is kept and the next main render tries again.
    if (picture.IsEmpty()) return;
    camera->SetEnabled(false);
    camera->SetTargetTexture(nullptr);
    m_target.reset();
    // The camera, target and stored callback are cleared before the call, so the callback may
    // itself start another picture.
    if (auto done = std::move(m_onComplete)) {
        m_onComplete = nullptr;
        done(picture);
    }
}

} // namespace Game
