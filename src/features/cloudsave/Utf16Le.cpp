/*
 * Converts between UTF-8 text and UTF-16LE bytes, one code point at a time. Encode reads through
 * NextUtf8 and writes through PutUnit, while Decode reads units itself and writes through PutUtf8.
 * The two treat bad input differently: Encode substitutes a character and carries on, Decode gives
 * up on the whole text.
 */
#include "features/cloudsave/Utf16Le.h"

namespace Tarn {

namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;

// Low byte first: 0x20AC is stored as AC 20. The unit must fit in 16 bits, as the higher bits
// would be lost.
void PutUnit(std::vector<uint8_t>& out, uint32_t unit) {
    out.push_back(static_cast<uint8_t>(unit & 0xFF));
    out.push_back(static_cast<uint8_t>(unit >> 8));
}

// Picks the shortest form for the code point. U+20AC takes three bytes: 0xE0 | 2, 0x80 | 2 and
// 0x80 | 0x2C, giving E2 82 AC.
void PutUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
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

// One code point from UTF-8 at `i`, moving `i` past it; U+FFFD for anything malformed.
char32_t NextUtf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (extra < 0) return REPLACEMENT;
    // Keeps the lead's payload bits: the mask is 0x1F for one following byte, 0x0F for two and
    // 0x07 for three.
    char32_t c = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so the next call starts on it and a valid character
        // after a cut-off sequence survives.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return REPLACEMENT;
        c = (c << 6) | (byte(i++) & 0x3F);
    }
    bool overlong = (extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000);
    if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return REPLACEMENT;
    return c;
}
} // namespace

std::vector<uint8_t> Utf16Le::Encode(std::string_view utf8) {
    std::vector<uint8_t> out;
    out.reserve(utf8.size() * 2);
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = NextUtf8(utf8, i);
        if (c < 0x10000) {
            PutUnit(out, c);
        } else {
            // Beyond 16 bits a surrogate pair is needed. U+1F600 leaves 0xF600, whose upper ten
            // bits give D83D and lower ten DE00.
            c -= 0x10000;
            PutUnit(out, 0xD800 + (c >> 10));
            PutUnit(out, 0xDC00 + (c & 0x3FF));
        }
    }
    return out;
}

std::optional<std::string> Utf16Le::Decode(const std::vector<uint8_t>& bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(bytes.size() / 2);
    auto unit = [&](size_t k) { return static_cast<uint32_t>(bytes[k]) | (static_cast<uint32_t>(bytes[k + 1]) << 8); };
    for (size_t i = 0; i < bytes.size(); i += 2) {
        uint32_t u = unit(i);
        // A low surrogate is valid only after a high one, and those pairs are consumed whole
        // below, so one met here stands alone.
        if (u >= 0xDC00 && u <= 0xDFFF) return std::nullopt;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 2 >= bytes.size()) return std::nullopt;
            uint32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            // Reverses the split made in Encode: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which
            // is U+1F600.
            PutUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
            i += 2;
        } else {
            PutUtf8(out, u);
        }
    }
    return out;
}

} // namespace Tarn
