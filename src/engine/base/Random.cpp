#include "engine/base/Random.h"

namespace Engine {

namespace {

constexpr uint32_t RotateLeft(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Value() divides a 24-bit draw by its largest value, so that exactly 0 and exactly 1 can both come up.
constexpr uint32_t VALUE_BITS = 24;
constexpr float VALUE_SCALE = 1.f / static_cast<float>((1u << VALUE_BITS) - 1u);

} // namespace

void Random::Reseed(int32_t seed) {
    uint64_t x = static_cast<uint64_t>(static_cast<uint32_t>(seed));
    uint64_t a = SplitMix64(x);
    uint64_t b = SplitMix64(x);
    m_state.s[0] = static_cast<uint32_t>(a);
    m_state.s[1] = static_cast<uint32_t>(a >> 32);
    m_state.s[2] = static_cast<uint32_t>(b);
    m_state.s[3] = static_cast<uint32_t>(b >> 32);
    if (m_state == RandomState{}) m_state.s[0] = 1;
}

void Random::SetState(const RandomState& state) {
    if (state == RandomState{}) {
        Reseed(0);
        return;
    }
    m_state = state;
}

uint32_t Random::NextUInt() {
    uint32_t* s = m_state.s;
    const uint32_t result = RotateLeft(s[1] * 5u, 7) * 9u;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

float Random::Value() {
    return static_cast<float>(NextUInt() >> (32 - VALUE_BITS)) * VALUE_SCALE;
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    const bool mirrored = max < min;
    const uint32_t span = mirrored ? static_cast<uint32_t>(static_cast<int64_t>(min) - max)
                                   : static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift with rejection of the short tail: exactly uniform, no division in the common case.
    uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
    if (static_cast<uint32_t>(m) < span) {
        const uint32_t threshold = (0u - span) % span;
        while (static_cast<uint32_t>(m) < threshold)
            m = static_cast<uint64_t>(NextUInt()) * span;
    }
    const int64_t offset = static_cast<int64_t>(m >> 32);
    return static_cast<int>(mirrored ? static_cast<int64_t>(min) - offset : static_cast<int64_t>(min) + offset);
}

float Random::Range(float min, float max) {
    const float t = Value();
    // Weighted form: t = 0 gives min and t = 1 gives max exactly, which min + (max - min) * t does not.
    return min * (1.f - t) + max * t;
}

Random& SharedRandom() {
    static Random s_shared;
    return s_shared;
}

} // namespace Engine
