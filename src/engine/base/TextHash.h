#pragma once
/// A stable 32-bit hash of text: FNV-1a over the UTF-8 bytes (offset basis 2166136261, prime 16777619).
/// It never changes between runs, builds or machines, so it may be stored and sent.

#include <cstdint>
#include <string_view>

namespace Engine {

constexpr uint32_t TextHash32(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace Engine
