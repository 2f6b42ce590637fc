/*
 * Sets the angle afresh from the scene clock each update, so no swing state is stored.
 */
#include "game/world/AnimatePartRotation.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace Game {

void AnimatePartRotation::Fields(Engine::FieldVisitor& v) {
    v.Field("m_minAngle", m_minAngle);
    v.Field("m_maxAngle", m_maxAngle);
    v.Field("m_speed", m_speed);
}

void AnimatePartRotation::OnUpdate() {
    const float s = std::sin(static_cast<float>(GetScene().Time().Time()) * m_speed);
    Engine::Vec3 euler = GetObject().LocalEuler();
    // The squared sine starts at 0, m_minAngle, and repeats every pi of phase: at speed 1, about
    // 3.14 seconds there and back.
    euler.y = m_minAngle + (m_maxAngle - m_minAngle) * s * s;
    GetObject().SetLocalEuler(euler);
}

} // namespace Game
