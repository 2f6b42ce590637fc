#pragma once
/// Operations on text: prefixes and endings, case, Base64, the "{0}" insertion of every localised text
/// (SafeFormat, which never fails towards its caller), appending numbers without making text, and
/// countdown formats for timers.

#include "engine/base/Format.h"
#include "engine/time/TimeSpan.h"

#include <functional>
#include <string>
#include <string_view>

namespace Tarn {

class ExtensionsStringBuilder {
public:
    enum class TimerComponent { SPLITS = 0, SECONDS = 1, MINS = 2, HOURS = 3, DAYS = 4 };
    static constexpr char CHAR_SPACE = ' ';
    static constexpr char CHAR_COLON = ':';
    static constexpr char CHAR_ZERO = '0';
    static constexpr char CHAR_POINT = '.';

    /// How a key with one insertion becomes the player's text; the localisation sets it.
    using Localiser = std::function<std::string(const std::string& key, int insertion)>;
    static void SetLocaliser(Localiser localiser);

    static bool IsNullOrEmpty(const char* me) { return !me || !*me; }
    static bool IsNullOrEmpty(std::string_view me) { return me.empty(); }
    static bool NotNullOrEmpty(std::string_view me) { return !me.empty(); }
    static bool ComparePrefix(std::string_view me, std::string_view prefix) {
        return me.substr(0, prefix.size()) == prefix;
    }
    static bool ComparePostfix(std::string_view me, std::string_view postfix) {
        return postfix.size() <= me.size() && me.substr(me.size() - postfix.size()) == postfix;
    }
    static bool CompareCaseInsensitive(std::string_view me, std::string_view other);
    static std::string ToTitleCase(std::string_view me);
    /// The first letter raised, the rest unchanged.
    static std::string ToFirstLetterUppercase(std::string_view me);
    /// By characters, not bytes.
    static std::string Reverse(std::string_view text);
    static std::string ToBase64(std::string_view plainText);

    /// "{0}"-style composite formatting; on any failure logs "String SafeFormat Error: " with the cause
    /// and gives the format unchanged. A missing format gives empty text.
    template <class... A>
    static std::string SafeFormat(const char* format, const A&... args) {
        if (!format) return {};
        return SafeFormatResult(format, Engine::FormatComposite(format, args...));
    }
    template <class... A>
    static std::string SafeFormat(const std::string& format, const A&... args) {
        return SafeFormatResult(format, Engine::FormatComposite(format, args...));
    }

    static void Clear(std::string& builder) { builder.clear(); }
    /// "0" for zero and below.
    static void AppendPositiveInt(std::string& builder, int num);
    /// Nothing for 0.
    static void AppendIntRecursive(std::string& builder, int num);
    /// 01:02:03.45 for 1 h 2 min 3.456 s from SPLITS to HOURS.
    static void FormatTimer(std::string& str, Engine::TimeSpan span, TimerComponent minComponent,
                            TimerComponent maxComponent);
    /// 2d 3h 4m 5s with tags on; without, parts end with ':'.
    static void FormatTimer(std::string& str, Engine::TimeSpan span, TimerComponent minComponent,
                            int numberOfComponents, const std::string& dayTag, const std::string& hourTag,
                            const std::string& minTag, const std::string& secTag, bool appendHourMinuteTags);
    /// The largest unit that counts at least one, as "Tarn/DAY(S)", "Tarn/HOUR(S)" ... with the count.
    static void FormatTimerSingleUnit(std::string& str, Engine::TimeSpan span, TimerComponent minTimerComponent,
                                      TimerComponent maxTimerComponent);

private:
    static std::string SafeFormatResult(std::string_view format, const Engine::FormatResult& result);
};

} // namespace Tarn
