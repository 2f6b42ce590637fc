#pragma once
/// A calendar instant: 100 ns ticks since 0001-01-01 00:00 in the proleptic Gregorian calendar, up to the end of
/// year 9999, marked as local or UTC time. Comparison and subtraction use the ticks alone, whatever the kind:
/// convert first when the kinds differ. Local and UTC are told apart by a Clock's offset, never by the machine's
/// zone, so the same clock gives the same dates everywhere. Names of days and months are English.

#include "engine/time/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Clock;

enum class DateTimeKind : uint8_t { Utc, Local };
enum class DayOfWeek : uint8_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

inline constexpr int64_t UNIX_EPOCH_TICKS = 621355968000000000LL;
inline constexpr int64_t MAX_DATE_TICKS = 3155378975999999999LL; // 9999-12-31 23:59:59.9999999

class DateTime {
public:
    /// 0001-01-01 00:00 UTC.
    constexpr DateTime() = default;
    /// Ticks outside [0, MAX_DATE_TICKS] are clamped into it.
    constexpr DateTime(int64_t ticks, DateTimeKind kind)
        : m_ticks(ticks < 0 ? 0 : (ticks > MAX_DATE_TICKS ? MAX_DATE_TICKS : ticks)), m_kind(kind) {}

    /// Nothing when a part is out of range (month 13, 30 February, hour 24, ...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second,
                                             int millisecond, DateTimeKind kind);
    static std::optional<DateTime> FromDate(int year, int month, int day, DateTimeKind kind) {
        return FromParts(year, month, day, 0, 0, 0, 0, kind);
    }
    static DateTime FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind = DateTimeKind::Utc);

    static DateTime UtcNow(const Clock& clock);
    static DateTime Now(const Clock& clock);

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(m_ticks / TICKS_PER_HOUR % 24); }
    int Minute() const { return static_cast<int>(m_ticks / TICKS_PER_MINUTE % 60); }
    int Second() const { return static_cast<int>(m_ticks / TICKS_PER_SECOND % 60); }
    int Millisecond() const { return static_cast<int>(m_ticks / TICKS_PER_MILLISECOND % 1000); }
    DayOfWeek GetDayOfWeek() const;
    /// 1 to 366.
    int DayOfYear() const;
    /// Midnight at the start of this day, same kind.
    DateTime Date() const { return DateTime(m_ticks - m_ticks % TICKS_PER_DAY, m_kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TICKS_PER_DAY); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    /// Milliseconds since 1970-01-01 of these ticks as they stand (a UTC value gives Unix time).
    int64_t ToUnixMilliseconds() const;

    /// Conversions through the clock's offset at this instant; a value already of that kind is returned as is.
    DateTime ToUtc(const Clock& clock) const;
    DateTime ToLocal(const Clock& clock) const;

    /// "Tue, 29 Dec 2026 01:46:44 GMT", the HTTP date. The value is written as it stands: pass UTC.
    std::string ToRfc1123() const;
    /// Reads an HTTP date: "Tue, 29 Dec 2026 01:46:44 GMT" (the day name is optional and not checked against the
    /// date; "UTC" or "+0000" may stand for GMT). The result is UTC.
    static std::optional<DateTime> ParseRfc1123(std::string_view text);
    /// "Tuesday, 29 December 2026" (the day always has two digits: "Monday, 01 June 2026").
    std::string ToLongDateString() const;
    /// "2027-03-01T09:00:00" with ".fffffff" when there is a fraction, and "Z" for UTC.
    std::string ToIsoString() const;
    /// "2027-03-01", "2027-03-01T09:00", "2027-03-01T09:00:00[.fffffff]" (or a space for 'T'), optionally ending in
    /// "Z" or "+hh:mm"/"-hh:mm". With a zone the result is UTC; without one it is local.
    static std::optional<DateTime> ParseIso(std::string_view text);

    friend constexpr DateTime operator+(DateTime d, TimeSpan s) { return DateTime(d.m_ticks + s.Ticks(), d.m_kind); }
    friend constexpr DateTime operator-(DateTime d, TimeSpan s) { return DateTime(d.m_ticks - s.Ticks(), d.m_kind); }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.m_ticks - b.m_ticks); }
    constexpr DateTime& operator+=(TimeSpan s) { return *this = *this + s; }
    constexpr DateTime& operator-=(TimeSpan s) { return *this = *this - s; }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.m_ticks == b.m_ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.m_ticks <=> b.m_ticks; }

private:
    // Year, month and day from the day number since 0001-01-01.
    void Civil(int& year, int& month, int& day) const;

    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Utc;
};

} // namespace Engine
