/*
 * Looks terms up in the shared LanguageLibrary and fills in insertions, with a fallback at both
 * steps: a missing translation gives the term, a failed format the unfilled text.
 * InitLanguageState settles the shared language first and only then has the texts on screen
 * localised, so they are not drawn in the previous one.
 */
#include "framework/ui/LocalisationFacade.h"

#include "engine/base/Strings.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/toolkit/ExtensionsStringBuilder.h"

namespace Tarn {

std::string LocalisationFacadeBase::ReplaceNewLineInString(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '^') c = '\n';
    return out;
}

std::string LocalisationFacadeBase::GetString(std::string_view term, bool ignoreRtlFix) {
    std::optional<std::string> translation = LanguageLibrary::Shared().GetTranslation(term, !ignoreRtlFix);
    return translation ? *translation : std::string(term);
}

std::string LocalisationFacadeBase::Localise(std::string_view term, bool ignoreRtlFix) {
    if (term.empty()) return {};
    return GetString(term, ignoreRtlFix);
}

std::string LocalisationFacadeBase::LocaliseWithInsertionsArgs(std::string_view term,
                                                               std::span<const Engine::FormatArg> args) {
    // Fetched without the right-to-left fix: turning the line first could break up markers such as
    // "{0}" before the formatter reads them. The filled text is returned unturned.
    return SafeFormat(GetString(term, true), args);
}

std::string LocalisationFacadeBase::SafeFormat(std::string_view format, std::span<const Engine::FormatArg> args) {
    Engine::FormatResult result = Engine::FormatCompositeArgs(format, args);
    if (result) return result.text;
    Logging::LogError("String SafeFormat Error: " + result.error);
    return std::string(format);
}

std::string LocalisationFacadeBase::InitLanguageState(bool checkForUpdates) {
    LanguageLibrary& library = LanguageLibrary::Shared();
    if (checkForUpdates) library.CheckForUpdates();
    if (GameSave* save = GameTarn::Save()) {
        std::string stored = save->GetStringValue(LanguageLibrary::STORED_LANGUAGE_KEY);
        // Start looks the stored choice up by language name, so the old name has to be replaced
        // before Start runs. Without a save this step is skipped.
        if (Engine::Trim(stored) == LEGACY_SIMPLIFIED_CHINESE)
            save->SetStringValue(LanguageLibrary::STORED_LANGUAGE_KEY, SIMPLIFIED_CHINESE);
    }
    // Timer units ("Tarn/MINUTES" ...) are formatted below this layer; they localise through us.
    ExtensionsStringBuilder::SetLocaliser([](const std::string& key, int insertion) {
        // The number becomes insertion "{0}": a translation "{0}m" with 5 gives "5m".
        const Engine::FormatArg args[] = {Engine::FormatArg(insertion)};
        return LocaliseWithInsertionsArgs(key, args);
    });
    std::string locale = LanguageLibrary::DeviceLocale();
    library.Start(locale);
    library.LocaliseAll();
    Logging::LogAlways("Device locale: " + (locale.empty() ? std::string("none") : locale));
    return locale;
}

} // namespace Tarn
