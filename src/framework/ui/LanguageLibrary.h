#pragma once
/// Every language the game speaks, and the one it speaks now. Each language is a text file under the
/// resource folder "Languages" (content/text/Languages/en.json):
///
///     {"name": "English", "code": "en", "terms": {"Tarn/OK": "OK", "GAME/COINS": "{0} coins"},
///      "meta": {"GAME/COINS": "the coin counter"}}
///
/// with "rightToLeft" and "enabled" (default true) as optional flags. Codes compare without case.
/// The player's choice is stored as the language's name under STORED_LANGUAGE_KEY; until there is one
/// the language follows the device's locale, and English stands in when the locale has no match.
/// Texts on screen that follow the language subscribe to OnLocalise. Main thread only.

#include "engine/scene/Event.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarn {

class LanguageLibrary {
public:
    static constexpr const char* FOLDER = "Languages";
    static constexpr const char* STORED_LANGUAGE_KEY = "LANGUAGE";
    static constexpr const char* FALLBACK_CODE = "en";
    static constexpr const char* TRADITIONAL_CHINESE_CODE = "zh-TW";

    struct Language {
        std::string name;
        std::string code;
        bool rightToLeft = false;
        bool enabled = true;
        std::map<std::string, std::string, std::less<>> terms;
        std::map<std::string, std::string, std::less<>> meta;
    };

    static LanguageLibrary& Shared();

    /// Reads every language file under the folder (all roots); a file's language replaces a loaded one
    /// of the same code. Each faulty
    /// file is logged naming the file and skipped; returns false when there was any.
    bool LoadFolder(std::string_view resourceFolder = FOLDER);
    /// Reads the folder again (the language files may have changed since start).
    void CheckForUpdates() { LoadFolder(m_folder); }
    /// Reads one language file's text; `source` names it in error lines.
    static std::optional<Language> ParseLanguage(std::string_view text, std::string_view source, std::string& error);
    void AddLanguage(Language language);
    void Clear();

    /// Picks the language to start in: the stored choice, else the device locale's, else English.
    void Start(std::string_view deviceLocale);
    const std::string& CurrentLanguageCode() const { return m_current; }
    /// Switches language (an unknown code is logged and changes nothing), stores the choice by name
    /// and re-localises every text on screen.
    void SetCurrentLanguageCode(std::string_view code);
    bool IsRightToLeft() const;
    /// Codes of the enabled languages, in load order.
    std::vector<std::string> EnabledLanguageCodes() const;
    const Language* FindByCode(std::string_view code) const;
    const Language* FindByName(std::string_view name) const;
    /// The language of a locale such as "pt_BR" or "zh-TW": the exact region first, then the language; Chinese
    /// of Hong Kong, Macau or the traditional script takes traditional Chinese when there is one.
    const Language* FindForLocale(std::string_view locale) const;

    /// The current language's translation, with the right-to-left fix when asked and it applies.
    std::optional<std::string> GetTranslation(std::string_view term, bool applyRtlFix) const;
    std::optional<std::string> GetMeta(std::string_view term) const;

    /// Tells every text that follows the language to localise now.
    void LocaliseAll() { m_onLocalise.Invoke(); }
    Engine::Event<>& OnLocalise() { return m_onLocalise; }

    /// The device's locale as language and region ("en_GB"), from the environment; empty when unset or
    /// when it holds anything but letters, "_" and "-".
    static std::string DeviceLocale();
    static std::string SanitiseLocale(std::string_view raw);

    /// Text in a right-to-left language, turned to display order line by line; digit runs keep their
    /// order so numbers read as written.
    static std::string FixRightToLeft(std::string_view text);

private:
    const Language* Current() const { return FindByCode(m_current); }
    /// Has the glyphs of the current language's texts rendered ahead, the most used characters first.
    void PrepareGlyphs() const;

    std::vector<Language> m_languages;
    std::string m_current = FALLBACK_CODE;
    std::string m_folder = FOLDER;
    Engine::Event<> m_onLocalise;
};

} // namespace Tarn
