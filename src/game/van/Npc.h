#pragma once
/// The van's keeper: she idles behind the counter, blinks now and then and waves when the player pulls
/// up. Her animator is found among her children and needs the states "idle" and "welcome".

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Engine {
class Animator;
class Object;
} // namespace Engine

namespace Game {

class Npc : public Engine::Component {
public:
    static constexpr float BLINK_SECONDS = 0.1f;
    static constexpr float BLINK_CHANCE = 0.005f;
    static constexpr const char* IDLE = "idle";
    static constexpr const char* WELCOME = "welcome";

    void Blink(bool close);
    void DoWelcome();
    bool EyesShut() const { return m_blinking; }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Ref<Engine::Animator> m_anim;
    std::vector<Engine::Ref<Engine::Object>> m_eyeLids;
    bool m_blinking = false;
    float m_blinkTimer = 0.f;
};

} // namespace Game
