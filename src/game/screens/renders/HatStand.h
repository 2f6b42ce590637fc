#pragma once
/// A turntable for photographing a hat on its own, rocking about its upright axis like the chest stand.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Engine {
class Camera;
}

namespace Game {

class HatStand : public Engine::Component {
public:
    static constexpr float ROCK_DEGREES = 15.f;
    static constexpr float ROCK_RATE = 0.2f;
    static constexpr float FIELD_OF_VIEW = 30.f;

    void AttachHat(const std::string& assetPath);
    void PositionCameraForOffscreenRender(Engine::Camera& camera) const;

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnCreate() override { m_time = 0.f; }
    void OnUpdate() override;

private:
    Engine::Ref<Engine::Object> m_attach;
    Engine::Ref<Engine::Object> m_viewPoint;
    Engine::Ref<Engine::Object> m_viewTarget;
    float m_time = 0.f;
};

} // namespace Game
