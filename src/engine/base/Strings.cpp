/*
 * Changes letter case, compares without regard to case, and trims and splits UTF-8 text. The case
 * functions unpack text to UTF-32 and pass each code point through ToLowerChar or ToUpperChar,
 * which both read CASE_BLOCKS, so a block added there serves both directions. Trim and Split work
 * on the bytes directly: Trim returns a view into the caller's text, while Split returns copies.
 */
#include "engine/base/Strings.h"

#include "engine/base/Utf.h"

namespace Engine {

namespace {

struct CaseBlock {
    char32_t upperFirst, upperLast; // the capitals; for alternating blocks the whole run of pairs
    // In an alternating block an even distance from upperFirst means a capital: 0x0139 is one
    // although its own number is odd.
    int32_t toLower;                // added to a capital to lower it; 1 with alternating pairs
    bool alternating;               // capital and small letter alternate (Ā ā Ă ă ...)
};

// Pairs of one capital to one small letter.
constexpr CaseBlock CASE_BLOCKS[] = {
    {U'A', U'Z', 32, false},     {0x00C0, 0x00D6, 32, false}, // À..Ö
    {0x00D8, 0x00DE, 32, false},                              // Ø..Þ
    {0x0100, 0x012F, 1, true},                                // Ā..į
    {0x0132, 0x0137, 1, true},                                // Ĳ..ķ
    {0x0139, 0x0148, 1, true},                                // Ĺ..ň
    {0x014A, 0x0177, 1, true},                                // Ŋ..ŷ
    {0x0179, 0x017E, 1, true},                                // Ź..ž
    {0x0391, 0x03A1, 32, false},                              // Α..Ρ
    {0x03A3, 0x03AB, 32, false},                              // Σ..Ϋ
    {0x0400, 0x040F, 80, false},                              // Ѐ..Џ
    {0x0410, 0x042F, 32, false},                              // А..Я
};
// These pairs fit no block: Ÿ lies far from ÿ, and two small sigmas share one capital.
constexpr char32_t CAPITAL_Y_DIAERESIS = 0x0178, SMALL_Y_DIAERESIS = 0x00FF;
constexpr char32_t FINAL_SIGMA = 0x03C2, SMALL_SIGMA = 0x03C3;

// A character whose lowered and raised forms differ is a letter with case. Beyond ASCII nearly
// everything else counts as part of a word too, so scripts without case are not cut up; the
// no-break space, the ideographic space and the punctuation from 0x2000 to 0x206F do separate,
// save the curly apostrophe 0x2019.
bool IsWordChar(char32_t c) {
    return ToLowerChar(c) != ToUpperChar(c) || (c >= U'0' && c <= U'9') || c == U'\'' || c == 0x2019 ||
           (c >= 0x80 && !(c == 0xA0 || c == 0x3000 || (c >= 0x2000 && c <= 0x206F)));
}

bool IsTrimmed(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

template <class Map>
std::string MapCodePoints(std::string_view text, Map map) {
    // Malformed bytes come back as U+FFFD, since the text goes through a full decode and encode.
    std::u32string u = Utf8ToUtf32(text);
    for (char32_t& c : u)
        c = map(c);
    return Utf32ToUtf8(u);
}

} // namespace

char32_t ToLowerChar(char32_t c) {
    if (c < 0x80) return (c >= U'A' && c <= U'Z') ? c + 32 : c;
    if (c == CAPITAL_Y_DIAERESIS) return SMALL_Y_DIAERESIS;
    for (const CaseBlock& b : CASE_BLOCKS) {
        if (c < b.upperFirst || c > b.upperLast) continue;
        // The range of an alternating block holds the small letters too, so those must be returned
        // as they are.
        if (b.alternating) return ((c - b.upperFirst) % 2 == 0) ? c + 1 : c;
        return c + b.toLower;
    }
    return c;
}

char32_t ToUpperChar(char32_t c) {
    if (c < 0x80) return (c >= U'a' && c <= U'z') ? c - 32 : c;
    if (c == SMALL_Y_DIAERESIS) return CAPITAL_Y_DIAERESIS;
    // Final sigma is turned into the ordinary one first, and the Greek block below then raises it
    // to Σ.
    if (c == FINAL_SIGMA) c = SMALL_SIGMA;
    for (const CaseBlock& b : CASE_BLOCKS) {
        if (b.alternating) {
            // The small letters sit at odd distances: 0x0101 is 1 past 0x0100 and becomes 0x0100.
            if (c > b.upperFirst && c <= b.upperLast && (c - b.upperFirst) % 2 == 1) return c - 1;
            continue;
        }
        if (c >= b.upperFirst + b.toLower && c <= b.upperLast + b.toLower) return c - b.toLower;
    }
    return c;
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, ToLowerChar);
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, ToUpperChar);
}

std::string ToTitleCase(std::string_view text) {
    std::u32string u = Utf8ToUtf32(text);
    size_t i = 0;
    while (i < u.size()) {
        if (!IsWordChar(u[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        // Stays false for a word without small letters, such as "OLD" or "42", which is then left
        // untouched.
        bool hasLower = false;
        while (end < u.size() && IsWordChar(u[end])) {
            if (ToUpperChar(u[end]) != u[end]) hasLower = true;
            ++end;
        }
        if (hasLower) {
            u[i] = ToUpperChar(u[i]);
            for (size_t k = i + 1; k < end; ++k)
                u[k] = ToLowerChar(u[k]);
        }
        i = end;
    }
    return Utf32ToUtf8(u);
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    std::u32string x = Utf8ToUtf32(a), y = Utf8ToUtf32(b);
    const size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        const char32_t p = ToLowerChar(x[i]), q = ToLowerChar(y[i]);
        if (p != q) return p < q ? -1 : 1;
    }
    // All shared positions matched, so the shorter text sorts first: "Ab" comes before "abc".
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return CompareIgnoreCase(a, b) == 0;
}

std::string_view Trim(std::string_view text) {
    // Matched as two bytes, because 0xA0 alone can also end another character, as in "à" (C3 A0).
    constexpr std::string_view NO_BREAK_SPACE = "\xC2\xA0";
    for (;;) {
        if (!text.empty() && IsTrimmed(text.front())) {
            text.remove_prefix(1);
        } else if (text.starts_with(NO_BREAK_SPACE)) {
            text.remove_prefix(NO_BREAK_SPACE.size());
        } else {
            break;
        }
    }
    for (;;) {
        if (!text.empty() && IsTrimmed(text.back())) {
            text.remove_suffix(1);
        } else if (text.ends_with(NO_BREAK_SPACE)) {
            text.remove_suffix(NO_BREAK_SPACE.size());
        } else {
            break;
        }
    }
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at start again and again, and the loop below would not
    // end.
    if (separator.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) break;
        pieces.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The rest after the last separator, empty when the text ends with one: "a," gives "a" and "".
    pieces.emplace_back(text.substr(start));
    return pieces;
}

} // namespace Engine
