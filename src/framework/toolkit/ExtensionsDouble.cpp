#include "framework/toolkit/ExtensionsDouble.h"

#include "engine/base/Random.h"

namespace Tarn {

double ExtensionsDouble::Wrap(double me, double min, double max) {
    if (min == max) return min;
    double lower = min < max ? min : max;
    double upper = min < max ? max : min;
    double width = upper - lower;
    if (!std::isfinite(me) || !std::isfinite(width)) return lower;
    if (me < lower - 16.0 * width || me >= upper + 16.0 * width) {
        double r = std::fmod(me - lower, width);
        if (r < 0.0) r += width;
        double result = lower + r;
        return result >= upper || result < lower ? lower : result;
    }
    while (me < lower)
        me += width;
    while (me >= upper)
        me -= width;
    return me;
}

bool ExtensionsDouble::FractionChance(double me) {
    return Engine::SharedRandom().Value() < me;
}

double ExtensionsDouble::PlusRandomAmount(double me, double range) {
    return me + Engine::SharedRandom().Value() * range;
}

double ExtensionsDouble::PlusMinusRandomAmount(double me, double range) {
    return me - range + Engine::SharedRandom().Value() * 2.0 * range;
}

} // namespace Tarn
