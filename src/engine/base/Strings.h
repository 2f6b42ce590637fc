#pragma once
/// Everyday text helpers on UTF-8. Case rules cover Latin (ASCII, Latin-1, Latin Extended-A), Greek and
/// Cyrillic letters, one code point to one code point; other scripts have no case and pass through unchanged.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

char32_t ToLowerChar(char32_t c);
char32_t ToUpperChar(char32_t c);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Capitalises the first letter of each word and lowers the rest, except that a word written entirely in
/// capitals is kept as an acronym: "the OLD mill road" becomes "The OLD Mill Road". Words are split at anything
/// that is not a letter, a digit or an apostrophe.
std::string ToTitleCase(std::string_view text);

/// Compares by lowered code points: negative, zero or positive as a sorts before, with or after b.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Without leading and trailing spaces, tabs, line breaks and no-break spaces.
std::string_view Trim(std::string_view text);

/// The pieces between separators, empty pieces included ("a,,b" gives three); an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
/// Splits at a separator of any length; an empty separator gives the whole text as one piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

} // namespace Engine
