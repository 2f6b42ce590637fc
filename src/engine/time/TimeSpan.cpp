/*
 * Builds spans from fractional units, all through one rounding helper, and writes a span as text
 * with its days and fraction only when they are not zero.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <fmt/format.h>

namespace Engine {

namespace {
// Rounds to the nearest tick, where a plain cast would cut off. The product must fit in an
// int64_t.
TimeSpan FromUnits(double amount, int64_t ticksPerUnit) {
    return TimeSpan(static_cast<int64_t>(std::llround(amount * static_cast<double>(ticksPerUnit))));
}
} // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TICKS_PER_DAY);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TICKS_PER_HOUR);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TICKS_PER_MINUTE);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TICKS_PER_SECOND);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TICKS_PER_MILLISECOND);
}

std::string TimeSpan::ToString() const {
    // Negated as unsigned, since the magnitude of the lowest int64_t does not fit in the signed
    // type.
    const uint64_t ticks = m_ticks < 0 ? uint64_t(0) - static_cast<uint64_t>(m_ticks) : static_cast<uint64_t>(m_ticks);
    const uint64_t days = ticks / TICKS_PER_DAY;
    const uint64_t rest = ticks % TICKS_PER_DAY;
    std::string out = m_ticks < 0 ? "-" : "";
    if (days > 0) out += fmt::format("{}.", days);
    // A day and a half gives "1.12:00:00".
    out += fmt::format("{:02}:{:02}:{:02}", rest / TICKS_PER_HOUR, rest / TICKS_PER_MINUTE % 60,
                       rest / TICKS_PER_SECOND % 60);
    if (rest % TICKS_PER_SECOND != 0) out += fmt::format(".{:07}", rest % TICKS_PER_SECOND);
    return out;
}

} // namespace Engine
