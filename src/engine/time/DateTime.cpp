/*
 * Turns ticks into calendar parts and text, and back again. Parts go in through FromParts, which
 * checks their ranges and adds whole days to the time of day; Civil undoes the day count, and the
 * writers build on it. Both parsers read with a Scanner and finish in FromParts, so an impossible
 * date gives nothing. Local and UTC values are converted only by the offset a Clock reports.
 */
#include "engine/time/DateTime.h"

#include "engine/time/Clock.h"

#include <array>
#include <charconv>
#include <fmt/format.h>

namespace Engine {

namespace {

// Indexed by the DayOfWeek value, so Sunday must stay first. The HTTP date uses the first three
// letters.
constexpr std::array<std::string_view, 7> DAY_NAMES = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> MONTH_NAMES = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
// A 400-year cycle has 97 leap days: 400 * 365 + 97 = 146097. Its first three centuries have 24
// each, its last 25.
constexpr int DAYS_PER_400_YEARS = 146097;
constexpr int DAYS_PER_100_YEARS = 36524;
constexpr int DAYS_PER_4_YEARS = 1461;
constexpr int MAX_YEAR = 9999;

// Days from 0001-01-01 to the first of January of the given year.
int64_t DaysBeforeYear(int year) {
    // Only completed years count: a leap day for every fourth, less the hundredths, plus the
    // four-hundredths. For 1970 that is 718685 + 492 - 19 + 4 = 719162.
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

// Days from the first of January to the first of the month: March of a leap year gives 59 + 1 =
// 60. The month must be 1 to 12, as it indexes the table.
int DaysBeforeMonth(int year, int month) {
    static constexpr int CUMULATIVE[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return CUMULATIVE[month - 1] + (month > 2 && DateTime::IsLeapYear(year) ? 1 : 0);
}

// A small reader for fixed date layouts.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}
    bool AtEnd() const { return m_at == m_text.size(); }
    // '\0' stands for the end, so the reading loops stop there without a bounds check of their
    // own.
    char Peek() const { return AtEnd() ? '\0' : m_text[m_at]; }
    bool Accept(char c) {
        if (Peek() != c) return false;
        ++m_at;
        return true;
    }
    // Takes the whole word or nothing. The position stays put on a mismatch, so a caller can try
    // alternatives in turn.
    bool Accept(std::string_view word) {
        if (m_text.substr(m_at, word.size()) != word) return false;
        m_at += word.size();
        return true;
    }
    void SkipSpaces() {
        while (Peek() == ' ')
            ++m_at;
    }
    /// Exactly `minDigits` to `maxDigits` decimal digits.
    std::optional<int> Number(size_t minDigits, size_t maxDigits) {
        size_t n = 0;
        int value = 0;
        // Digits past maxDigits stay unread for the next call. Callers ask for at most four, so
        // value cannot overflow.
        while (n < maxDigits && Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (Peek() - '0');
            ++m_at;
            ++n;
        }
        if (n < minDigits) return std::nullopt;
        return value;
    }
    /// Fraction digits as ticks (up to seven are kept, more are ignored).
    int64_t FractionTicks() {
        int64_t ticks = 0, scale = TICKS_PER_SECOND;
        while (Peek() >= '0' && Peek() <= '9') {
            // The first digit is worth 1000000 ticks and the seventh 1; from the eighth on, scale
            // is 0. So "25" gives 2000000 + 500000.
            scale /= 10;
            ticks += (Peek() - '0') * scale;
            ++m_at;
        }
        return ticks;
    }
    std::string_view Word() {
        const size_t start = m_at;
        while ((Peek() >= 'A' && Peek() <= 'Z') || (Peek() >= 'a' && Peek() <= 'z'))
            ++m_at;
        return m_text.substr(start, m_at - start);
    }

private:
    std::string_view m_text;
    size_t m_at = 0;
};

// Case matters: "Mar" gives 3, while "MAR" or an empty word gives 0, which stands for no month.
int MonthFromAbbreviation(std::string_view word) {
    for (size_t i = 0; i < MONTH_NAMES.size(); ++i)
        if (MONTH_NAMES[i].substr(0, 3) == word) return static_cast<int>(i) + 1;
    return 0;
}

} // namespace

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return DAYS[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    if (year < 1 || year > MAX_YEAR || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    // Second 60 is refused too, so a leap second does not parse.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    // The day is counted from 1 but the day number from 0, hence the - 1: 0001-01-01 is day 0.
    const int64_t days = DaysBeforeYear(year) + DaysBeforeMonth(year, month) + day - 1;
    const int64_t ticks = days * TICKS_PER_DAY + hour * TICKS_PER_HOUR + minute * TICKS_PER_MINUTE +
                          second * TICKS_PER_SECOND + millisecond * TICKS_PER_MILLISECOND;
    return DateTime(ticks, kind);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind) {
    constexpr int64_t LIMIT = (MAX_DATE_TICKS - UNIX_EPOCH_TICKS) / TICKS_PER_MILLISECOND;
    constexpr int64_t FLOOR = -UNIX_EPOCH_TICKS / TICKS_PER_MILLISECOND;
    // Clamped before the multiplication, which could overflow for a huge input. LIMIT is a whole
    // number of milliseconds, so the latest result ends in .999.
    if (milliseconds > LIMIT) milliseconds = LIMIT;
    if (milliseconds < FLOOR) milliseconds = FLOOR;
    return DateTime(UNIX_EPOCH_TICKS + milliseconds * TICKS_PER_MILLISECOND, kind);
}

DateTime DateTime::UtcNow(const Clock& clock) {
    return DateTime(clock.UtcTicks(), DateTimeKind::Utc);
}

DateTime DateTime::Now(const Clock& clock) {
    return UtcNow(clock).ToLocal(clock);
}

// Peels off 400-, 100-, 4- and 1-year blocks, then finds the month. Day 146096 shows both caps:
// y100 is 4, cut to 3, leaving 36524; y4 is 24, leaving 1460; y1 is 4, cut to 3, leaving 365. That
// is year 300 + 96 + 3 + 1 = 400, 31 December.
void DateTime::Civil(int& year, int& month, int& day) const {
    int n = static_cast<int>(m_ticks / TICKS_PER_DAY);
    const int y400 = n / DAYS_PER_400_YEARS;
    n -= y400 * DAYS_PER_400_YEARS;
    int y100 = n / DAYS_PER_100_YEARS;
    if (y100 == 4) y100 = 3; // the last day of a 400-year cycle
    n -= y100 * DAYS_PER_100_YEARS;
    const int y4 = n / DAYS_PER_4_YEARS;
    n -= y4 * DAYS_PER_4_YEARS;
    int y1 = n / 365;
    if (y1 == 4) y1 = 3; // the last day of a leap year
    n -= y1 * 365;
    year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    month = 1;
    // n is now the zero-based day of the year. The bound at 12 keeps month + 1 inside the table of
    // DaysBeforeMonth.
    while (month < 12 && n >= DaysBeforeMonth(year, month + 1))
        ++month;
    day = n - DaysBeforeMonth(year, month) + 1;
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

// Day 0 has to give 1, because Sunday is 0 in the enum; that is the + 1 before the remainder.
DayOfWeek DateTime::GetDayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((m_ticks / TICKS_PER_DAY + 1) % 7);
}

int DateTime::DayOfYear() const {
    return static_cast<int>(m_ticks / TICKS_PER_DAY - DaysBeforeYear(Year())) + 1;
}

// Plain division would round towards zero: one tick before 1970 gives -((1 + 9999) / 10000) = -1
// here, not 0.
int64_t DateTime::ToUnixMilliseconds() const {
    const int64_t delta = m_ticks - UNIX_EPOCH_TICKS;
    // Floor, so that instants before 1970 land on the millisecond that contains them.
    return delta >= 0 ? delta / TICKS_PER_MILLISECOND : -((-delta + TICKS_PER_MILLISECOND - 1) / TICKS_PER_MILLISECOND);
}

DateTime DateTime::ToUtc(const Clock& clock) const {
    if (m_kind == DateTimeKind::Utc) return *this;
    // The offset belongs to the UTC instant, which is not known yet: guess with the local ticks, then correct.
    int64_t utc = m_ticks - clock.LocalOffsetTicks(m_ticks);
    // The second lookup matters near a change of offset. If +2 h becomes +1 h at 01:00 UTC, local
    // 01:30 is first guessed as 00:30 UTC; the offset there is +2 h, which gives the right 23:30
    // of the day before.
    utc = m_ticks - clock.LocalOffsetTicks(utc);
    return DateTime(utc, DateTimeKind::Utc);
}

DateTime DateTime::ToLocal(const Clock& clock) const {
    // Without this return a local value would be shifted twice. For a UTC value one lookup is
    // enough, since its ticks are already the instant the clock asks for.
    if (m_kind == DateTimeKind::Local) return *this;
    return DateTime(m_ticks + clock.LocalOffsetTicks(m_ticks), DateTimeKind::Local);
}

std::string DateTime::ToRfc1123() const {
    int y, m, d;
    Civil(y, m, d);
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT",
                       DAY_NAMES[static_cast<int>(GetDayOfWeek())].substr(0, 3), d, MONTH_NAMES[m - 1].substr(0, 3), y,
                       Hour(), Minute(), Second());
}

std::optional<DateTime> DateTime::ParseRfc1123(std::string_view text) {
    Scanner s(text);
    s.SkipSpaces();
    // Anything but a digit at the start must be a known three-letter day name and a comma.
    if (s.Peek() < '0' || s.Peek() > '9') {
        const std::string_view dayName = s.Word();
        bool known = false;
        for (std::string_view name : DAY_NAMES)
            known = known || name.substr(0, 3) == dayName;
        if (!known || !s.Accept(',')) return std::nullopt;
        s.SkipSpaces();
    }
    const auto day = s.Number(1, 2);
    s.SkipSpaces();
    const int month = MonthFromAbbreviation(s.Word());
    s.SkipSpaces();
    const auto year = s.Number(4, 4);
    // At least one space is required here, while those around the month are optional.
    if (!s.Accept(' ')) return std::nullopt;
    s.SkipSpaces();
    const auto hour = s.Number(2, 2);
    if (!s.Accept(':')) return std::nullopt;
    const auto minute = s.Number(2, 2);
    if (!s.Accept(':')) return std::nullopt;
    const auto second = s.Number(2, 2);
    s.SkipSpaces();
    if (!(s.Accept("GMT") || s.Accept("UTC") || s.Accept("+0000"))) return std::nullopt;
    s.SkipSpaces();
    // The numbers and the month read above are checked only here, so this must come before they
    // are dereferenced. Text left after the zone also fails.
    if (!s.AtEnd() || !day || month == 0 || !year || !hour || !minute || !second) return std::nullopt;
    return FromParts(*year, month, *day, *hour, *minute, *second, 0, DateTimeKind::Utc);
}

std::string DateTime::ToLongDateString() const {
    int y, m, d;
    Civil(y, m, d);
    return fmt::format("{}, {:02} {} {:04}", DAY_NAMES[static_cast<int>(GetDayOfWeek())], d, MONTH_NAMES[m - 1], y);
}

std::string DateTime::ToIsoString() const {
    int y, m, d;
    Civil(y, m, d);
    std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", y, m, d, Hour(), Minute(), Second());
    // Seven digits with leading zeros, so a single tick is written as ".0000001" and ParseIso
    // reads the same ticks back.
    if (const int64_t fraction = m_ticks % TICKS_PER_SECOND; fraction != 0) out += fmt::format(".{:07}", fraction);
    if (m_kind == DateTimeKind::Utc) out += 'Z';
    return out;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Scanner s(text);
    const auto year = s.Number(4, 4);
    if (!year || !s.Accept('-')) return std::nullopt;
    const auto month = s.Number(2, 2);
    if (!month || !s.Accept('-')) return std::nullopt;
    const auto day = s.Number(2, 2);
    if (!day) return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    // The time is optional, but once begun it needs both hour and minute; only the seconds may be
    // left out.
    if (s.Accept('T') || s.Accept(' ')) {
        const auto h = s.Number(2, 2);
        if (!h || !s.Accept(':')) return std::nullopt;
        const auto mi = s.Number(2, 2);
        if (!mi) return std::nullopt;
        hour = *h, minute = *mi;
        if (s.Accept(':')) {
            const auto sec = s.Number(2, 2);
            if (!sec) return std::nullopt;
            second = *sec;
            if (s.Accept('.')) {
                if (s.Peek() < '0' || s.Peek() > '9') return std::nullopt;
                fraction = s.FractionTicks();
            }
        }
    }
    // Empty means no zone was given, which makes the result local. It differs from an offset of 0,
    // which makes it UTC.
    std::optional<int64_t> offsetTicks;
    if (s.Accept('Z')) {
        offsetTicks = 0;
    } else if (s.Peek() == '+' || s.Peek() == '-') {
        const int64_t sign = s.Accept('-') ? -1 : (s.Accept('+'), 1);
        const auto oh = s.Number(2, 2);
        // The colon may be missing, so "+0200" reads like "+02:00".
        s.Accept(':');
        const auto om = s.Number(2, 2);
        if (!oh || !om || *oh > 23 || *om > 59) return std::nullopt;
        offsetTicks = sign * (*oh * TICKS_PER_HOUR + *om * TICKS_PER_MINUTE);
    }
    if (!s.AtEnd()) return std::nullopt;
    auto result =
        FromParts(*year, *month, *day, hour, minute, second, 0, offsetTicks ? DateTimeKind::Utc : DateTimeKind::Local);
    if (!result) return std::nullopt;
    // The fraction is added here because FromParts takes only milliseconds. The offset is
    // subtracted to reach UTC: 09:00 at +02:00 becomes 07:00. The constructor clamps a result
    // pushed past either end of the range.
    return DateTime(result->m_ticks + fraction - offsetTicks.value_or(0), result->m_kind);
}

} // namespace Engine
