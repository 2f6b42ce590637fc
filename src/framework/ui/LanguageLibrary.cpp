/*
 * Holds the loaded languages and the code of the current one, and answers term lookups from it.
 * LoadFolder or AddLanguage fill the list, then Start picks a language from the save, the device
 * locale or the fallback; SetCurrentLanguageCode switches later, stores the choice and calls
 * LocaliseAll. AddLanguage keeps the list unique by code, ignoring case. The current language is
 * kept as a code, not a pointer, so it outlasts a reload that replaces or moves the entries. Start
 * has to follow the loading, since it can only match languages already in the list.
 */
#include "framework/ui/LanguageLibrary.h"

#include "engine/base/Strings.h"
#include "engine/base/Utf.h"
#include "engine/canvas/UIFonts.h"
#include "engine/records/JsonValue.h"
#include "engine/resources/Resources.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unordered_map>
#include <utility>

namespace Tarn {

namespace {

// Copies an object of texts into `out`; a null value counts as an empty table. On a wrong type it
// returns false with the path in `error`, such as terms/KEY, and `out` keeps the entries read
// before, so the caller drops the whole language.
bool ReadStringTable(const Engine::JsonValue& object, std::string_view field,
                     std::map<std::string, std::string, std::less<>>& out, std::string& error) {
    if (object.IsNull()) return true;
    if (!object.IsObject()) {
        error = std::string(field) + ": expected an object of texts";
        return false;
    }
    for (size_t i = 0; i < object.Size(); ++i) {
        const Engine::JsonValue& value = object[i];
        if (!value.IsString()) {
            error = std::string(field) + "/" + std::string(object.NameAt(i)) + ": expected a text";
            return false;
        }
        out[std::string(object.NameAt(i))] = value.AsString();
    }
    return true;
}

} // namespace

LanguageLibrary& LanguageLibrary::Shared() {
    static LanguageLibrary s_library;
    return s_library;
}

// Returns a language only when the whole document passes; otherwise nothing comes back and `error`
// starts with `source`. Flags and tables may be null, but name and code must be texts that are not
// empty.
std::optional<LanguageLibrary::Language> LanguageLibrary::ParseLanguage(std::string_view text, std::string_view source,
                                                                        std::string& error) {
    std::string parseError;
    std::optional<Engine::JsonValue> doc = Engine::JsonValue::Parse(text, &parseError);
    auto fail = [&](const std::string& why) {
        error = std::string(source) + ": " + why;
        return std::nullopt;
    };
    if (!doc) return fail(parseError);
    if (!doc->IsObject()) return fail("expected an object");
    static constexpr std::string_view KNOWN[] = {"name", "code", "rightToLeft", "enabled", "terms", "meta"};
    for (size_t i = 0; i < doc->Size(); ++i) {
        std::string_view member = doc->NameAt(i);
        // Members that start with two slashes serve as notes; any other unknown name fails the
        // file, so a misspelt field does not go unnoticed.
        if (member.starts_with("//")) continue;
        if (std::find(std::begin(KNOWN), std::end(KNOWN), member) == std::end(KNOWN))
            return fail(std::string(member) + ": unknown field");
    }
    Language language;
    const Engine::JsonValue& name = (*doc)["name"];
    const Engine::JsonValue& code = (*doc)["code"];
    if (!name.IsString() || name.AsString().empty()) return fail("name: expected a text");
    if (!code.IsString() || code.AsString().empty()) return fail("code: expected a text");
    language.name = name.AsString();
    language.code = code.AsString();
    for (auto [field, flag] : {std::pair{"rightToLeft", &language.rightToLeft}, {"enabled", &language.enabled}}) {
        const Engine::JsonValue& value = (*doc)[field];
        if (value.IsNull()) continue;
        if (!value.IsBool()) return fail(std::string(field) + ": expected true or false");
        *flag = value.AsBool();
    }
    std::string why;
    if (!ReadStringTable((*doc)["terms"], "terms", language.terms, why)) return fail(why);
    if (!ReadStringTable((*doc)["meta"], "meta", language.meta, why)) return fail(why);
    return language;
}

std::string LanguageLibrary::DeviceLocale() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // The first variable with a value decides, even when it sanitises to nothing: LC_ALL=C
        // gives an empty locale without a look at LANG.
        if (value && *value) return SanitiseLocale(value);
    }
    return {};
}

// Gives en_GB for en_GB.UTF-8. An empty result means no usable locale, which FindForLocale matches
// to nothing; a region in digits, as in es_419, ends up there too.
std::string LanguageLibrary::SanitiseLocale(std::string_view raw) {
    // "en_GB.UTF-8" and "de_DE@euro" carry an encoding and a variant that are no part of the locale.
    std::string_view locale = raw.substr(0, raw.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    // The locale ends up in resource paths (street names by locale), so nothing but letters and separators.
    for (char c : locale)
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '_' && c != '-') return {};
    return std::string(locale);
}

// One bad file does not stop the load: it is logged and skipped, the rest are still added, and the
// result is false.
bool LanguageLibrary::LoadFolder(std::string_view resourceFolder) {
    m_folder = std::string(resourceFolder);
    Engine::Resources& resources = Engine::Resources::Shared();
    std::vector<Language> loaded;
    bool ok = true;
    for (const std::string& path : resources.List(resourceFolder)) {
        std::optional<std::string> text = resources.LoadText(path);
        std::string error;
        std::optional<Language> language = text ? ParseLanguage(*text, path + ".json", error) : std::nullopt;
        if (!language) {
            Logging::LogError(error.empty() ? path + ".json: unreadable" : error);
            ok = false;
            continue;
        }
        // Looks only among the files of this load, where the first file keeps the code; comparing
        // with m_languages would refuse a reload.
        auto same = std::find_if(loaded.begin(), loaded.end(),
                                 [&](const Language& l) { return Engine::EqualsIgnoreCase(l.code, language->code); });
        if (same != loaded.end()) {
            Logging::LogError(path + ".json: code: '" + language->code + "' is already the code of " + same->name);
            ok = false;
            continue;
        }
        loaded.push_back(std::move(*language));
    }
    // Languages added by code stay; a file read again replaces its language.
    for (Language& language : loaded)
        AddLanguage(std::move(language));
    return ok;
}

void LanguageLibrary::AddLanguage(Language language) {
    // Replaces in place, so the order of the list stays. Pointers from the Find methods must not
    // be held across this call, since push_back may move the entries.
    for (Language& existing : m_languages)
        if (Engine::EqualsIgnoreCase(existing.code, language.code)) {
            existing = std::move(language);
            return;
        }
    m_languages.push_back(std::move(language));
}

void LanguageLibrary::Clear() {
    m_languages.clear();
    m_current = FALLBACK_CODE;
}

void LanguageLibrary::Start(std::string_view deviceLocale) {
    const Language* start = nullptr;
    if (GameSave* save = GameTarn::Save()) {
        std::string stored(Engine::Trim(save->GetStringValue(STORED_LANGUAGE_KEY)));
        if (!stored.empty()) {
            start = FindByName(stored);
            if (!start) Logging::LogWarning("Stored language " + stored + " is not known; following the device");
        }
    }
    if (!start) start = FindForLocale(deviceLocale);
    if (!start) start = FindByCode(FALLBACK_CODE);
    m_current = start ? start->code : FALLBACK_CODE;
    PrepareGlyphs();
}

void LanguageLibrary::SetCurrentLanguageCode(std::string_view code) {
    const Language* language = FindByCode(code);
    if (!language) {
        Logging::LogWarning("Language " + std::string(code) + " is not known; staying in " + m_current);
        return;
    }
    // Has to precede PrepareGlyphs, which reads m_current; the copy also takes the library's
    // spelling of the code.
    m_current = language->code;
    // Start looks the choice up by name, so the name is stored and not the code.
    if (GameSave* save = GameTarn::Save()) save->SetStringValue(STORED_LANGUAGE_KEY, language->name);
    PrepareGlyphs();
    LocaliseAll();
}

void LanguageLibrary::PrepareGlyphs() const {
    // Ideographs take the language's own face before any glyph of it is rendered ahead.
    Engine::UIFonts::Shared().SetLanguage(m_current);
    const Language* language = Current();
    if (!language) return;
    std::unordered_map<char32_t, int> uses;
    for (const auto& [term, text] : language->terms)
        for (char32_t c : Engine::Utf8ToUtf32(text))
            if (c > U' ') ++uses[c];
    std::vector<std::pair<char32_t, int>> ranked(uses.begin(), uses.end());
    // The map has no fixed order, so equal counts are ordered by code point; the most used
    // characters come first and the result does not depend on hashing.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    std::u32string characters;
    for (const auto& [c, count] : ranked)
        characters += c;
    Engine::UIFonts::Shared().PrepareGlyphs(characters);
}

bool LanguageLibrary::IsRightToLeft() const {
    const Language* language = Current();
    return language && language->rightToLeft;
}

// Disabled languages are left out here, but the Find methods still return them, so a stored or
// device language may be a disabled one.
std::vector<std::string> LanguageLibrary::EnabledLanguageCodes() const {
    std::vector<std::string> codes;
    for (const Language& language : m_languages)
        if (language.enabled) codes.push_back(language.code);
    return codes;
}

const LanguageLibrary::Language* LanguageLibrary::FindByCode(std::string_view code) const {
    for (const Language& language : m_languages)
        if (Engine::EqualsIgnoreCase(language.code, code)) return &language;
    return nullptr;
}

const LanguageLibrary::Language* LanguageLibrary::FindByName(std::string_view name) const {
    for (const Language& language : m_languages)
        if (language.name == name) return &language;
    return nullptr;
}

const LanguageLibrary::Language* LanguageLibrary::FindForLocale(std::string_view locale) const {
    if (locale.empty()) return nullptr;
    std::string region(locale);
    std::replace(region.begin(), region.end(), '_', '-');
    // de_DE is tried as de-DE and then as de. Codes are compared whole, so de does not find a
    // language whose code is de-AT.
    if (const Language* exact = FindByCode(region)) return exact;
    std::string_view base = std::string_view(region).substr(0, region.find('-'));
    // Hong Kong, Macau and the traditional script read traditional characters: they take Taiwan's Chinese
    // before the simplified one the bare language code would give.
    if (Engine::EqualsIgnoreCase(base, "zh")) {
        // zh_HK gets here only when no zh-HK is loaded; if the traditional Chinese code is not
        // loaded either, the bare zh below decides.
        for (const std::string& part : Engine::Split(region, '-'))
            for (std::string_view traditional : {"HK", "MO", "Hant"})
                if (Engine::EqualsIgnoreCase(part, traditional))
                    if (const Language* taiwan = FindByCode(TRADITIONAL_CHINESE_CODE)) return taiwan;
    }
    return FindByCode(base);
}

std::optional<std::string> LanguageLibrary::GetTranslation(std::string_view term, bool applyRtlFix) const {
    const Language* language = Current();
    if (!language) return std::nullopt;
    auto it = language->terms.find(term);
    if (it == language->terms.end()) return std::nullopt;
    if (applyRtlFix && language->rightToLeft) return FixRightToLeft(it->second);
    return it->second;
}

// No value means there is no current language or it lacks the term; a known term without meta
// gives an empty string.
std::optional<std::string> LanguageLibrary::GetMeta(std::string_view term) const {
    const Language* language = Current();
    if (!language || !language->terms.contains(term)) return std::nullopt;
    auto it = language->meta.find(term);
    return it == language->meta.end() ? std::string() : it->second;
}

// Turns each line round by code point but leaves numbers readable: walking back through "AB 12.5"
// finds the run 12.5, copies it forwards, then adds the space, B and A, giving "12.5 BA".
std::string LanguageLibrary::FixRightToLeft(std::string_view text) {
    std::string out;
    for (const std::string& line : Engine::Split(text, '\n')) {
        std::u32string chars = Engine::Utf8ToUtf32(line);
        std::u32string turned;
        size_t i = chars.size();
        while (i > 0) {
            size_t end = i;
            auto isDigit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
            // A run opens only at a digit, so a full stop that ends a sentence turns on its own:
            // "12." becomes ".12".
            if (isDigit(chars[i - 1])) {
                while (i > 0 && (isDigit(chars[i - 1]) || chars[i - 1] == U'.' || chars[i - 1] == U','))
                    --i;
                turned.append(chars.begin() + static_cast<std::ptrdiff_t>(i),
                              chars.begin() + static_cast<std::ptrdiff_t>(end));
            } else {
                turned.push_back(chars[--i]);
            }
        }
        out += Engine::Utf32ToUtf8(turned);
        out += '\n';
    }
    // Each line added a newline; the last one is not part of the text.
    if (!out.empty()) out.pop_back();
    return out;
}

} // namespace Tarn
