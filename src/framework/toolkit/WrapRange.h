#pragma once
/// Wrapping a value into a range, for every floating-point width the toolkit's extensions offer.

#include <cmath>

namespace Tarn {

/// Into [lower, upper) by whole range widths; min when the bounds are equal. Non-finite values give the lower
/// bound. Within a few widths of the range a value is brought in by whole steps, whose rounding callers know;
/// beyond, by one remainder, so that huge values end quickly.
template <class T>
T WrapIntoRange(T me, T min, T max) {
    constexpr T STEPS_BEFORE_REMAINDER = 16;
    if (min == max) return min;
    const T lower = min < max ? min : max;
    const T upper = min < max ? max : min;
    const T width = upper - lower;
    if (!std::isfinite(me) || !std::isfinite(width)) return lower;
    if (me < lower - STEPS_BEFORE_REMAINDER * width || me >= upper + STEPS_BEFORE_REMAINDER * width) {
        T r = std::fmod(me - lower, width);
        if (r < 0) r += width;
        const T result = lower + r;
        return result >= upper || result < lower ? lower : result;
    }
    while (me < lower)
        me += width;
    while (me >= upper)
        me -= width;
    return me;
}

} // namespace Tarn
