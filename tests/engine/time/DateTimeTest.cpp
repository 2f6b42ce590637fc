/*
 * Checks date arithmetic and text formats against fixed, known instants. Most tests build a UTC
 * time from its parts, then read it back through ticks, Unix time or text and compare. Local time
 * is tested with a manual clock that has a set offset, so results do not depend on the machine's
 * time zone. Parsers and FromParts return an empty optional for bad input, and each has a list of
 * inputs it must refuse.
 */
#include "engine/time/DateTime.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
// The optional is dereferenced unchecked, so the parts passed in must form a real date. Impossible
// parts are tested through FromParts directly.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return *DateTime::FromParts(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}
} // namespace

TEST(DateTime, PartsFromTicksAndBack) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        DayOfWeek weekday;
        int dayOfYear;
    };
    // The rows cover both ends of the range, years 1 and 9999, and the leap rules between them. 29
    // February 2000 and 1 March 2100 are both day 60: 31 + 29 in the leap year, 31 + 28 + 1 in the
    // other.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 12, 0, 0, 0, DayOfWeek::Tuesday, 60}, // a leap year divisible by 400
        {2014, 6, 1, 0, 0, 0, 0, DayOfWeek::Sunday, 152},
        {2024, 12, 31, 23, 59, 59, 999, DayOfWeek::Tuesday, 366},
        {2026, 12, 29, 1, 46, 44, 123, DayOfWeek::Tuesday, 363},
        {2100, 3, 1, 6, 7, 8, 9, DayOfWeek::Monday, 60}, // 2100 is not a leap year
        {9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        const DateTime t = Utc(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        // Building a second value from the ticks alone makes every part below come from the tick
        // count and not from the numbers passed in.
        const DateTime back(t.Ticks(), DateTimeKind::Utc);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month) << c.year;
        EXPECT_EQ(back.Day(), c.day) << c.year;
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
        EXPECT_EQ(back.Millisecond(), c.millisecond);
        EXPECT_EQ(back.GetDayOfWeek(), c.weekday) << c.year;
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear) << c.year;
    }
    EXPECT_EQ(Utc(1970, 1, 1).Ticks(), UNIX_EPOCH_TICKS);
    // A literal tick count fixes the scale and the starting point, which a round trip alone would
    // not: an error made the same way in both directions would cancel out.
    EXPECT_EQ(Utc(2026, 12, 29, 1, 46, 44, 123).Ticks(), 639341056041230000LL);
    // A millisecond is 10,000 ticks, so 9,999 more ticks reach the last one of the year 9999.
    EXPECT_EQ((Utc(9999, 12, 31, 23, 59, 59, 999) + TimeSpan(9999)).Ticks(), MAX_DATE_TICKS);
}

TEST(DateTime, RejectsImpossibleParts) {
    // Each row has a single fault, mostly just past a limit: 29 February in years that are not
    // leap years, month 13, 31 April, years 0 and 10000, hour 24, minute 60 and millisecond 1000.
    const int bad[][7] = {
        {2023, 2, 29, 0, 0, 0, 0}, {1900, 2, 29, 0, 0, 0, 0}, {2024, 13, 1, 0, 0, 0, 0},
        {2024, 4, 31, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0},
        {2024, 1, 1, 24, 0, 0, 0}, {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 0, 1000},
    };
    for (const auto& p : bad)
        EXPECT_FALSE(DateTime::FromParts(p[0], p[1], p[2], p[3], p[4], p[5], p[6], DateTimeKind::Utc)) << p[0];
}

TEST(DateTime, ArithmeticTotalsAndUnixTime) {
    const DateTime a = Utc(2026, 12, 31, 22);
    // 22:00 on 31 December plus three and a half hours is 01:30 on 1 January, so the carry runs
    // through day, month and year.
    const DateTime b = a + TimeSpan::FromHours(3.5);
    EXPECT_EQ(b.Year(), 2027);
    EXPECT_EQ(b.Hour(), 1);
    EXPECT_EQ(b.Minute(), 30);
    const TimeSpan d = b - a;
    EXPECT_DOUBLE_EQ(d.TotalHours(), 3.5);
    EXPECT_DOUBLE_EQ(d.TotalMinutes(), 210.0);
    EXPECT_DOUBLE_EQ(d.TotalMilliseconds(), 12'600'000.0);
    EXPECT_LT(a, b);
    EXPECT_EQ(b - d, a);

    // The arguments are days, hours, minutes, seconds and milliseconds.
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    // Negating a span makes its parts negative too, so hours reads -2 and not a borrowed value
    // such as 21.
    EXPECT_EQ((-span).Hours(), -2);
    EXPECT_NEAR(span.TotalDays(), 1.0 + (2 * 3600 + 3 * 60 + 4.005) / 86400.0, 1e-12);
    // The fraction has seven digits, one per tick, so 5 ms prints as 0050000. The next line shows
    // that zero days and a zero fraction are left out.
    EXPECT_EQ(span.ToString(), "1.02:03:04.0050000");
    EXPECT_EQ((-TimeSpan::FromMinutes(90)).ToString(), "-01:30:00");

    const int64_t ms = 1798508804123LL;
    EXPECT_EQ(Utc(2026, 12, 29, 1, 46, 44, 123).ToUnixMilliseconds(), ms);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(ms), Utc(2026, 12, 29, 1, 46, 44, 123));
    // One tick before the epoch is -0.0001 ms. Cutting towards zero would give 0, the same as the
    // epoch itself.
    EXPECT_EQ((Utc(1970, 1, 1) - TimeSpan(1)).ToUnixMilliseconds(), -1); // floors before 1970
}

TEST(DateTime, LocalAndUtcThroughTheClock) {
    const DateTime utc = Utc(2026, 12, 29, 1, 46, 44);
    // The clock runs five hours behind UTC, so 01:46 on the 29th is 20:46 on the 28th in local
    // time.
    ManualClock clock(utc.Ticks(), -5 * TICKS_PER_HOUR);
    const DateTime local = DateTime::Now(clock);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Day(), 28);
    EXPECT_EQ(local.Hour(), 20);
    EXPECT_EQ(local.ToUtc(clock), utc);
    EXPECT_EQ(local.ToUtc(clock).Kind(), DateTimeKind::Utc);
    // A time that already has the wanted kind comes back unchanged; the offset must not be applied
    // twice.
    EXPECT_EQ(utc.ToUtc(clock).Ticks(), utc.Ticks());
    EXPECT_EQ(local.ToLocal(clock).Ticks(), local.Ticks());
    EXPECT_EQ(DateTime::UtcNow(clock), utc);
}

TEST(DateTime, Rfc1123FormatAndParse) {
    // The format holds whole seconds only, so the 500 ms are dropped from the text, and parsing it
    // gives a time without them.
    const DateTime t = Utc(2026, 12, 29, 1, 46, 44, 500);
    EXPECT_EQ(t.ToRfc1123(), "Tue, 29 Dec 2026 01:46:44 GMT");
    EXPECT_EQ(Utc(2014, 6, 1).ToRfc1123(), "Sun, 01 Jun 2014 00:00:00 GMT");

    const auto parsed = DateTime::ParseRfc1123("Tue, 29 Dec 2026 01:46:44 GMT");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, Utc(2026, 12, 29, 1, 46, 44));
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);
    // The parser is more lenient than the writer: the weekday may be missing, the day may have one
    // digit, spaces around the text are skipped and UTC is accepted for GMT.
    EXPECT_EQ(DateTime::ParseRfc1123(" 1 Jun 2014 00:00:00 UTC "), Utc(2014, 6, 1));

    // Among the refused texts are a missing time, an unknown month, 30 February, hour 25, another
    // zone, a missing comma and trailing characters.
    for (const char* bad : {"", "Tue, 29 Dec 2026", "Tue, 29 Foo 2026 01:46:44 GMT", "Tue, 30 Feb 2026 01:46:44 GMT",
                            "Tue, 29 Dec 2026 25:46:44 GMT", "Tue, 29 Dec 2026 01:46:44 PST",
                            "Tue 29 Dec 2026 01:46:44 GMT", "Tue, 29 Dec 2026 01:46:44 GMT junk"})
        EXPECT_FALSE(DateTime::ParseRfc1123(bad)) << bad;
}

TEST(DateTime, LongDateAndIso) {
    EXPECT_EQ(Utc(2026, 12, 29).ToLongDateString(), "Tuesday, 29 December 2026");
    EXPECT_EQ(Utc(2014, 6, 1).ToLongDateString(), "Sunday, 01 June 2014");

    struct Case {
        const char* text;
        DateTime expected;
    };
    // Text without an offset keeps its clock reading and becomes Local. Text with an offset is
    // converted to UTC: 09:00 at +02:00 is 07:00, and 09:00 at -0130 is 10:30.
    const Case cases[] = {
        {"2027-03-01T09:00:00", DateTime(Utc(2027, 3, 1, 9).Ticks(), DateTimeKind::Local)},
        {"2027-03-01 09:00", DateTime(Utc(2027, 3, 1, 9).Ticks(), DateTimeKind::Local)},
        {"2027-03-01", DateTime(Utc(2027, 3, 1).Ticks(), DateTimeKind::Local)},
        {"2027-03-01T09:00:00.25Z", Utc(2027, 3, 1, 9, 0, 0, 250)},
        {"2027-03-01T09:00:00+02:00", Utc(2027, 3, 1, 7)},
        {"2027-03-01T09:00:00-0130", Utc(2027, 3, 1, 10, 30)},
    };
    for (const Case& c : cases) {
        const auto parsed = DateTime::ParseIso(c.text);
        ASSERT_TRUE(parsed) << c.text;
        // Ticks and kind are compared separately, because the first three rows build their
        // expected ticks through Utc and differ from it only in kind.
        EXPECT_EQ(parsed->Ticks(), c.expected.Ticks()) << c.text;
        EXPECT_EQ(parsed->Kind(), c.expected.Kind()) << c.text;
    }
    // Fields need their full number of digits, a decimal point needs digits after it, the offset
    // must be in range, and nothing may follow the zone.
    for (const char* bad : {"2027-3-01", "2027-02-30T00:00:00", "2027-03-01T9:00", "2027-03-01T09:00:00.", "tomorrow",
                            "2027-03-01T09:00:00+25:00", "2027-03-01T09:00:00Zx"})
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;

    const DateTime t = Utc(2027, 3, 1, 9, 0, 0, 250);
    // All seven fraction digits are written, so reading the text back gives the same tick.
    EXPECT_EQ(t.ToIsoString(), "2027-03-01T09:00:00.2500000Z");
    EXPECT_EQ(DateTime::ParseIso(t.ToIsoString()), t);
}
