/*
 * Joins a date's long form and zero-padded hour and minute to the same moment converted through
 * the given clock to local time.
 */
#include "framework/toolkit/ExtensionsTime.h"

#include <fmt/format.h>

namespace Tarn {

namespace {
std::string LongDateShortTime(Engine::DateTime d) {
    return fmt::format("{} {:02}:{:02}", d.ToLongDateString(), d.Hour(), d.Minute());
}
} // namespace

std::string ExtensionsTime::ToStringFullWithLocal(Engine::DateTime date, const Engine::Clock& clock) {
    return LongDateShortTime(date) + " (Local Time: " + LongDateShortTime(date.ToLocal(clock)) + " )";
}

} // namespace Tarn
