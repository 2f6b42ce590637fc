#include "framework/toolkit/ExtensionsTime.h"

#include <fmt/format.h>

namespace Tarn {

namespace {
constexpr const char* DAY_NAMES[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr const char* MONTH_NAMES[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Days since 0001-01-01 to a civil date (proleptic Gregorian).
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    // Shift to days since 0000-03-01, the start of the algorithm's era-based count.
    int64_t z = days + 306;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}
} // namespace

std::string ExtensionsTime::ToStringEnglish(int64_t dateTicks) {
    int64_t days = dateTicks / TICKS_PER_DAY;
    int64_t secondsOfDay = (dateTicks % TICKS_PER_DAY) / TICKS_PER_SECOND;
    int year, month, day;
    CivilFromDays(days, year, month, day);
    // 0001-01-01 was a Monday.
    const char* dayName = DAY_NAMES[days % 7];
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", dayName, day, MONTH_NAMES[month - 1], year,
                       secondsOfDay / 3600, (secondsOfDay / 60) % 60, secondsOfDay % 60);
}

} // namespace Tarn
