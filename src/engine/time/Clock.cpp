/*
 * Reads the system's wall clock, its time zone and its steady clock, and turns them into ticks or
 * seconds for the Clock interface.
 */
#include "engine/time/Clock.h"

#include "engine/time/DateTime.h"

#include <chrono>
#include <ctime>

namespace Engine {

int64_t SystemClock::UtcTicks() const {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return UNIX_EPOCH_TICKS + std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 10;
}

int64_t SystemClock::LocalOffsetTicks(int64_t utcTicks) const {
    std::time_t t = static_cast<std::time_t>((utcTicks - UNIX_EPOCH_TICKS) / 10000000LL);
    std::tm local{};
    // A failed conversion gives offset 0, so local time then equals UTC.
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * 10000000LL;
}

double SystemClock::RealSeconds() const {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

} // namespace Engine
