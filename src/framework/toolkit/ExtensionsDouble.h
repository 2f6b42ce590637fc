/*
 * Stateless arithmetic on doubles, nearly all of it inline. The bounded maps go through Clamp, and
 * the overloads that take an EaseFunc hand the caller's curve the output bounds and a fraction.
 * Comparison forwards to the CompareNumbers template of ExtensionsFloat.h, while wrapping and the
 * random operations live in the .cpp.
 */
#pragma once
/// The numeric operations of ExtensionsFloat on double-precision numbers, by the same rules (degree
/// conversions use the same single-precision factors, widened).

#include "framework/toolkit/ExtensionsFloat.h"

#include <cmath>
#include <functional>

namespace Tarn {

class ExtensionsDouble {
public:
    using EaseFunc = std::function<double(double start, double end, double t)>;
    // The single-precision 1e-6 widened to double, so it equals ExtensionsFloat::FLOAT_ERROR.
    static constexpr double DOUBLE_ERROR = 9.999999974752427e-07;
    static constexpr double FULL_REVOLUTION = 360.0;
    static constexpr double HALF_REVOLUTION = 180.0;

    static double Lerp(double me, double target, double progress) { return me + (target - me) * progress; }
    static double ToRadians(double me) { return me * static_cast<double>(ExtensionsFloat::DEG_TO_RAD); }
    static double ToDegrees(double me) { return me * static_cast<double>(ExtensionsFloat::RAD_TO_DEG); }
    static int ToInt(double source) { return static_cast<int>(source); }
    static float ToFloat(double source) { return static_cast<float>(source); }
    static double Squared(double me) { return me * me; }
    // Scales up, drops the fraction by a cast and scales back, so it goes toward zero: at one
    // place 1.29 gives 1.2 and -1.29 gives -1.2. The scaled value must fit 64 bits.
    static double RoundDownToDecimalPlace(double me, int decimalPlace) {
        double scale = static_cast<double>(std::pow(10.f, static_cast<float>(decimalPlace)));
        return static_cast<double>(static_cast<int64_t>(me * scale)) / scale;
    }
    static int RoundUpToInt(double me) { return static_cast<int>(std::ceil(me)); }
    static double Wrap(double me, double min, double max);
    // NaN fails both tests and comes back unchanged.
    static double Clamp(double me, double min, double max) { return me > max ? max : (me < min ? min : me); }
    static void ClampInPlace(double& me, double min, double max) { me = Clamp(me, min, max); }
    static bool InsideRange(double me, double min, double max) { return min <= me && me <= max; }
    static bool OutsideRange(double me, double min, double max) { return me > max || me < min; }
    static double ClampToCeiling(double me, double ceiling) { return me > ceiling ? ceiling : me; }
    static double ClampToFloor(double me, double floor) { return me < floor ? floor : me; }
    static double Abs(double me) { return std::fabs(me); }
    static double Sign(double me) { return me >= 0.0 ? 1.0 : -1.0; }
    // The bounds must differ, as their difference is the divisor. For 10 to 20, 15 gives 0.5 and 7
    // gives 0.
    static double NormaliseFromRange(double me, double min, double max) {
        return (Clamp(me, min, max) - min) / (max - min);
    }
    // Limiting the remaining distance to delta prevents overshoot: by 3 toward 10, 2 gives 5 and 9
    // gives 10. It expects a delta of 0 or more.
    static double MoveToward(double me, double target, double delta) { return me + Clamp(target - me, -delta, delta); }
    static double Map(double me, double inMin, double inMax, double outMin, double outMax) {
        return outMin + (outMax - outMin) * (Clamp(me, inMin, inMax) - inMin) / (inMax - inMin);
    }
    static double Map(double me, double inMin, double inMax, double outMin, double outMax, const EaseFunc& ease) {
        return ease(outMin, outMax, NormaliseFromRange(me, inMin, inMax));
    }
    // Extrapolates past the input bounds: 15 from 0..10 onto 0..100 gives 150, where Map stops at
    // 100.
    static double MapUnbounded(double me, double inMin, double inMax, double outMin, double outMax) {
        return outMin + (outMax - outMin) * (me - inMin) / (inMax - inMin);
    }
    static double MapNormal(double me, double outMin, double outMax) { return outMin + (outMax - outMin) * me; }
    static double MapNormal(double me, double outMin, double outMax, const EaseFunc& ease) {
        return ease(outMin, outMax, me);
    }
    static double MapNormalEase(double me, const EaseFunc& ease) { return ease(0.0, 1.0, me); }
    // The cast drops the fraction, so a mapped 7.9 becomes 7.
    static int MapToInt(double me, double inMin, double inMax, int outMin, int outMax) {
        return static_cast<int>(Map(me, inMin, inMax, outMin, outMax));
    }
    static bool Comparison(double me, double other, ComparisonType comp) { return CompareNumbers(me, other, comp); }
    static bool FractionChance(double me);
    static double PlusRandomAmount(double me, double range);
    static double PlusMinusRandomAmount(double me, double range);
};

} // namespace Tarn
