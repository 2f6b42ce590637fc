#include "engine/base/Noise.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace Engine {

namespace {

constexpr int PERIOD = 256;
// Fixed forever: changing it changes every noise-driven look in the game.
constexpr int32_t PERMUTATION_SEED = 0x6C61776E;
// Raw noise with these gradients peaks at ±1 (the middle of a cell whose four gradients all point at it).
constexpr float OUTPUT_SCALE = 0.5f;

struct Permutation {
    std::array<uint8_t, PERIOD * 2> p;
    Permutation() {
        std::array<int, PERIOD> order;
        std::iota(order.begin(), order.end(), 0);
        Random random(PERMUTATION_SEED);
        random.Shuffle(std::span<int>(order));
        for (int i = 0; i < PERIOD * 2; ++i)
            p[i] = static_cast<uint8_t>(order[i % PERIOD]);
    }
};

const Permutation& Table() {
    static const Permutation s_table;
    return s_table;
}

float Fade(float t) {
    return t * t * t * (t * (t * 6.f - 15.f) + 10.f);
}

float Gradient(uint8_t hash, float x, float y) {
    switch (hash & 7) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

// Splits a coordinate into its cell (0..255) and its place in the cell, in double precision so that large and
// negative inputs wrap without overflow.
void Split(float v, int& cell, float& frac) {
    double d = static_cast<double>(v);
    double wrapped = d - PERIOD * std::floor(d / PERIOD);
    double whole = std::floor(wrapped);
    cell = static_cast<int>(whole) & (PERIOD - 1);
    frac = static_cast<float>(wrapped - whole);
}

} // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    int xi, yi;
    float xf, yf;
    Split(x, xi, xf);
    Split(y, yi, yf);
    const auto& p = Table().p;
    const int a = p[xi] + yi, b = p[xi + 1] + yi;
    const float u = Fade(xf), v = Fade(yf);
    const float bottom = std::lerp(Gradient(p[a], xf, yf), Gradient(p[b], xf - 1.f, yf), u);
    const float top = std::lerp(Gradient(p[a + 1], xf, yf - 1.f), Gradient(p[b + 1], xf - 1.f, yf - 1.f), u);
    return std::clamp(0.5f + OUTPUT_SCALE * std::lerp(bottom, top, v), 0.f, 1.f);
}

} // namespace Engine
