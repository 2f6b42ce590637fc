#pragma once
/// The byte form of a cloud snapshot: text as UTF-16 little-endian without a byte-order mark.
/// Decoding refuses what is not such text (an odd byte count, a lone surrogate), so a damaged snapshot
/// is told apart from an empty one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarn {

class Utf16Le {
public:
    /// The UTF-8 text as UTF-16LE bytes; a malformed UTF-8 sequence becomes U+FFFD.
    static std::vector<uint8_t> Encode(std::string_view utf8);
    /// The bytes as UTF-8 text, or nothing when they are not UTF-16LE.
    static std::optional<std::string> Decode(const std::vector<uint8_t>& bytes);
};

} // namespace Tarn
