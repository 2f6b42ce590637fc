/*
 * Holds a duration as one signed 64-bit tick count, from which the accessors and operators all
 * work. Parts divide down to a unit and take the remainder, totals divide as doubles, and
 * arithmetic and comparison act on the raw ticks. The inline arithmetic has no range check, so
 * results must fit in int64, about 29,000 years either way.
 */
#pragma once
/// A signed length of time in 100 ns ticks. Parts (Days(), Hours(), ...) are the components of the span and
/// carry its sign; totals (TotalHours(), ...) are the whole span in one unit.

#include <compare>
#include <cstdint>
#include <string>

namespace Engine {

inline constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
inline constexpr int64_t TICKS_PER_SECOND = 10'000'000;
inline constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
inline constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
inline constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
    // The constants are int64, so the int arguments are widened before they are multiplied.
    // Arguments may be negative or exceed their usual range: 0 days and 25 hours read back as
    // Days() 1 and Hours() 1.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : m_ticks(days * TICKS_PER_DAY + hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE +
                  seconds * TICKS_PER_SECOND + milliseconds * TICKS_PER_MILLISECOND) {}

    /// Rounded to the nearest tick.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr int Days() const { return static_cast<int>(m_ticks / TICKS_PER_DAY); }
    // Integer division and % truncate towards zero, so the parts share the span's sign: minus 90
    // minutes gives Hours() -1 and Minutes() -30, while TotalHours() gives -1.5.
    constexpr int Hours() const { return static_cast<int>(m_ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks / TICKS_PER_SECOND % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_ticks / TICKS_PER_MILLISECOND % 1000); }

    // Beyond 2^53 ticks, about 28 years, the conversion to double may round.
    constexpr double TotalDays() const { return static_cast<double>(m_ticks) / TICKS_PER_DAY; }
    constexpr double TotalHours() const { return static_cast<double>(m_ticks) / TICKS_PER_HOUR; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_ticks) / TICKS_PER_MINUTE; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_ticks) / TICKS_PER_SECOND; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TICKS_PER_MILLISECOND; }

    /// "[-][d.]hh:mm:ss[.fffffff]", for logs.
    std::string ToString() const;

    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.m_ticks + b.m_ticks); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.m_ticks - b.m_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan o) { return m_ticks += o.m_ticks, *this; }
    constexpr TimeSpan& operator-=(TimeSpan o) { return m_ticks -= o.m_ticks, *this; }
    // Only ticks are compared, so 60 minutes equal 1 hour; the defaulted <=> brings == with it.
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    int64_t m_ticks = 0;
};

} // namespace Engine
