#pragma once
/// A turntable that an item is photographed on: it rocks gently about its upright axis, tells the camera where
/// to stand and where to look, and holds one model at a time at its attach point. The chest and hat stands
/// differ only in what they hold.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Engine {
class Camera;
}

namespace Game {

class ItemStand : public Engine::Component {
public:
    static constexpr float ROCK_DEGREES = 15.f;
    static constexpr float ROCK_RATE = 0.2f;
    static constexpr float FIELD_OF_VIEW = 30.f;

    void PositionCameraForOffscreenRender(Engine::Camera& camera) const;
    Engine::Object* Attach() const { return m_attach.Get(); }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnCreate() override { m_time = 0.f; }
    void OnUpdate() override;
    /// Swaps whatever sits on the stand for the template at the path, squarely placed; nothing when the path
    /// names no template.
    Engine::Object* AttachModel(const std::string& assetPath);

private:
    Engine::Ref<Engine::Object> m_attach;
    Engine::Ref<Engine::Object> m_viewPoint;
    Engine::Ref<Engine::Object> m_viewTarget;
    float m_time = 0.f;
};

} // namespace Game
