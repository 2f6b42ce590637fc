#pragma once
/// What both localisation facades offer, over the one language state of the LanguageLibrary: the
/// framework's own texts go through Localisation, the game's screens through StringTable. Neither
/// keeps a language of its own, so a language set through either is what both read; each keeps its
/// own language-set event and its own copy of the device locale.
///
/// A term without a translation comes back as the term itself. Insertions are "{0}", "{1}" ...;
/// a bad format is logged as "String SafeFormat Error: ..." and gives the unfilled translation.

#include "engine/base/Format.h"
#include "engine/scene/Event.h"
#include "framework/ui/LanguageLibrary.h"
#include "framework/ui/LocalisationMiniTable.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarn {

class LocalisationFacadeBase {
public:
    /// The one small table type both facades offer.
    using MiniTable = LocalisationMiniTable;

    /// "^" marks a line break in server texts and long messages.
    static std::string ReplaceNewLineInString(std::string_view text);
    static std::string GetString(std::string_view term, bool ignoreRtlFix = false);
    static std::string Localise(std::string_view term, bool ignoreRtlFix = false);
    static std::string LocaliseWithInsertionsArgs(std::string_view term, std::span<const Engine::FormatArg> args);
    /// Composite formatting that never fails towards its caller.
    static std::string SafeFormat(std::string_view format, std::span<const Engine::FormatArg> args);
    static std::string GetLanguageCode() { return LanguageLibrary::Shared().CurrentLanguageCode(); }
    static std::vector<std::string> GetAllLanguageCodes() { return LanguageLibrary::Shared().EnabledLanguageCodes(); }

    static constexpr const char* LEGACY_SIMPLIFIED_CHINESE = "Chinese(Simplified)";
    static constexpr const char* SIMPLIFIED_CHINESE = "Chinese";

protected:
    /// The shared part of Init; answers the device locale (empty when there is none).
    static std::string InitLanguageState(bool checkForUpdates);
};

template <class Self>
class LocalisationFacade : public LocalisationFacadeBase {
public:
    template <class... A>
    static std::string LocaliseWithInsertions(std::string_view term, const A&... args) {
        if constexpr (sizeof...(A) == 0) {
            return LocaliseWithInsertionsArgs(term, {});
        } else {
            const Engine::FormatArg list[] = {Engine::FormatArg(args)...};
            return LocaliseWithInsertionsArgs(term, list);
        }
    }

    static void SetLanguage(std::string_view languageCode) {
        LanguageLibrary::Shared().SetCurrentLanguageCode(languageCode);
        std::string code = GetLanguageCode();
        OnSetLanguage().Invoke(code);
    }

    /// Language and region as "en_GB", captured by Init.
    static const std::string& SystemLocale() { return s_systemLocale; }
    static Engine::Event<const std::string&>& OnSetLanguage() {
        static Engine::Event<const std::string&> s_onSetLanguage;
        return s_onSetLanguage;
    }

protected:
    static void InitFacade(bool checkForUpdates, std::string_view localeWhenMissing) {
        std::string locale = InitLanguageState(checkForUpdates);
        std::string code = GetLanguageCode();
        OnSetLanguage().Invoke(code);
        s_systemLocale = locale.empty() ? std::string(localeWhenMissing) : locale;
    }

    static inline std::string s_systemLocale;
};

} // namespace Tarn
