#include "framework/core/Guids.h"

#include <fmt/format.h>

#include <cstdint>
#include <random>

namespace Tarn {

std::string NewGuidText() {
    static thread_local std::mt19937_64 s_source{std::random_device{}()};
    uint64_t hi = s_source();
    uint64_t lo = s_source();
    // Version 4 (random) and the standard variant bits.
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", hi >> 32, (hi >> 16) & 0xFFFF, hi & 0xFFFF, lo >> 48,
                       lo & 0xFFFFFFFFFFFFull);
}

} // namespace Tarn
