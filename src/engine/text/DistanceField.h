#pragma once
/// Turns a glyph's high-resolution coverage into a small signed distance field. Working from a bitmap (instead of
/// the outline) keeps faces with overlapping contours, common in CJK fonts, free of seams.
///
/// Encoding: 8 bits, EDGE on the outline, larger inside; one output pixel of distance is PIXEL_STEP levels, so
/// `spread` pixels either side of the outline are representable before the values clamp at 0 and 255.

#include <cstdint>
#include <vector>

namespace Engine {

struct DistanceFieldImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

class DistanceField {
public:
    static constexpr int EDGE = 128;
    static constexpr float LEVELS_PER_SPREAD = 127.f;

    /// `coverage` is `width` x `height` at `supersample` times the output resolution. The result gains `padding`
    /// output pixels on every side; each output pixel covers exactly supersample x supersample input pixels.
    static DistanceFieldImage FromCoverage(const uint8_t* coverage, int width, int height, int supersample, int padding,
                                           float spread);
};

} // namespace Engine
