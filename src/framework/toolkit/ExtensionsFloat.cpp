/*
 * Holds the float operations that need the wrap helper, the shared generator or the log, and the
 * shortest signed turn on which the header's turn, lerp and damp methods for degrees build.
 */
#include "framework/toolkit/ExtensionsFloat.h"

#include "engine/base/Random.h"
#include "framework/core/Logging.h"
#include "framework/toolkit/WrapRange.h"

#include <string>

namespace Tarn {

float ExtensionsFloat::Wrap(float me, float min, float max) {
    return WrapIntoRange(me, min, max);
}

float ExtensionsFloat::DegreesShortestArcTo(float me, float targetDegrees) {
    float d = std::fmod(targetDegrees, FULL_REVOLUTION) - std::fmod(me, FULL_REVOLUTION);
    // The two remainders keep their signs, so their difference can reach a full turn and more.
    d = std::fmod(d, FULL_REVOLUTION);
    // From 350 to 10 the difference is -340, which becomes 20. An exact half turn passes both
    // tests and keeps its sign.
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

// Defined here so that the CompareNumbers template can log without the header including Logging.h.
void LogUnknownComparison(ComparisonType comp) {
    Logging::LogError("Unknown Comparison " + std::to_string(static_cast<int>(comp)));
}

} // namespace Tarn
