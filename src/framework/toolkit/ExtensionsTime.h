#pragma once
/// Epoch milliseconds: the unit of every time in saved records and server messages. A date is taken as
/// UTC whatever its kind, and conversions truncate toward zero.

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

#include <cstdint>
#include <string>

namespace Tarn {

class ExtensionsTime {
public:
    /// 1970-01-01 00:00:00.
    static constexpr Engine::DateTime EPOCH_START{Engine::UNIX_EPOCH_TICKS, Engine::DateTimeKind::Utc};
    static constexpr const char* DATE_FORMAT_r = "r";

    static int64_t ToJsMillis(Engine::DateTime date) {
        return (date.Ticks() - EPOCH_START.Ticks()) / Engine::TICKS_PER_MILLISECOND;
    }
    static int64_t GetJSMillisFromDateTime(Engine::DateTime date) { return ToJsMillis(date); }
    /// The kind is left as UTC: later conversions to local time treat it as UTC.
    static Engine::DateTime JsMillisecondsToDateTime(int64_t millis) {
        return Engine::DateTime(EPOCH_START.Ticks() + millis * Engine::TICKS_PER_MILLISECOND,
                                Engine::DateTimeKind::Utc);
    }
    static Engine::DateTime GetDateTimeFromJSMillis(int64_t millis) { return JsMillisecondsToDateTime(millis); }
    static int64_t ToJsMillis(Engine::TimeSpan span) { return span.Ticks() / Engine::TICKS_PER_MILLISECOND; }
    static int64_t GetJSMillisFromTimeSpan(Engine::TimeSpan span) { return ToJsMillis(span); }
    static constexpr int64_t GetTotalTicksTillEpoch() { return Engine::UNIX_EPOCH_TICKS; }

    /// The date in the RFC 1123 pattern, with no time-zone conversion.
    static std::string ToStringEnglish(Engine::DateTime date) { return date.ToRfc1123(); }
    /// "Tuesday, 29 December 2026 09:05 (Local Time: Tuesday, 29 December 2026 10:05 )".
    static std::string ToStringFullWithLocal(Engine::DateTime date, const Engine::Clock& clock);
};

} // namespace Tarn
