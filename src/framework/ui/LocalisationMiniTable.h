#pragma once
/// A small table of texts carried in code instead of in the language files: a row of language codes
/// and, below it, one row a key with its text in each of those languages. Keys match exactly, codes
/// without regard to case.

#include "framework/ui/LanguageLibrary.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarn {

class LocalisationMiniTable {
public:
    using Row = std::vector<std::string>;
    /// The column of the key in every row of `strings`; the same column of `codes` names nothing.
    static constexpr size_t KEY_COLUMN = 0;

    /// The text of the key in that language; nothing without such a row or such a language column.
    std::optional<std::string> GetTranslation(std::string_view languageCode, std::string_view key) const;
    /// The text in the language spoken now, or "[MISSING: " + key + "]".
    std::string GetTranslation(std::string_view key) const;
    bool HasTranslation(std::string_view key, std::string_view languageCode) const;
    /// The key's row exists and holds a text in every language of the table.
    bool HasAllTranslations(std::string_view key) const;
    /// The table as languages of the library: one for each of its codes that the library knows (with that
    /// language's name and direction), each holding every key that has a text in it.
    std::vector<LanguageLibrary::Language> CreateLanguageSource() const;

    Row codes;
    std::vector<Row> strings;

private:
    const Row* FindRow(std::string_view key) const;
    std::optional<size_t> FindColumn(std::string_view languageCode) const;
};

} // namespace Tarn
