/*
 * Advances one stored angle per update and writes it to the linked object's z rotation, leaving x
 * and y alone.
 */
#include "game/screens/UIDailyRewardIcon.h"

#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace Game {

void UIDailyRewardIcon::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_rotator", m_rotator);
    v.Field("m_speed", m_speed);
    v.Field("m_changeAngle", m_changeAngle);
}

float UIDailyRewardIcon::NextAngle(float angle, float speed, float seconds, float changeAngle) {
    const float next = angle + speed * seconds;
    // With a change angle of 300, going from 299 to 308 gives 270 instead. Adding 360 keeps small
    // change angles positive: 10 gives 340.
    if (angle <= changeAngle && next > changeAngle) return std::fmod(changeAngle - STEP_BACK + 360.f, 360.f);
    return std::fmod(next, 360.f);
}

void UIDailyRewardIcon::OnUpdate() {
    Engine::Object* rotator = m_rotator.Get();
    if (!rotator) return;
    m_angle = NextAngle(m_angle, m_speed, GetScene().Time().DeltaTime(), m_changeAngle);
    Engine::Vec3 euler = rotator->LocalEuler();
    euler.z = m_angle;
    rotator->SetLocalEuler(euler);
}

} // namespace Game
