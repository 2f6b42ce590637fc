/*
 * Turns a time supplied by the caller into offsets. A wave first reduces the time to a progress,
 * then maps that progress onto a line or a circle, and PeriodicMovement adds the waves up with
 * positions and rotations kept apart.
 */
#include "framework/ui/PeriodicMovement.h"

#include <algorithm>
#include <cmath>

namespace Tarn {

void PeriodicMovement::Wave::Fields(Engine::FieldVisitor& v) {
    v.Field("m_applyTo", m_applyTo);
    v.Field("m_coordinates", m_coordinates);
    v.Field("m_offset", m_offset);
    v.Field("m_period", m_period);
    v.Field("m_periodOffset", m_periodOffset);
    v.Field("m_steps", m_steps);
    v.Field("m_stepTransition", m_stepTransition);
    v.Field("m_ease", m_ease);
    v.Field("m_easeOvershoot", m_easeOvershoot);
    v.Field("m_optionsFlags", m_optionsFlags);
}

float PeriodicMovement::Wave::GetProgress(float t, float periodOffset) const {
    // Guards the division below. A polar wave without a period therefore rests at (radius, 0), not
    // at the origin.
    if (m_period == 0.f) return 0.f;
    // The phase is counted in periods: t = 1 with a period of 4 and offsets adding up to 0.5 gives
    // 0.25 + 0.5 = 0.75.
    return AnimationUtils::GetSteppedProgress(t / m_period + m_periodOffset + periodOffset, m_steps, m_stepTransition,
                                              m_ease, m_optionsFlags, m_easeOvershoot);
}

Engine::Vec2 PeriodicMovement::Wave::GetOffset(float t, float periodOffset) const {
    float progress = GetProgress(t, periodOffset);
    if (m_coordinates == CoordinateSystem::CARTESIAN) return m_offset * progress;
    // For polar waves x is the radius and y the degrees at full progress: an offset of (6, 180) at
    // progress 0.5 turns 90 degrees and gives about (0, 6).
    float radians = progress * m_offset.y * Engine::DEG_TO_RAD;
    return Engine::Vec2(std::cos(radians), std::sin(radians)) * m_offset.x;
}

float PeriodicMovement::Wave::GetPolarRot(float t, float periodOffset) const {
    return m_coordinates == CoordinateSystem::POLAR ? GetProgress(t, periodOffset) * m_offset.y : 0.f;
}

PeriodicMovement::Offsets PeriodicMovement::GetOffset(float t, float periodOffset) const {
    // Both sums start at zero, so without waves the result is no offset at all.
    Offsets sum;
    for (const Wave& wave : m_waves)
        (wave.m_applyTo == Wave::ApplyToType::POSITION ? sum.position : sum.rotation) +=
            wave.GetOffset(t, periodOffset);
    return sum;
}

bool PeriodicMovement::HasCircularMovement() const {
    return std::any_of(m_waves.begin(), m_waves.end(),
                       [](const Wave& w) { return w.m_coordinates == Wave::CoordinateSystem::POLAR; });
}

bool PeriodicMovement::HasPositionalMovement() const {
    return std::any_of(m_waves.begin(), m_waves.end(),
                       [](const Wave& w) { return w.m_applyTo == Wave::ApplyToType::POSITION; });
}

} // namespace Tarn
