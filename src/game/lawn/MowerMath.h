#pragma once
/// The few numeric helpers the mower, its rider and its robot share: angle wrapping, clamped maps and
/// frame-rate-independent damping. All angles are degrees.

#include "engine/base/Math.h"

#include <cmath>

namespace Game::MowerMath {

/// Wraps a value into [min, max).
inline float Wrap(float value, float min, float max) {
    float range = max - min;
    float wrapped = std::fmod(value - min, range);
    if (wrapped < 0.f) wrapped += range;
    // fmod can hand back the range itself for a value a hair below min.
    if (wrapped >= range) wrapped -= range;
    return wrapped + min;
}

inline float Wrap180(float degrees) {
    return Wrap(degrees, -180.f, 180.f);
}

/// The value's place in [inMin, inMax], clamped, mapped onto [outMin, outMax] (either range may run backwards).
inline float Map(float value, float inMin, float inMax, float outMin, float outMax) {
    if (inMin == inMax) return outMin;
    float t = Engine::Clamp01((value - inMin) / (inMax - inMin));
    return outMin + (outMax - outMin) * t;
}

/// Moves `current` toward `target`, keeping the share `keep` of the distance per sixtieth of a second.
inline float DampToTarget(float current, float target, float keep, float dt) {
    return current + (target - current) * Engine::Clamp01(1.f - std::pow(keep, dt * 60.f));
}

inline float DampToZero(float current, float keep, float dt) {
    return current * std::pow(keep, dt * 60.f);
}

/// Moves an angle toward a target by at most `maxStep`, the short way round.
inline float MoveTowardsAngle(float current, float target, float maxStep) {
    float delta = Wrap180(target - current);
    if (std::fabs(delta) <= maxStep) return target;
    return current + (delta > 0.f ? maxStep : -maxStep);
}

inline float AngleOf(Engine::Vec2 v) {
    return std::atan2(v.y, v.x) * Engine::RAD_TO_DEG;
}

inline Engine::Vec2 UnitAt(float degrees) {
    float r = degrees * Engine::DEG_TO_RAD;
    return {std::cos(r), std::sin(r)};
}

/// An axis vector with its tiny rounding errors removed.
inline Engine::Vec2 SnapAxis(Engine::Vec2 v) {
    return {std::round(v.x), std::round(v.y)};
}

} // namespace Game::MowerMath
