/*
 * Checks PerlinNoise mostly by its properties: range, spread, continuity and period. Results lie
 * in 0..1 around a middle of 0.5, which is also the answer for NaN. Negative coordinates get
 * special attention in each test.
 */
#include "engine/base/Noise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Engine;

TEST(Noise, StaysInRangeAndVariesOnBothSidesOfZero) {
    float lowest = 1.f, highest = 0.f;
    int belowHalf = 0, aboveHalf = 0;
    for (int i = -200; i < 200; ++i) {
        for (int j = -200; j < 200; j += 7) {
            const float n = PerlinNoise(i * 0.137f, j * 0.291f);
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
            // Negative i gives 200 * 58 = 11,600 samples, and each side of 0.5 must collect more
            // than 1000.
            if (i < 0) (n < 0.5f ? belowHalf : aboveHalf)++;
        }
    }
    EXPECT_GE(lowest, 0.f);
    EXPECT_LE(highest, 1.f);
    EXPECT_LT(lowest, 0.2f);
    EXPECT_GT(highest, 0.8f);
    // Negative coordinates are not a mirror or a constant: they vary like positive ones.
    EXPECT_GT(belowHalf, 1000);
    EXPECT_GT(aboveHalf, 1000);
}

TEST(Noise, ContinuousAcrossZeroAndCellEdges) {
    const float points[] = {0.f, -1.f, 1.f, -37.f, 255.f, 256.f};
    for (float p : points) {
        const float eps = 1e-3f;
        EXPECT_NEAR(PerlinNoise(p - eps, 0.3f), PerlinNoise(p + eps, 0.3f), 0.01f) << p;
        EXPECT_NEAR(PerlinNoise(0.3f, p - eps), PerlinNoise(0.3f, p + eps), 0.01f) << p;
    }
}

TEST(Noise, GridPointsRepeatsAndBadInput) {
    // Gradient noise is zero at whole coordinates, which lands on the middle of the 0..1 range.
    EXPECT_FLOAT_EQ(PerlinNoise(-3.f, 5.f), 0.5f);
    // Quarters stay exact in float after the shift by 256, so only the period is tested.
    EXPECT_FLOAT_EQ(PerlinNoise(-2.25f, 1.75f), PerlinNoise(-2.25f + 256.f, 1.75f - 256.f));
    EXPECT_NE(PerlinNoise(-2.3f, 1.7f), PerlinNoise(2.3f, 1.7f));
    EXPECT_EQ(PerlinNoise(std::numeric_limits<float>::quiet_NaN(), 1.f), 0.5f);
    // Such coordinates do not fit an int, so a plain conversion to a cell index would be
    // undefined.
    EXPECT_TRUE(std::isfinite(PerlinNoise(-3e30f, 1e30f)));
}
