/*
 * Scrambles text by XOR with a repeating key and wraps the result in Base64; decoding runs the
 * same two steps backwards.
 */
#include "framework/core/EncodingUtils.h"

#include "engine/base/Base64.h"
#include "framework/core/Logging.h"

namespace Tarn {

std::string EncodingUtils::StringObfucator::ToBase64(std::string_view text) {
    return Engine::Base64Encode(text);
}

std::string EncodingUtils::StringObfucator::FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return {};
    auto bytes = Engine::Base64Decode(text);
    // Undecodable input becomes empty text, so callers can't tell it from an encoded empty string.
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::string EncodingUtils::StringObfucator::XoREncode(std::string_view text, std::string_view key) {
    std::string out(text);
    if (key.empty()) return out;
    // The key index wraps: with a two-byte key, bytes 0, 1 and 2 use key bytes 0, 1 and 0.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(out[i] ^ key[i % key.size()]);
    return out;
}

std::string EncodingUtils::StringObfucator::Encode(std::string_view text) const {
    if (m_key.empty()) {
        Logging::LogError("StringObfucator: no key set, nothing encoded");
        return {};
    }
    return ToBase64(XoREncode(text, m_key));
}

std::string EncodingUtils::StringObfucator::Decode(std::string_view encoded) const {
    if (m_key.empty()) {
        Logging::LogError("StringObfucator: no key set, nothing decoded");
        return {};
    }
    // XOR with the same key undoes itself, so no separate decoding routine is needed.
    return XoREncode(FromBase64(encoded), m_key);
}

} // namespace Tarn
