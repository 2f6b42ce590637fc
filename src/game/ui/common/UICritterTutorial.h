#pragma once
/// The pointer that follows the first critter on screen: it breathes in and out for ever and sits,
/// every frame, where the game camera shows the critter. Without a critter it stays where it is.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Camera;
class Object;
class UIImage;
} // namespace Engine

namespace Game {

class UICritterTutorial : public Engine::Component {
public:
    static constexpr float PULSE_SECONDS = 1.f;

    void SetTarget(Engine::Object* critter);
    /// The camera that shows the critter; the game camera unless set.
    void SetCamera(Engine::Camera* camera);

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Camera* ViewCamera() const;

    Engine::Ref<Engine::UIImage> m_target;
    Engine::Ref<Engine::Object> m_critterTransform;
    Engine::Ref<Engine::Camera> m_camera;
};

} // namespace Game
