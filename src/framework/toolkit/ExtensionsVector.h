/*
 * Pure functions on vectors passed by value, with no shared state, so a call whose result is
 * dropped has no effect. The 2D and 3D sets share names but not always rules: the 2D IsInRange
 * takes a plain radius and the 3D one a squared radius, and only the 3D DampToTarget clamps its
 * factor. Angles handed in or out are in degrees, and are converted to radians only where the
 * maths library needs them.
 */
#pragma once
/// Operations on 2D, 3D and integer vectors that return new values. Damping takes a smoothing factor
/// (the share kept per 1/60 s) and the frame time in seconds.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/Rect.h"

#include <cmath>

namespace Tarn {

class ExtensionsVector {
public:
    using Vec2 = Engine::Vec2;
    using Vec3 = Engine::Vec3;

    // 2D
    static Vec2 SetX(Vec2 me, float x) { return {x, me.y}; }
    static Vec2 SetY(Vec2 me, float y) { return {me.x, y}; }
    static Vec2 AddX(Vec2 me, float x) { return {me.x + x, me.y}; }
    static Vec2 AddY(Vec2 me, float y) { return {me.x, me.y + y}; }
    // Progress is not clamped: 1.5 lands half the distance beyond the target.
    static Vec2 Lerp(Vec2 me, Vec2 target, float progress) { return me + (target - me) * progress; }
    // Eases in and out by a half cosine wave. Progress 0 gives 0, 0.25 about 0.15, 0.5 gives 0.5
    // and 1 gives 1; beyond 1 the curve turns back toward the start.
    static Vec2 LerpHalfCos(Vec2 me, Vec2 target, float progress) {
        return me + (target - me) * ((std::cos(3.1415927f * progress + 3.1415927f) + 1.f) * 0.5f);
    }
    /// The factor is not clamped here, unlike the 3D form.
    static Vec2 DampToTarget(Vec2 me, Vec2 target, float smoothing, float dt) {
        // The exponent counts frames of 1/60 s, which makes the result independent of frame rate.
        // With smoothing 0.9, one step of 1/30 s keeps 0.81 of the gap, the same as two steps of
        // 1/60 s.
        return me + (target - me) * (1.f - std::pow(smoothing, dt * 60.f));
    }
    /// Does not stop at the target.
    static Vec2 MoveDistanceToward(Vec2 me, Vec2 target, float distance) {
        Vec2 d = target - me;
        float length = glm::length(d);
        // A nearly zero gap has no usable direction, and dividing by it would blow up, so the
        // point stays put. From (0, 0) toward (3, 4) by 10 the result is (6, 8).
        return length <= 1e-5f ? me : me + d / length * distance;
    }
    static float Dot(Vec2 me, Vec2 other) { return glm::dot(me, other); }
    static Vec2 Mult(Vec2 me, Vec2 other) { return me * other; }
    static float DistanceTo(Vec2 me, Vec2 other) { return glm::length(other - me); }
    static float DistanceToSquared(Vec2 me, Vec2 other) { return glm::dot(other - me, other - me); }
    // Compares squares to avoid a square root. The test is strict, so a point exactly on the
    // radius is outside.
    static bool IsInRange(Vec2 me, Vec2 other, float radius) { return DistanceToSquared(me, other) < radius * radius; }
    static bool IsValid(Vec2 me) { return std::isfinite(me.x) && std::isfinite(me.y); }
    static Vec2 Clamp(Vec2 me, float mag) {
        float length = glm::length(me);
        // Shortens only, keeping direction: (3, 4) limited to 2 becomes (1.2, 1.6). With a limit
        // of zero or more, a zero vector takes the other branch and is never divided by its
        // length.
        return length > mag ? me * (mag / length) : me;
    }
    static Vec2 Clamp(Vec2 me, const Engine::Rect& area) {
        auto axis = [](float v, float lo, float hi) { return v > hi ? hi : (v < lo ? lo : v); };
        return {axis(me.x, area.x, area.x + area.width), axis(me.y, area.y, area.y + area.height)};
    }
    // Projects onto an endless line, not a segment. The direction must have length 1: with length
    // 2 the offset along the line would come out 4 times too large.
    static Vec2 NearestPointOnLine(Vec2 pnt, Vec2 linePnt, Vec2 lineDirNormalised) {
        return linePnt + lineDirNormalised * glm::dot(pnt - linePnt, lineDirNormalised);
    }
    static Vec2 PerpendicularClockwise(Vec2 v) { return {-v.y, v.x}; }
    static Vec2 PerpendicularCounterClockwise(Vec2 v) { return {v.y, -v.x}; }
    // Measured from the positive x axis, within -180 to 180: (0, 1) gives 90 and (0, -1) gives
    // -90.
    static float ToDegrees(Vec2 me) { return std::atan2(me.y, me.x) * 57.2957763671875f; }
    // The offset is in degrees and added to the vector's own angle, so (0, 1) with -90 gives no
    // rotation.
    static Engine::Quat ToZRotatedQuaternion(Vec2 me, float angleOffset) {
        return glm::angleAxis((ToDegrees(me) + angleOffset) * 0.01745329238474369f, Vec3(0, 0, 1));
    }
    static Vec3 ToVector3(Vec2 me, float z = 0.f) { return {me.x, me.y, z}; }
    static Engine::Vec2i RoundUpToInt(Vec2 me) {
        // Rounds toward positive infinity, so 1.2 becomes 2 but -1.5 becomes -1.
        return {static_cast<int>(std::ceil(me.x)), static_cast<int>(std::ceil(me.y))};
    }

    // 3D
    static Vec3 SetX(Vec3 me, float x) { return {x, me.y, me.z}; }
    static Vec3 SetY(Vec3 me, float y) { return {me.x, y, me.z}; }
    static Vec3 SetZ(Vec3 me, float z) { return {me.x, me.y, z}; }
    static Vec3 AddX(Vec3 me, float x) { return {me.x + x, me.y, me.z}; }
    static Vec3 AddY(Vec3 me, float y) { return {me.x, me.y + y, me.z}; }
    static Vec3 AddZ(Vec3 me, float z) { return {me.x, me.y, me.z + z}; }
    static Vec3 Lerp(Vec3 me, Vec3 target, float progress) { return me + (target - me) * progress; }
    static Vec3 LerpHalfCos(Vec3 me, Vec3 target, float progress) {
        return me + (target - me) * ((std::cos(3.1415927f * progress + 3.1415927f) + 1.f) * 0.5f);
    }
    static Vec3 DampToTarget(Vec3 me, Vec3 target, float smoothing, float dt) {
        // The clamp keeps the step between nothing and the full gap: a smoothing of 1.1 would give
        // a negative share and move away, but here leaves the point in place.
        return me + (target - me) * Engine::Clamp01(1.f - std::pow(smoothing, dt * 60.f));
    }
    // Moves by the share that DampToTarget keeps: smoothing 0.9 over 1/60 s covers 90% of the gap.
    static Vec3 DampToTargetInverse(Vec3 me, Vec3 target, float smoothing, float dt) {
        return me + (target - me) * Engine::Clamp01(std::pow(smoothing, dt * 60.f));
    }
    // Equals damping toward the origin, but the factor is not clamped, so a smoothing above 1
    // makes the vector grow.
    static Vec3 DampToZero(Vec3 me, float smoothing, float dt) { return me * std::pow(smoothing, dt * 60.f); }
    static Vec3 Mult(Vec3 me, Vec3 other) { return me * other; }
    static float DistanceTo(Vec3 me, Vec3 other) { return glm::length(other - me); }
    /// The radius is given squared.
    static bool IsInRange(Vec3 me, Vec3 other, float radiusSq) { return glm::dot(other - me, other - me) < radiusSq; }
    static Vec3 Clamp(Vec3 me, float mag) {
        float length = glm::length(me);
        return length > mag ? me * (mag / length) : me;
    }
    // Works per axis and needs min no greater than max on each.
    static Vec3 Clamp(Vec3 me, const Engine::Bounds& bound) { return glm::clamp(me, bound.min, bound.max); }
    static Vec2 ToVector2(Vec3 me) { return {me.x, me.y}; }
    static float ToDegrees2D(Vec3 me) { return std::atan2(me.y, me.x) * 57.2957763671875f; }
    static Engine::Quat ToQuaternionFromEuler(Vec3 me) { return Engine::QuatFromEuler(me); }
    static Engine::Color ToColour(Vec3 me) { return {me.x, me.y, me.z, 1.f}; }
    // Swapping y and z is its own inverse: applying it twice restores the vector.
    static Vec3 SwizzleXZY(Vec3 me) { return {me.x, me.z, me.y}; }

    // Integer vectors
    static Vec2 ToVector2(Engine::Vec2i me) { return Vec2(me); }
    // The product must fit in an int, and two negative sides give a positive area.
    static int Area(Engine::Vec2i me) { return me.x * me.y; }
    static int Volume(glm::ivec3 me) { return me.x * me.y * me.z; }
    static Engine::Vec2i Mult(Engine::Vec2i me, float mult) {
        // The cast drops the fraction toward zero: 3 times 0.5 gives 1, and -3 times 0.5 gives -1.
        return {static_cast<int>(static_cast<float>(me.x) * mult), static_cast<int>(static_cast<float>(me.y) * mult)};
    }
};

} // namespace Tarn
