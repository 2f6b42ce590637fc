/*
 * Mostly inline, stateless functions on floats, which the double and int helpers also use:
 * ExtensionsInt maps through Map here, and all three classes compare through CompareNumbers at the
 * end. The damping methods raise their factor to dt * 60, so the result depends on the time
 * elapsed and not on how many steps it was cut into. Results come back by value; ClampInPlace
 * alone writes to its argument.
 */
#pragma once
/// Operations on single-precision numbers: clamps and ranges, maps and eases, frame-rate-independent
/// smoothing (a smoothing factor s is the share kept per 1/60 s), angles in degrees, rounding,
/// comparison and chance. Degree and radian conversions multiply by the single-precision factors below.
/// The random ones draw from the engine's shared generator.

#include "engine/base/Math.h"
#include "framework/toolkit/ComparisonType.h"

#include <cmath>
#include <functional>

namespace Tarn {

class ExtensionsFloat {
public:
    using EaseFunc = std::function<float(float start, float end, float t)>;

    static constexpr float FLOAT_ERROR = 1e-6f;
    static constexpr float FULL_REVOLUTION = 360.f;
    static constexpr float HALF_REVOLUTION = 180.f;
    static constexpr float RAD_TO_DEG = 57.2957763671875f;
    static constexpr float DEG_TO_RAD = 0.01745329238474369f;
    static constexpr float PI = 3.1415927f;

    // Clamping and ranges
    static float Clamp(float me, float min, float max) { return me > max ? max : (me < min ? min : me); }
    static void ClampInPlace(float& me, float min, float max) { me = Clamp(me, min, max); }
    static float ClampToFloor(float me, float floor) { return me < floor ? floor : me; }
    static float ClampToCeiling(float me, float ceiling) { return me > ceiling ? ceiling : me; }
    static bool InsideRange(float me, float min, float max) { return min <= me && me <= max; }
    static bool OutsideRange(float me, float min, float max) { return me > max || me < min; }
    // The bounds must differ, as their difference is the divisor. Values outside them land on 0 or
    // 1.
    static float NormaliseFromRange(float me, float min, float max) {
        return (Clamp(me, min, max) - min) / (max - min);
    }
    /// Into [lower, upper) by whole range widths; min when the bounds are equal. Non-finite values give
    /// the lower bound.
    static float Wrap(float me, float min, float max);
    // Takes the remainder of the magnitude and puts the sign back: -7 with 3 gives -1, where a
    // wrap into [0, 3) would give 2.
    static float ModWithNegative(float me, float mod) {
        return std::fmod(std::fabs(me), mod) * (me < 0.f ? -1.f : 1.f);
    }
    // The clamp makes the last step land on the target instead of passing it: from 0.9 toward 1 by
    // 0.25 gives 1.
    static float MoveToward(float me, float target, float delta) { return me + Clamp(target - me, -delta, delta); }

    // Mapping and easing
    static float Map(float me, float inputMin, float inputMax, float outPutMin, float outputMax) {
        // The clamp works on the input, so an output range may run downward: 2 in 0..10 onto
        // 100..0 gives 80.
        return outPutMin + (outputMax - outPutMin) * (Clamp(me, inputMin, inputMax) - inputMin) / (inputMax - inputMin);
    }
    static float MapUnbounded(float me, float inputMin, float inputMax, float outPutMin, float outputMax) {
        return outPutMin + (outputMax - outPutMin) * (me - inputMin) / (inputMax - inputMin);
    }
    // The curve gets a fraction within 0 to 1, but its result is not clamped, so one that
    // overshoots can leave the output range. An empty EaseFunc throws std::bad_function_call.
    static float Map(float me, float inputMin, float inputMax, float outPutMin, float outputMax, const EaseFunc& ease) {
        return ease(outPutMin, outputMax, NormaliseFromRange(me, inputMin, inputMax));
    }
    // Takes me as a fraction without clamping it, so 1.5 onto 0..10 gives 15.
    static float MapNormal(float me, float outPutMin, float outputMax) {
        return outPutMin + (outputMax - outPutMin) * me;
    }
    static float MapNormal(float me, float outPutMin, float outputMax, const EaseFunc& ease) {
        return ease(outPutMin, outputMax, me);
    }
    static float MapNormalEase(float me, const EaseFunc& ease) { return ease(0.f, 1.f, me); }
    static int MapToInt(float me, float inputMin, float inputMax, int outPutMin, int outputMax) {
        return static_cast<int>(
            Map(me, inputMin, inputMax, static_cast<float>(outPutMin), static_cast<float>(outputMax)));
    }
    // Truncates to a whole step: 0.6 with 4 steps is 2.4, cut to 2, which gives 0.5. The last step
    // is reached only at 1, and steps must not be 0.
    static float ClampNormalisedToSteps(float me, int steps) {
        return static_cast<float>(static_cast<int>(static_cast<float>(steps) * me)) / static_cast<float>(steps);
    }

    // Interpolation and smoothing
    static float Lerp(float me, float target, float progress) { return me + (target - me) * progress; }
    // Adding PI starts the cosine at its lowest point, so 0, 0.5 and 1 map to themselves and the
    // curve is flat at both ends.
    static float CosMap(float progress) { return (std::cos(PI * progress + PI) + 1.f) * 0.5f; }
    static float LerpHalfCos(float me, float target, float progress) { return me + (target - me) * CosMap(progress); }
    // With smoothing 0.9, a step of 1/60 s covers 10% of the gap; two such steps cover 19%, the
    // same as one step of 1/30 s.
    static float DampToTarget(float me, float target, float smoothing, float dt) {
        return me + (target - me) * Engine::Clamp01(1.f - std::pow(smoothing, dt * 60.f));
    }
    // Here the power itself is the share of the gap covered: 0.9 over 1/60 s closes 90% of it.
    static float DampToTargetInverse(float me, float target, float smoothing, float dt) {
        return me + (target - me) * Engine::Clamp01(std::pow(smoothing, dt * 60.f));
    }
    // For factors from 0 to 1 this equals DampToTarget with a target of 0; a factor of 1 leaves me
    // as it is.
    static float DampToZero(float me, float smoothing, float dt) { return me * std::pow(smoothing, dt * 60.f); }

    // Angles
    static float ToRadians(float me) { return me * DEG_TO_RAD; }
    static float ToDegrees(float me) { return me * RAD_TO_DEG; }
    static Engine::Vec2 DegreesToVector(float me) { return RadiansToVector(ToRadians(me)); }
    static Engine::Vec2 RadiansToVector(float me) { return {std::cos(me), std::sin(me)}; }
    static float SinOfDegrees(float me) { return std::sin(ToRadians(me)); }
    static float CosOfDegrees(float me) { return std::cos(ToRadians(me)); }
    // Shifts the sine from -1..1 to 0..1, so 0 degrees gives 0.5.
    static float SinOfDegreesPositive(float me) { return SinOfDegrees(me) * 0.5f + 0.5f; }
    // A turn about the z axis; glm takes the angle in radians, hence the conversion.
    static Engine::Quat AngleToQuaternion(float me) { return glm::angleAxis(ToRadians(me), Engine::Vec3(0, 0, 1)); }
    /// The signed turn in [-180, 180] from me to the target, both taken modulo 360.
    static float DegreesShortestArcTo(float me, float targetDegrees);
    // Adds to me without wrapping: 350 toward 10 by 15 gives 365. Once the arc left is shorter
    // than turnAmount the target is returned as given, so whole turns in me are dropped: 725
    // toward 10 by 15 gives 10.
    static float DegreesTurnToward(float me, float targetDegrees, float turnAmount) {
        float d = DegreesShortestArcTo(me, targetDegrees);
        if (std::fabs(d) < turnAmount) return targetDegrees;
        return d >= 0.f ? me + turnAmount : me - turnAmount;
    }
    // The result is not brought back under 360: 350 toward 10 at 0.5 gives 360.
    static float DegreesLerpToward(float me, float targetDegrees, float lerpFactor) {
        return me + DegreesShortestArcTo(me, targetDegrees) * lerpFactor;
    }
    // Unlike in DegreesLerpToward, lerpFactor is the share of the arc kept per 1/60 s, so a larger
    // value turns more slowly.
    static float DegreesDampToward(float me, float targetDegrees, float lerpFactor, float dt) {
        return me + DegreesShortestArcTo(me, targetDegrees) * Engine::Clamp01(1.f - std::pow(lerpFactor, dt * 60.f));
    }

    // Conversion and arithmetic
    static int ToInt(float source) { return static_cast<int>(source); }
    /// Halves go away from zero.
    static int RoundToClosestInt(float me) {
        if (me == 0.f) return 0;
        // The cast truncates toward zero, so the half must carry the value's own sign: -2.6
        // becomes -3.1 and then -3.
        return me >= 0.f ? static_cast<int>(me + 0.5f) : static_cast<int>(me - 0.5f);
    }
    static int ToIntIgnoreError(float me) { return RoundToClosestInt(me); }
    static int RoundUpToInt(float me) { return static_cast<int>(std::ceil(me)); }
    // Truncates toward zero through an int, so me * scale must fit 32 bits: at 3 places, me must
    // stay within about 2.1 million either way.
    static float RoundDownToDecimalPlace(float me, int decimalPlace) {
        float scale = std::pow(10.f, static_cast<float>(decimalPlace));
        return static_cast<float>(static_cast<int>(me * scale)) / scale;
    }
    static float Abs(float me) { return std::fabs(me); }
    static float Squared(float me) { return me * me; }
    static float ToPowerOf(float me, float power) { return std::pow(me, power); }
    static float Sign(float me) { return me >= 0.f ? 1.f : -1.f; }
    static Engine::Vec3 ToVector3(float s) { return Engine::Vec3(s); }
    static Engine::Vec2 ToVector2(float s) { return Engine::Vec2(s); }
    static Engine::Vec3 ToVector3asX(float s) { return {s, 0, 0}; }
    static Engine::Vec3 ToVector3asY(float s) { return {0, s, 0}; }
    static Engine::Vec3 ToVector3asZ(float s) { return {0, 0, s}; }
    static Engine::Vec2 ToVector2asX(float s) { return {s, 0}; }
    static Engine::Vec2 ToVector2asY(float s) { return {0, s}; }

    // Comparison and chance
    static bool IsAlmostEqual(float me, float other, float tolerance = FLOAT_ERROR) {
        // The tolerance is absolute. From 16 upward neighbouring floats lie further apart than the
        // default, so there only equal values pass.
        return std::fabs(me - other) < tolerance;
    }
    static bool IsAlmostZero(float me, float tolerance = FLOAT_ERROR) { return std::fabs(me) < tolerance; }
    static bool Comparison(float me, float other, ComparisonType comp);
    static bool FractionChance(float me);
    static float PlusRandomAmount(float me, float range);
    static float PlusMinusRandomAmount(float me, float range);
};

/// Logs "Unknown Comparison <n>" for a comparison value outside the list.
void LogUnknownComparison(ComparisonType comp);

// Both operands must have the same type, since T is deduced from each. With a NaN operand only
// NOT_EQUAL holds. A comp that matches no case is logged and gives false, whatever the operands.
template <class T>
bool CompareNumbers(T me, T other, ComparisonType comp) {
    switch (comp) {
    case ComparisonType::NOT_EQUAL:
        return me != other;
    case ComparisonType::EQUAL:
        return me == other;
    case ComparisonType::GREATER:
        return me > other;
    case ComparisonType::GREATER_EQUAL:
        return me >= other;
    case ComparisonType::LESS:
        return me < other;
    case ComparisonType::LESS_EQUAL:
        return me <= other;
    }
    LogUnknownComparison(comp);
    return false;
}

} // namespace Tarn
