#pragma once
/// The small turning picture of the home screen's daily-reward hint: it turns steadily and, each time it
/// passes its change angle, steps back a little, so it reads as a wheel being nudged.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Game {

class UIDailyRewardIcon : public Engine::Component {
public:
    static constexpr float STEP_BACK = 30.f;

    /// The next angle (degrees, 0 to 360) after `seconds` at `speed` degrees a second.
    static float NextAngle(float angle, float speed, float seconds, float changeAngle);

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    Engine::Ref<Engine::Object> m_rotator;
    float m_speed = 90.f;
    float m_changeAngle = 300.f;
    float m_angle = 0.f;
};

} // namespace Game
