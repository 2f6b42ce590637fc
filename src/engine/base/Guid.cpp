/*
 * Builds and checks 36-character identifiers; both functions share one table of dash positions, so
 * what NewGuid writes passes IsGuid.
 */
#include "engine/base/Guid.h"

#include "engine/base/Random.h"

#include <cstdint>

namespace Engine {

namespace {
constexpr std::string_view HEX = "0123456789abcdef";
constexpr size_t GUID_LENGTH = 36;
constexpr size_t DASHES[] = {8, 13, 18, 23};
constexpr size_t VERSION_AT = 14, VARIANT_AT = 19;

bool IsDash(size_t i) {
    for (size_t d : DASHES)
        if (i == d) return true;
    return false;
}
bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
} // namespace

std::string NewGuid(Random& random) {
    std::string out;
    out.reserve(GUID_LENGTH);
    uint32_t bits = 0;
    int left = 0;
    for (size_t i = 0; i < GUID_LENGTH; ++i) {
        if (IsDash(i)) {
            out += '-';
            continue;
        }
        // One 32-bit draw supplies eight digits, lowest four bits first, so the 32 digits of an
        // identifier take four draws.
        if (left == 0) {
            bits = random.NextUInt();
            left = 8;
        }
        uint32_t digit = bits & 15u;
        bits >>= 4;
        --left;
        if (i == VERSION_AT) digit = 4;
        // Keeps two random bits below a fixed high bit: digit 14 becomes 8 | 2 = 10, written as
        // 'a'.
        if (i == VARIANT_AT) digit = 8 | (digit & 3u);
        out += HEX[digit];
    }
    return out;
}

bool IsGuid(std::string_view text) {
    if (text.size() != GUID_LENGTH) return false;
    for (size_t i = 0; i < GUID_LENGTH; ++i)
        if (IsDash(i) ? text[i] != '-' : !IsHexDigit(text[i])) return false;
    return true;
}

} // namespace Engine
