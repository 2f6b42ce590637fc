/*
 * Moves an offset between random targets, one per period, and shrinks the targets as the shake
 * fades. A nonzero m_time marks a running shake: StartShake sets it, and UpdateShake advances the
 * timers and calls Clear once the time is up.
 */
#include "framework/toolkit/Shake.h"

#include "engine/base/Random.h"

#include <cmath>

namespace Tarn {

namespace {
constexpr float PI_F = 3.1415927f;
constexpr float DEG_TO_RAD_F = 0.01745329238474369f;
// Eases 0..1 with a flat start and end: 0 gives 0, 0.5 gives 0.5 and 1 gives 1.
float HalfCos(float f) {
    return (std::cos(PI_F * f + PI_F) + 1.f) / 2.f;
}
} // namespace

void Shake::StartShake(float magnitude, float period, float time, ShakeFade fade, ShakeMovement movement) {
    bool wasRunning = m_time != 0.f;
    m_totalTimer = 0.f;
    m_period = period;
    m_time = time;
    m_fade = fade;
    m_movement = movement;
    m_magnitude = magnitude;
    // A restart during a shake keeps the current cycle going; the new magnitude shows from the
    // next target on.
    if (!wasRunning && m_time != 0.f) {
        m_targetAngle += Engine::SharedRandom().Range(0.f, 360.f);
        DoCycle();
    }
}

void Shake::DoCycle() {
    // Setting out from the current offset keeps the eased movements free of jumps between cycles.
    m_prevOffset = m_offset;
    m_cycleTimer = 0.f;
    m_targetAngle += Engine::SharedRandom().Range(90.f, 270.f);
    float a = m_targetAngle * DEG_TO_RAD_F;
    m_targetOffset = Engine::Vec2(std::cos(a), std::sin(a)) * m_magnitude * GetFadeMag();
}

float Shake::GetFadeMag() const {
    float p = 0.f;
    switch (m_fade) {
    case ShakeFade::LINEAR:
        p = m_totalTimer / m_time;
        break;
    case ShakeFade::COS:
        p = HalfCos(m_totalTimer / m_time);
        break;
    case ShakeFade::NONE:
        return 1.f;
    }
    // With LINEAR, 0.5 into a shake of length 2 gives p = 0.25 and a strength of 0.75.
    return Engine::Clamp01(1.f - p);
}

void Shake::UpdateShake(float dt) {
    if (m_time == 0.f) return;
    if (m_totalTimer >= m_time) {
        Clear();
        return;
    }
    m_cycleTimer += dt;
    m_totalTimer += dt;
    if (m_cycleTimer >= m_period) DoCycle();
    // DoCycle has reset the timer if the period was reached, so f stays below 1; the eased
    // movements need a period above zero.
    float f = m_cycleTimer / m_period;
    switch (m_movement) {
    case ShakeMovement::STEPPED:
        m_offset = m_targetOffset;
        break;
    case ShakeMovement::LINEAR:
        m_offset = m_prevOffset + (m_targetOffset - m_prevOffset) * f;
        break;
    default:
        m_offset = m_prevOffset + (m_targetOffset - m_prevOffset) * HalfCos(f);
        break;
    }
}

void Shake::Clear() {
    m_cycleTimer = 0.f;
    m_time = 0.f;
    m_offset = Engine::Vec2(0.f);
    m_prevOffset = Engine::Vec2(0.f);
}

} // namespace Tarn
