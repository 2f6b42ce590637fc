/*
 * Converts text between UTF-8, UTF-32 and UTF-16LE, and checks UTF-8. Everything that reads UTF-8
 * steps through it with Decode, which moves the position on by at least one byte, so the loops end
 * on malformed input too. Everything that writes UTF-8 goes through AppendUtf8, which replaces
 * values that are not valid code points. UTF-16LE is read by a single decoder that serves both the
 * lenient and the strict function.
 */
#include "engine/base/Utf.h"

#include <optional>

namespace Engine {

namespace {

constexpr char32_t MAX_CODE_POINT = 0x10FFFF;
constexpr char32_t SURROGATE_FIRST = 0xD800, SURROGATE_LAST = 0xDFFF;
constexpr char32_t LOW_SURROGATE_FIRST = 0xDC00;

bool IsSurrogate(char32_t c) {
    return c >= SURROGATE_FIRST && c <= SURROGATE_LAST;
}

// Reads one code point at `at`, moving past it; a malformed sequence yields U+FFFD and skips one byte, so
// that the next well-formed character is not swallowed.
char32_t Decode(std::string_view s, size_t& at, bool& ok) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    // The caller must pass a position inside the text, as this byte is read without a check.
    const uint8_t lead = byte(at);
    ok = true;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    int length;
    char32_t c;
    // The smallest value that needs this length. A smaller result is an overlong form: C0 80 would
    // give 0, below 0x80.
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        // Leads F5 to F7 pass here too; the values they give are above U+10FFFF and are refused
        // after the loop.
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        // Reached by a continuation byte (80 to BF) with no lead before it, and by F8 to FF.
        ++at;
        ok = false;
        return REPLACEMENT_CHARACTER;
    }
    if (at + length > s.size()) {
        ++at;
        ok = false;
        return REPLACEMENT_CHARACTER;
    }
    for (int i = 1; i < length; ++i) {
        const uint8_t next = byte(at + i);
        if ((next & 0xC0) != 0x80) {
            ++at;
            ok = false;
            return REPLACEMENT_CHARACTER;
        }
        // Each further byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC, the euro sign.
        c = (c << 6) | (next & 0x3F);
    }
    if (c < minimum || c > MAX_CODE_POINT || IsSurrogate(c)) {
        ++at;
        ok = false;
        return REPLACEMENT_CHARACTER;
    }
    at += length;
    return c;
}

void AppendUtf16LE(std::vector<uint8_t>& out, uint16_t unit) {
    out.push_back(static_cast<uint8_t>(unit & 0xFF));
    out.push_back(static_cast<uint8_t>(unit >> 8));
}

} // namespace

void AppendUtf8(std::string& out, char32_t c) {
    // Replaced before the length is chosen, so the output is well-formed for any input value.
    if (c > MAX_CODE_POINT || IsSurrogate(c)) c = REPLACEMENT_CHARACTER;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::u32string Utf8ToUtf32(std::string_view utf8) {
    std::u32string out;
    // Enough for any input, as each code point, replaced ones included, uses up at least one byte.
    out.reserve(utf8.size());
    bool ok;
    for (size_t at = 0; at < utf8.size();)
        out += Decode(utf8, at, ok);
    return out;
}

std::string Utf32ToUtf8(std::u32string_view utf32) {
    std::string out;
    out.reserve(utf32.size());
    for (char32_t c : utf32)
        AppendUtf8(out, c);
    return out;
}

bool IsValidUtf8(std::string_view utf8) {
    bool ok = true;
    // Decode sets ok anew at each call, so the loop must stop at the first failure or a later good
    // character would hide it.
    for (size_t at = 0; at < utf8.size() && ok;)
        Decode(utf8, at, ok);
    return ok;
}

std::vector<uint8_t> Utf8ToUtf16LE(std::string_view utf8) {
    std::vector<uint8_t> out;
    out.reserve(utf8.size() * 2);
    bool ok;
    for (size_t at = 0; at < utf8.size();) {
        char32_t c = Decode(utf8, at, ok);
        if (c < 0x10000) {
            AppendUtf16LE(out, static_cast<uint16_t>(c));
        } else {
            // U+1F600 leaves 0xF600; its upper ten bits 0x3D give D83D and its lower ten 0x200
            // give DE00.
            c -= 0x10000;
            AppendUtf16LE(out, static_cast<uint16_t>(SURROGATE_FIRST + (c >> 10)));
            AppendUtf16LE(out, static_cast<uint16_t>(LOW_SURROGATE_FIRST + (c & 0x3FF)));
        }
    }
    return out;
}

namespace {

/// UTF-16LE to UTF-8. Strict decoding gives nothing for an odd byte count or an unpaired surrogate; the
/// lenient one puts U+FFFD in their place.
std::optional<std::string> DecodeUtf16LE(std::span<const uint8_t> bytes, bool strict) {
    if (strict && bytes.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(bytes.size());
    const size_t units = bytes.size() / 2;
    const auto unit = [&](size_t i) { return static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); };
    for (size_t i = 0; i < units; ++i) {
        const char32_t u = unit(i);
        // A high surrogate counts only with a low one right after it. Otherwise just this unit is
        // replaced or refused, and the next is read on its own.
        if (u >= SURROGATE_FIRST && u < LOW_SURROGATE_FIRST && i + 1 < units) {
            const char32_t low = unit(i + 1);
            if (low >= LOW_SURROGATE_FIRST && low <= SURROGATE_LAST) {
                AppendUtf8(out, 0x10000 + ((u - SURROGATE_FIRST) << 10) + (low - LOW_SURROGATE_FIRST));
                ++i;
                continue;
            }
        }
        if (IsSurrogate(u) && strict) return std::nullopt;
        AppendUtf8(out, IsSurrogate(u) ? REPLACEMENT_CHARACTER : u);
    }
    // Strict decoding has already returned for an odd count, so this concerns the lenient one
    // alone.
    if (bytes.size() % 2 != 0) AppendUtf8(out, REPLACEMENT_CHARACTER);
    return out;
}

} // namespace

std::string Utf16LEToUtf8(std::span<const uint8_t> bytes) {
    // Dereferenced without a check because both returns of nothing depend on strict.
    return *DecodeUtf16LE(bytes, false);
}

std::optional<std::string> Utf16LEToUtf8Strict(std::span<const uint8_t> bytes) {
    return DecodeUtf16LE(bytes, true);
}

} // namespace Engine
