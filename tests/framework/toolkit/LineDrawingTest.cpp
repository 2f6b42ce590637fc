/*
 * Draws anti-aliased lines into a map of pixels and checks their coverage, and works out a tap
 * range in pixels.
 */
#include "framework/toolkit/LineDrawing.h"
#include "framework/toolkit/InputControl.h"

#include <gtest/gtest.h>

#include <map>

using namespace Tarn;

namespace {
struct Canvas : LineDrawing::ITexDrawer {
    // Keyed by position, so a pixel drawn twice counts once and keeps its last intensity.
    std::map<std::pair<int, int>, int> pixels;
    void DrawPixel(int x, int y, int intensity) override { pixels[{x, y}] = intensity; }
};
Canvas Line(int x0, int y0, int x1, int y1) {
    Canvas c;
    // 256 levels go with 8 bits, since 2 to the power of 8 is 256.
    LineDrawing::DrawWuLine(c, x0, y0, x1, y1, 100, 256, 8);
    return c;
}
} // namespace

TEST(WuLines, StraightLinesAreSolidAndDirectionDoesNotMatter) {
    Canvas flat = Line(0, 0, 4, 0);
    EXPECT_EQ(flat.pixels.size(), 5u);
    for (auto& [at, intensity] : flat.pixels)
        EXPECT_EQ(intensity, 100);
    EXPECT_EQ(Line(0, 0, 3, 3).pixels.size(), 4u);
    EXPECT_EQ(Line(5, 5, 0, 0).pixels, Line(0, 0, 5, 5).pixels);
    Canvas steep = Line(0, 0, 2, 7);
    // Leaves out the end rows 0 and 7. Each row between shares the weight over two pixels: 73 on
    // one means 182 on the other.
    for (int y = 1; y < 7; ++y) {
        int sum = 0, count = 0;
        for (auto& [at, intensity] : steep.pixels)
            if (at.second == y) sum += intensity - 100, ++count;
        EXPECT_EQ(count, 2) << y;
        EXPECT_EQ(sum, 255) << y; // w and w xor (levels - 1)
    }
}

TEST(WuLines, TapRangeInPixels) {
    InputControl input;
    input.SetMinTapRange(0.05f, {1080, 1920});
    // 0.05 * 1080 = 54, and 54 squared is 2916.
    EXPECT_NEAR(input.MinTapRangeRawSqr(), 2916.f, 0.01f);
}
