/*
 * Turns a cell's coordinates into a stripe strength by testing single bits of x, y, their sum or
 * their difference. GetPatternFunction picks a plain function pointer from a table, so callers can
 * choose once and call it per cell. The texture pattern alone depends on shared state: the picture
 * that SetPattern stores must be in place before its function runs.
 */
#include "game/lawn/GrassPatterns.h"

#include "engine/render/Texture.h"

#include <array>

namespace Game {

namespace {

constexpr int N = GrassPatterns::SIZE_NORMAL;
constexpr int F = GrassPatterns::SIZE_FINE;

std::shared_ptr<const Engine::Texture> s_patternTex;

// Bit tests run on two's-complement values, so a negative difference has its high bits set.
constexpr float On(bool b) {
    return b ? 1.f : 0.f;
}
constexpr float Half(bool b) {
    return b ? 0.5f : 0.f;
}

template <int S, int SHIFT>
float Checker(int x, int y) {
    return On((((x >> SHIFT) + (y >> SHIFT)) & 1) == 0);
}
// S must be a power of two, so that one bit flips every S cells: with S = 8, x = 0 to 7 gives 1
// and x = 8 to 15 gives 0.
template <int S>
float Vertical(int x, int) {
    return On((x & S) == 0);
}
template <int S>
float Horizontal(int, int y) {
    return On((y & S) == 0);
}
template <int S>
float Diagonal(int x, int y) {
    return On(((x + y) & S) == 0);
}
template <int S>
float DiagonalReverse(int x, int y) {
    return On(((x - y) & S) == 0);
}
template <int S>
float Diamond(int x, int y) {
    return On(((x + y) & S) == 0 && ((x - y) & S) == 0);
}
// The two stripe sets add up: 1 where they cross, 0.5 in one alone, 0 outside both.
template <int S>
float Tartan(int x, int y) {
    return Half((x & S) == 0) + Half((y & S) == 0);
}
template <int S>
float TartanDiag(int x, int y) {
    return Half(((x + y) & S) == 0) + Half(((x - y) & S) == 0);
}
template <int S>
float Zigzag(int x, int y) {
    // Negating y in every other band makes the diagonal lean back, which forms the zigzag.
    int yy = (y & S) ? -y : y;
    return On(((x + yy) & S) == 0);
}
template <int S>
float DiagonalChecker(int x, int y) {
    // Gives 1 where both diagonal bits agree, so unlike Diamond it also fills the places where
    // both are set: with S = 8, (8, 0) gives 1 here and 0 there.
    return On((((x + y) ^ (x - y)) & S) == 0);
}

float None(int, int) {
    return 0.f;
}

float FromTexture(int x, int y) {
    const Engine::Texture* tex = s_patternTex.get();
    if (!tex || !tex->IsReadable() || tex->Width() <= 0 || tex->Height() <= 0) return 0.f;
    // Tiled from the lower left; a negative cell wraps the same way.
    int w = tex->Width(), h = tex->Height();
    // The remainder of a negative number is negative in C++, hence the second wrap: -1 in a width
    // of 8 becomes -1, then 7.
    int px = ((x % w) + w) % w, py = ((y % h) + h) % h;
    return 1.f - tex->GetPixel(px, py).r / 255.f;
}

float Sierpinski(int x, int y) {
    return On((x & y) == 0);
}

// Indexed by GrassPatternType, so the order must match the enum. A new enum value without an entry
// here would still compile and leave a null pointer at the end.
constexpr std::array<GrassPatterns::PatternFunction, static_cast<size_t>(GrassPatternType::TOTAL)> FUNCTIONS = {
    None,
    FromTexture,
    Checker<N, GrassPatterns::SIZE_NORMAL_SHIFT>,
    Vertical<N>,
    Horizontal<N>,
    Diagonal<N>,
    DiagonalReverse<N>,
    Diamond<N>,
    Tartan<N>,
    TartanDiag<N>,
    Zigzag<N>,
    Checker<F, GrassPatterns::SIZE_FINE_SHIFT>,
    Vertical<F>,
    Horizontal<F>,
    Diagonal<F>,
    DiagonalReverse<F>,
    Diamond<F>,
    Tartan<F>,
    TartanDiag<F>,
    Zigzag<F>,
    DiagonalChecker<N>,
    DiagonalChecker<F>,
    Sierpinski,
};

} // namespace

GrassPatterns::PatternFunction GrassPatterns::GetPatternFunction(GrassPatternType pattern) {
    int i = static_cast<int>(pattern);
    if (i < 0 || i >= static_cast<int>(FUNCTIONS.size())) return FUNCTIONS[0];
    return FUNCTIONS[static_cast<size_t>(i)];
}

void GrassPatterns::SetPattern(std::shared_ptr<const Engine::Texture> texture) {
    s_patternTex = std::move(texture);
}

const std::shared_ptr<const Engine::Texture>& GrassPatterns::PatternTexture() {
    return s_patternTex;
}

} // namespace Game
