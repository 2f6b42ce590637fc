#pragma once
/// Conversions between UTF-8 (the game's text everywhere), UTF-32 (one code point a unit, for layout and case)
/// and UTF-16LE bytes (what some services hash, send and store). Malformed input never fails, except where a
/// strict decoding says so: each broken sequence becomes U+FFFD, as does a surrogate code point or one above
/// U+10FFFF.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

std::u32string Utf8ToUtf32(std::string_view utf8);
std::string Utf32ToUtf8(std::u32string_view utf32);
/// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);
/// True when the text is well-formed UTF-8 (no overlong forms, surrogates or values above U+10FFFF).
bool IsValidUtf8(std::string_view utf8);

std::vector<uint8_t> Utf8ToUtf16LE(std::string_view utf8);
/// An odd trailing byte and unpaired surrogates become U+FFFD.
std::string Utf16LEToUtf8(std::span<const uint8_t> bytes);
/// Nothing when the bytes are not UTF-16LE text (an odd byte count, an unpaired surrogate), so that damaged
/// bytes are told apart from text.
std::optional<std::string> Utf16LEToUtf8Strict(std::span<const uint8_t> bytes);

} // namespace Engine
