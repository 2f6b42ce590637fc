#pragma once
/// Base64 with the standard alphabet and '=' padding.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

std::string Base64Encode(std::span<const uint8_t> bytes);
std::string Base64Encode(std::string_view text);
/// Whitespace is skipped; anything else outside the alphabet, a length that is not a multiple of four or
/// misplaced padding gives nothing.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

} // namespace Engine
