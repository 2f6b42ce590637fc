#include "framework/toolkit/ExtensionsFloat.h"

#include "engine/base/Random.h"
#include "framework/core/Logging.h"

#include <string>

namespace Tarn {

namespace {
// Within this many widths of the range a value is brought in by repeated steps, as it always was;
// beyond, by one remainder, so that huge values end quickly.
constexpr float STEPS_BEFORE_REMAINDER = 16.f;
} // namespace

float ExtensionsFloat::Wrap(float me, float min, float max) {
    if (min == max) return min;
    float lower = min < max ? min : max;
    float upper = min < max ? max : min;
    float width = upper - lower;
    if (!std::isfinite(me) || !std::isfinite(width)) return lower;
    if (me < lower - STEPS_BEFORE_REMAINDER * width || me >= upper + STEPS_BEFORE_REMAINDER * width) {
        float r = std::fmod(me - lower, width);
        if (r < 0.f) r += width;
        float result = lower + r;
        return result >= upper || result < lower ? lower : result;
    }
    while (me < lower)
        me += width;
    while (me >= upper)
        me -= width;
    return me;
}

float ExtensionsFloat::DegreesShortestArcTo(float me, float targetDegrees) {
    float d = std::fmod(targetDegrees, FULL_REVOLUTION) - std::fmod(me, FULL_REVOLUTION);
    // The two remainders keep their signs, so their difference can reach a full turn and more.
    d = std::fmod(d, FULL_REVOLUTION);
    if (d > HALF_REVOLUTION) d -= FULL_REVOLUTION;
    if (d < -HALF_REVOLUTION) d += FULL_REVOLUTION;
    return d;
}

bool ExtensionsFloat::Comparison(float me, float other, ComparisonType comp) {
    return CompareNumbers(me, other, comp);
}

bool ExtensionsFloat::FractionChance(float me) {
    return Engine::SharedRandom().Value() < me;
}

float ExtensionsFloat::PlusRandomAmount(float me, float range) {
    return me + Engine::SharedRandom().Value() * range;
}

float ExtensionsFloat::PlusMinusRandomAmount(float me, float range) {
    return me - range + Engine::SharedRandom().Value() * 2.f * range;
}

void LogUnknownComparison(ComparisonType comp) {
    Logging::LogError("Unknown Comparison " + std::to_string(static_cast<int>(comp)));
}

} // namespace Tarn
