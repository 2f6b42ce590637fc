/*
 * Answers lookups by crossing a key's row with a language's column, both found by linear search.
 * The two public tables are filled directly and nothing forces them to agree in width, so cells
 * are read through Cell, which turns a short row into a missing text. CreateLanguageSource goes
 * the other way and regroups the columns as library languages.
 */
#include "framework/ui/LocalisationMiniTable.h"

#include <algorithm>
#include <cctype>

namespace Tarn {

namespace {

// Sizes are compared first because std::equal would otherwise read past the end of a shorter b.
// The characters are taken as unsigned char since std::tolower is undefined for negative values.
bool SameCode(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

const std::string* Cell(const LocalisationMiniTable::Row& row, size_t column) {
    return column < row.size() ? &row[column] : nullptr;
}

} // namespace

// With duplicate keys the first row wins.
const LocalisationMiniTable::Row* LocalisationMiniTable::FindRow(std::string_view key) const {
    for (const Row& row : strings)
        if (const std::string* cell = Cell(row, KEY_COLUMN); cell && *cell == key) return &row;
    return nullptr;
}

// The search starts after the key column, so a code standing above the keys is not matched.
std::optional<size_t> LocalisationMiniTable::FindColumn(std::string_view languageCode) const {
    for (size_t column = KEY_COLUMN + 1; column < codes.size(); ++column)
        if (SameCode(codes[column], languageCode)) return column;
    return std::nullopt;
}

std::optional<std::string> LocalisationMiniTable::GetTranslation(std::string_view languageCode,
                                                                 std::string_view key) const {
    const Row* row = FindRow(key);
    const std::optional<size_t> column = FindColumn(languageCode);
    if (!row || !column) return std::nullopt;
    const std::string* text = Cell(*row, *column);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::string LocalisationMiniTable::GetTranslation(std::string_view key) const {
    std::optional<std::string> text = GetTranslation(LanguageLibrary::Shared().CurrentLanguageCode(), key);
    // Only a missing row, column or cell gives the marker; a cell that is present but empty comes
    // back as an empty text.
    return text ? *text : "[MISSING: " + std::string(key) + "]";
}

bool LocalisationMiniTable::HasTranslation(std::string_view key, std::string_view languageCode) const {
    std::optional<std::string> text = GetTranslation(languageCode, key);
    return text && !text->empty();
}

bool LocalisationMiniTable::HasAllTranslations(std::string_view key) const {
    const Row* row = FindRow(key);
    if (!row) return false;
    // Walks the codes, not the row, so a row that is too short fails: with codes {"", "en", "fr"},
    // the row {"OK", "Okay"} has no cell in column 2 and gives false.
    for (size_t column = KEY_COLUMN + 1; column < codes.size(); ++column) {
        const std::string* text = Cell(*row, column);
        if (!text || text->empty()) return false;
    }
    return true;
}

std::vector<LanguageLibrary::Language> LocalisationMiniTable::CreateLanguageSource() const {
    std::vector<LanguageLibrary::Language> languages;
    for (size_t column = KEY_COLUMN + 1; column < codes.size(); ++column) {
        const LanguageLibrary::Language* known = LanguageLibrary::Shared().FindByCode(codes[column]);
        // A code the library does not know has no name or direction to copy, so its column is left
        // out.
        if (!known) continue;
        LanguageLibrary::Language language;
        language.name = known->name;
        language.code = known->code;
        language.rightToLeft = known->rightToLeft;
        // emplace keeps the entry already there, so for a duplicate key the first row with a text
        // in this column counts.
        for (const Row& row : strings) {
            const std::string* key = Cell(row, KEY_COLUMN);
            const std::string* text = Cell(row, column);
            if (key && text && !text->empty()) language.terms.emplace(*key, *text);
        }
        languages.push_back(std::move(language));
    }
    return languages;
}

} // namespace Tarn
