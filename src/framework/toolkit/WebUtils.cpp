/*
 * Wraps the engine's Base64 coder for strings; input that it cannot decode comes back as empty
 * text.
 */
#include "framework/toolkit/WebUtils.h"

#include "engine/base/Base64.h"

namespace Tarn {

std::string WebUtils::ToBase64(std::string_view text) {
    return Engine::Base64Encode(text);
}

std::string WebUtils::FromBase64(std::string_view text) {
    std::string padded(text);
    // Fills up to groups of four: 6 characters gain two signs.
    while (padded.size() % 4 != 0)
        padded += '=';
    auto bytes = Engine::Base64Decode(padded);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

} // namespace Tarn
