/*
 * Wraps doubles through WrapIntoRange and draws chances and offsets from the shared generator that
 * the float and int helpers use.
 */
#include "framework/toolkit/ExtensionsDouble.h"

#include "engine/base/Random.h"
#include "framework/toolkit/WrapRange.h"

namespace Tarn {

double ExtensionsDouble::Wrap(double me, double min, double max) {
    return WrapIntoRange(me, min, max);
}

bool ExtensionsDouble::FractionChance(double me) {
    return Engine::SharedRandom().Value() < me;
}

double ExtensionsDouble::PlusRandomAmount(double me, double range) {
    return me + Engine::SharedRandom().Value() * range;
}

double ExtensionsDouble::PlusMinusRandomAmount(double me, double range) {
    // With range 3, a draw of 0 gives me - 3 and 0.5 gives me.
    return me - range + Engine::SharedRandom().Value() * 2.0 * range;
}

} // namespace Tarn
