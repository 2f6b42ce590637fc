/*
 * Turns a smoothed angle into a steering vector: Update moves the target and eases towards it,
 * ForceTargetAngle replaces it, and GetVector reads the result. Until Init supplies props, Update
 * does nothing and GetVector returns zero.
 */
#include "game/world/critters/BehaviourWander.h"

#include "framework/toolkit/ExtensionsFloat.h"

#include "engine/base/Random.h"

#include <cmath>

namespace Game {

void BehaviourWander::Update(float now) {
    if (!m_props) return;
    if (now > m_lastUpdate + m_props->m_arcUpdatePeriod) {
        m_lastUpdate = now;
        m_lerpFactor = DEFAULT_LERP;
        m_targetAngle += Engine::SharedRandom().Range(-m_props->m_randomArc, m_props->m_randomArc);
    }
    m_angle = Tarn::ExtensionsFloat::DegreesLerpToward(m_angle, m_targetAngle, m_lerpFactor);
}

Engine::Vec2 BehaviourWander::GetVector(Engine::Vec2 forward) const {
    if (!m_props) return Engine::Vec2(0.f);
    const float a = m_angle * Engine::DEG_TO_RAD;
    return forward * m_props->m_offset + Engine::Vec2(std::cos(a), std::sin(a)) * m_props->m_radius;
}

// Stamping the time holds off the next random step, and with it the return to DEFAULT_LERP, for a
// full period.
void BehaviourWander::ForceTargetAngle(float degrees, float lerpFactor, float now) {
    m_targetAngle = degrees;
    m_lastUpdate = now;
    m_lerpFactor = lerpFactor;
}

} // namespace Game
