#pragma once
/// The turntable a chest is photographed on: it rocks gently about its upright axis and tells the
/// camera where to stand and where to look.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Engine {
class Camera;
}

namespace Game {

class ChestStand : public Engine::Component {
public:
    static constexpr float ROCK_DEGREES = 15.f;
    static constexpr float ROCK_RATE = 0.2f;
    static constexpr float FIELD_OF_VIEW = 30.f;

    /// Swaps whatever sits on the stand for the model at the path.
    void AttachChest(const std::string& assetPath);
    void PositionCameraForOffscreenRender(Engine::Camera& camera) const;
    Engine::Object* Attach() const { return m_attach.Get(); }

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
