#pragma once
/// Takes the square picture of the dressed mower that the equip screen shares: a second camera under the
/// main one, framed a little tighter and tipped down, leaving out the interface. It draws once into its
/// own target, and the picture is handed over when a frame has really been drawn.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>

namespace Engine {
class Camera;
class Image;
class RenderTarget;
} // namespace Engine

namespace Game {

class ScreenieCam : public Engine::Component {
public:
    static constexpr int SCREENIE_WIDTH = 1024;
    static constexpr const char* CAMERA_NAME = "screenieCam";
    static constexpr float FIELD_OF_VIEW_SHARE = 0.6f;
    static constexpr float TILT_DEGREES = -4.5f;
    using Completion = std::function<void(const Engine::Image&)>;

    void Init(Engine::Camera& mainCamera);
    void TakeEquipScreenie(Completion onComplete);
    bool IsTaking() const { return m_target != nullptr; }
    Engine::Camera* PictureCamera() const { return m_cam.Get(); }

private:
    void OnMainCameraRendered();

    Engine::Ref<Engine::Camera> m_mainCam;
    Engine::Ref<Engine::Camera> m_cam;
    std::shared_ptr<Engine::RenderTarget> m_target;
    Completion m_onComplete;
    const float SCREENIE_ASPECT = 1.f;
};

} // namespace Game
