#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace Engine {

namespace {
constexpr float FAR = 1e20f;
constexpr uint8_t INSIDE_COVERAGE = 128;

// Exact squared distance transform along one line (parabola envelope), in place; `scratch` is reused.
void Transform1D(float* values, int count, int stride, std::vector<float>& f, std::vector<int>& v,
                 std::vector<float>& z) {
    bool uniform = true;
    for (int i = 0; i < count; ++i) {
        f[size_t(i)] = values[std::ptrdiff_t(i) * stride];
        uniform = uniform && f[size_t(i)] == f[0];
    }
    // A line of one value stays as it is, and most of a glyph's padded box is such lines: far from any ink, or
    // all ink-free for the distance to the outside.
    if (uniform) return;
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<float>::infinity();
    z[1] = std::numeric_limits<float>::infinity();
    for (int q = 1; q < count; ++q) {
        float s = 0.f;
        while (true) {
            int p = v[size_t(k)];
            s = ((f[size_t(q)] + float(q) * float(q)) - (f[size_t(p)] + float(p) * float(p))) / float(2 * q - 2 * p);
            if (s > z[size_t(k)] || k == 0) break;
            --k;
        }
        if (s <= z[size_t(k)]) {
            v[size_t(k)] = q;
            z[size_t(k)] = -std::numeric_limits<float>::infinity();
        } else {
            ++k;
            v[size_t(k)] = q;
            z[size_t(k)] = s;
        }
        z[size_t(k) + 1] = std::numeric_limits<float>::infinity();
    }
    k = 0;
    for (int q = 0; q < count; ++q) {
        while (z[size_t(k) + 1] < float(q))
            ++k;
        int p = v[size_t(k)];
        values[std::ptrdiff_t(q) * stride] = float(q - p) * float(q - p) + f[size_t(p)];
    }
}

// Squared distance of every pixel to the nearest pixel where `grid` is 0.
void Transform2D(std::vector<float>& grid, int width, int height) {
    auto longest = static_cast<size_t>(std::max(width, height));
    std::vector<float> f(longest), z(longest + 1);
    std::vector<int> v(longest);
    for (int x = 0; x < width; ++x)
        Transform1D(grid.data() + x, height, width, f, v, z);
    for (int y = 0; y < height; ++y)
        Transform1D(grid.data() + std::ptrdiff_t(y) * width, width, 1, f, v, z);
}
} // namespace

DistanceFieldImage DistanceField::FromCoverage(const uint8_t* coverage, int width, int height, int supersample,
                                               int padding, float spread) {
    DistanceFieldImage out;
    int ss = std::max(1, supersample);
    out.width = (width + ss - 1) / ss + 2 * padding;
    out.height = (height + ss - 1) / ss + 2 * padding;
    int bigWidth = out.width * ss;
    int bigHeight = out.height * ss;
    int offset = padding * ss;

    std::vector<float> toInside(size_t(bigWidth) * size_t(bigHeight), FAR);
    std::vector<float> toOutside(toInside.size(), 0.f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (coverage[std::ptrdiff_t(y) * width + x] < INSIDE_COVERAGE) continue;
            size_t at = size_t(y + offset) * size_t(bigWidth) + size_t(x + offset);
            toInside[at] = 0.f;
            toOutside[at] = FAR;
        }
    }
    Transform2D(toInside, bigWidth, bigHeight);
    Transform2D(toOutside, bigWidth, bigHeight);

    // The outline runs half a pixel from the centres of the pixels either side of it.
    float levelsPerBigPixel = LEVELS_PER_SPREAD / (spread * float(ss));
    float perBlock = 1.f / float(ss * ss);
    out.pixels.resize(size_t(out.width) * size_t(out.height));
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            float sum = 0.f;
            for (int by = 0; by < ss; ++by) {
                for (int bx = 0; bx < ss; ++bx) {
                    size_t at = size_t(y * ss + by) * size_t(bigWidth) + size_t(x * ss + bx);
                    sum += toInside[at] == 0.f ? std::sqrt(toOutside[at]) - 0.5f : 0.5f - std::sqrt(toInside[at]);
                }
            }
            float level = float(EDGE) + sum * perBlock * levelsPerBigPixel;
            out.pixels[size_t(y) * size_t(out.width) + size_t(x)] = uint8_t(std::clamp(std::lround(level), 0L, 255L));
        }
    }
    return out;
}

} // namespace Engine
