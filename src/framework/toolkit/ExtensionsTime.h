#pragma once
/// Epoch milliseconds: the unit of every time in saved records and server messages. Date-times are
/// 100 ns ticks since 0001-01-01; a date is taken as UTC whatever it holds, and conversions truncate
/// toward zero.

#include <cstdint>
#include <string>

namespace Tarn {

class ExtensionsTime {
public:
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_DAY = 864'000'000'000;
    /// 1970-01-01 00:00:00.
    static constexpr int64_t EPOCH_START = 621'355'968'000'000'000;

    static int64_t ToJsMillis(int64_t dateTicks) { return (dateTicks - EPOCH_START) / TICKS_PER_MILLISECOND; }
    static int64_t GetJSMillisFromDateTime(int64_t dateTicks) { return ToJsMillis(dateTicks); }
    static int64_t JsMillisecondsToDateTime(int64_t millis) { return EPOCH_START + millis * TICKS_PER_MILLISECOND; }
    static int64_t GetDateTimeFromJSMillis(int64_t millis) { return JsMillisecondsToDateTime(millis); }
    static int64_t SpanToJsMillis(int64_t spanTicks) { return spanTicks / TICKS_PER_MILLISECOND; }
    static int64_t GetJSMillisFromTimeSpan(int64_t spanTicks) { return SpanToJsMillis(spanTicks); }
    static constexpr int64_t GetTotalTicksTillEpoch() { return EPOCH_START; }

    /// The date in the RFC 1123 pattern ("Sun, 01 Jun 2014 09:05:00 GMT"), with no time-zone conversion.
    static std::string ToStringEnglish(int64_t dateTicks);
};

} // namespace Tarn
