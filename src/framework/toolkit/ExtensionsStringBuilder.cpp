/*
 * Builds text: case changes, reversal, Base64, digits appended to an existing string, and time
 * spans in three layouts. The time formatters clear the string they are given before writing. The
 * single-unit one takes its wording from the localiser, so SetLocaliser must have run first;
 * without one it logs an error and leaves the string empty.
 */
#include "framework/toolkit/ExtensionsStringBuilder.h"

#include "engine/base/Base64.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf.h"
#include "framework/core/Logging.h"

#include <fmt/format.h>

#include <cmath>

namespace Tarn {

namespace {
// A function-local static is built on the first call, so a localiser can be installed even during
// static initialisation.
ExtensionsStringBuilder::Localiser& TheLocaliser() {
    static ExtensionsStringBuilder::Localiser s_localiser;
    return s_localiser;
}

// Relies on the numeric order of the TimerComponent values. Both ends count, and nothing is in
// range when lo lies above hi.
bool InRange(ExtensionsStringBuilder::TimerComponent c, ExtensionsStringBuilder::TimerComponent lo,
             ExtensionsStringBuilder::TimerComponent hi) {
    return static_cast<int>(c) >= static_cast<int>(lo) && static_cast<int>(c) <= static_cast<int>(hi);
}

// Pads but never cuts: 7 gives 07 and 123 stays 123. It expects v to be 0 or more.
void AppendTwoDigits(std::string& s, int64_t v) {
    if (v < 10) s += '0';
    s += std::to_string(v);
}
} // namespace

void ExtensionsStringBuilder::SetLocaliser(Localiser localiser) {
    TheLocaliser() = std::move(localiser);
}

bool ExtensionsStringBuilder::CompareCaseInsensitive(std::string_view me, std::string_view other) {
    return Engine::EqualsIgnoreCase(me, other);
}

std::string ExtensionsStringBuilder::ToTitleCase(std::string_view me) {
    if (me.empty()) return {};
    return Engine::ToTitleCase(Engine::ToLower(me));
}

std::string ExtensionsStringBuilder::ToFirstLetterUppercase(std::string_view me) {
    if (me.empty()) return {};
    // Works on code points so that a first letter of several bytes is changed whole. The check for
    // empty text above makes chars[0] valid.
    std::u32string chars = Engine::Utf8ToUtf32(me);
    chars[0] = Engine::ToUpperChar(chars[0]);
    return Engine::Utf32ToUtf8(chars);
}

std::string ExtensionsStringBuilder::Reverse(std::string_view text) {
    std::u32string chars = Engine::Utf8ToUtf32(text);
    // Reversing the bytes instead would break up characters of more than one byte.
    return Engine::Utf32ToUtf8(std::u32string(chars.rbegin(), chars.rend()));
}

std::string ExtensionsStringBuilder::ToBase64(std::string_view plainText) {
    return Engine::Base64Encode(plainText);
}

// On failure the unformatted pattern is returned, so the caller still has text to show.
std::string ExtensionsStringBuilder::SafeFormatResult(std::string_view format, const Engine::FormatResult& result) {
    if (result) return result.text;
    Logging::LogError("String SafeFormat Error: " + result.error);
    return std::string(format);
}

void ExtensionsStringBuilder::AppendPositiveInt(std::string& builder, int num) {
    if (num <= 0) {
        builder += '0';
        return;
    }
    AppendIntRecursive(builder, num);
}

// Recurses before appending, so the leading digit is written first: 305 goes down through 30 and
// 3, then adds 3, 0 and 5. It writes nothing for 0, which is why AppendPositiveInt handles that
// itself.
void ExtensionsStringBuilder::AppendIntRecursive(std::string& builder, int num) {
    if (num <= 0) return;
    AppendIntRecursive(builder, num / 10);
    builder += static_cast<char>('0' + num % 10);
}

void ExtensionsStringBuilder::FormatTimer(std::string& str, Engine::TimeSpan span, TimerComponent minComponent,
                                          TimerComponent maxComponent) {
    str.clear();
    bool any = false;
    // Leaves out components outside the range and puts a colon only before one that follows
    // another: with minutes and seconds in range, 2 min 5 s gives 02:05.
    auto part = [&](TimerComponent c, int64_t value, bool twoDigits) {
        if (!InRange(c, minComponent, maxComponent)) return;
        if (any) str += CHAR_COLON;
        if (twoDigits)
            AppendTwoDigits(str, value);
        else
            str += std::to_string(value);
        any = true;
    };
    part(TimerComponent::DAYS, span.Days(), false);
    part(TimerComponent::HOURS, span.Hours(), true);
    part(TimerComponent::MINS, span.Minutes(), true);
    part(TimerComponent::SECONDS, span.Seconds(), true);
    if (InRange(TimerComponent::SPLITS, minComponent, maxComponent)) {
        // Splits are hundredths, so 450 ms gives 45. They follow seconds after a point, as in
        // 05.45, and any other component after a colon.
        if (any) str += InRange(TimerComponent::SECONDS, minComponent, maxComponent) ? CHAR_POINT : CHAR_COLON;
        AppendTwoDigits(str, span.Milliseconds() / 10);
    }
}

// Starts at the largest unit that is not zero and stops at minComponent or after
// numberOfComponents units. With tags h, m and s, 1 h 0 min 5 s gives "1h 0m 5s" for three
// components.
void ExtensionsStringBuilder::FormatTimer(std::string& str, Engine::TimeSpan span, TimerComponent minComponent,
                                          int numberOfComponents, const std::string& dayTag, const std::string& hourTag,
                                          const std::string& minTag, const std::string& secTag,
                                          bool appendHourMinuteTags) {
    str.clear();
    int d = span.Days(), h = span.Hours(), m = span.Minutes(), s = span.Seconds();
    auto write = [&](int value, const std::string& tag) {
        str += std::to_string(value);
        if (appendHourMinuteTags) {
            str += tag;
            str += CHAR_SPACE;
        } else {
            str += CHAR_COLON;
        }
    };
    int n = 0;
    if (d > 0) {
        write(d, dayTag);
        n = 1;
        if (numberOfComponents < 2) return;
    }
    if (minComponent == TimerComponent::DAYS) return;
    if (d > 0 || h > 0) {
        write(h, hourTag);
        if (++n >= numberOfComponents) return;
    }
    if (minComponent == TimerComponent::HOURS) return;
    if (h > 0 || m > 0) {
        write(m, minTag);
        // n does not yet include the minutes just written, hence n + 1.
        if (minComponent == TimerComponent::MINS || n + 1 >= numberOfComponents) return;
    } else if (minComponent == TimerComponent::MINS) {
        return;
    }
    // When hours, minutes and seconds are all zero and there are no days, the string stays empty.
    if (m > 0 || s > 0) {
        str += std::to_string(s);
        if (appendHourMinuteTags) str += secTag;
    }
}

// Goes from days down and writes the first unit in range whose total reaches 1: 90 minutes is
// 0.0625 days but 1.5 hours, so the count is 1 with "Tarn/HOUR".
void ExtensionsStringBuilder::FormatTimerSingleUnit(std::string& str, Engine::TimeSpan span,
                                                    TimerComponent minTimerComponent,
                                                    TimerComponent maxTimerComponent) {
    str.clear();
    struct Unit {
        TimerComponent component;
        double total;
        const char* one;
        const char* many;
    };
    const Unit units[] = {{TimerComponent::DAYS, span.TotalDays(), "Tarn/DAY", "Tarn/DAYS"},
                          {TimerComponent::HOURS, span.TotalHours(), "Tarn/HOUR", "Tarn/HOURS"},
                          {TimerComponent::MINS, span.TotalMinutes(), "Tarn/MINUTE", "Tarn/MINUTES"},
                          {TimerComponent::SECONDS, span.TotalSeconds(), "Tarn/SECOND", "Tarn/SECONDS"}};
    for (const Unit& unit : units) {
        if (!InRange(unit.component, minTimerComponent, maxTimerComponent)) continue;
        // Seconds are accepted even below 1, so a zero span still gives text when they are in
        // range.
        bool last = unit.component == TimerComponent::SECONDS;
        if (unit.total < 1.0 && !last) continue;
        int count = static_cast<int>(unit.total);
        // A count of 0 takes the singular key as well.
        std::string key = count < 2 ? unit.one : unit.many;
        if (TheLocaliser())
            str += TheLocaliser()(key, count);
        else
            Logging::LogError("FormatTimerSingleUnit: no localisation for " + key);
        return;
    }
}

} // namespace Tarn
