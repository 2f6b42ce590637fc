/*
 * Checks the stripe patterns a lawn can be mown in, as functions from a cell's x and y to a
 * brightness from 0 to 1. A caller picks the function by its enum value and then calls it for
 * single cells. The picture pattern also reads a texture held in static state, which outlives a
 * test and so has to be put back.
 */
#include "game/lawn/GrassPatterns.h"

#include "engine/render/Texture.h"

#include <gtest/gtest.h>

using Game::GrassPatterns;
using Game::GrassPatternType;

TEST(GrassPatterns, FormulasAtTheirEdges) {
    struct Case {
        GrassPatternType pattern;
        int x, y;
        float value;
    };
    const Case cases[] = {
        {GrassPatternType::NONE, 3, 5, 0.f},
        {GrassPatternType::CHECKER, 0, 0, 1.f},
        {GrassPatternType::CHECKER, 8, 0, 0.f},
        {GrassPatternType::CHECKER, 8, 8, 1.f},
        {GrassPatternType::VERTICAL_STRIPE, 7, 99, 1.f},
        {GrassPatternType::VERTICAL_STRIPE, 8, 0, 0.f},
        {GrassPatternType::TARTAN, 0, 0, 1.f},
        {GrassPatternType::TARTAN, 8, 0, 0.5f},
        {GrassPatternType::TARTAN, 8, 8, 0.f},
        // Differences are tested on their two's-complement bits: -1 has bit 8 set.
        {GrassPatternType::DIAGONAL_STRIPE_REVERSE, 0, 1, 0.f},
        {GrassPatternType::DIAGONAL_STRIPE_REVERSE, 1, 0, 1.f},
        // Past a band the zigzag turns back: y' = -8, whose bit 8 is set.
        {GrassPatternType::ZIGZAG, 0, 8, 0.f},
        {GrassPatternType::ZIGZAG, 8, 16, 0.f},
        {GrassPatternType::ZIGZAG, 0, 16, 1.f},
        {GrassPatternType::FINE_HORIZONTAL_STRIPE, 0, 4, 0.f},
        {GrassPatternType::FINE_TARTAN_DIAG, 2, 1, 1.f},
        {GrassPatternType::SIERPINSKI, 3, 4, 1.f},
        {GrassPatternType::SIERPINSKI, 3, 3, 0.f},
        {GrassPatternType::DIAGONAL_CHECKER, 0, 0, 1.f},
        {GrassPatternType::FINE_DIAGONAL_CHECKER, 4, 0, 1.f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GrassPatterns::GetPatternFunction(c.pattern)(c.x, c.y), c.value)
            << static_cast<int>(c.pattern) << " at " << c.x << ", " << c.y;
}

TEST(GrassPatterns, OutOfRangeIsNone) {
    // A bad value must still give a function that can be called, since the result is used here
    // without a null check. Both a negative value and ones that are too large are tried.
    for (int p : {-1, 23, 400})
        EXPECT_EQ(GrassPatterns::GetPatternFunction(static_cast<GrassPatternType>(p))(0, 0), 0.f) << p;
}

TEST(GrassPatterns, TextureTilesFromTheLowerLeftAsOneMinusRed) {
    auto tex = std::make_shared<Engine::Texture>(2, 1);
    tex->SetPixel(0, 0, {255, 0, 0, 255});
    tex->SetPixel(1, 0, {0, 0, 0, 255});
    // The function is fetched before a picture is set, so it has to look up the current picture at
    // each call.
    auto fn = GrassPatterns::GetPatternFunction(GrassPatternType::TEXTURE);
    GrassPatterns::SetPattern(nullptr);
    EXPECT_EQ(fn(1, 0), 0.f) << "no picture, no stripes";
    GrassPatterns::SetPattern(tex);
    EXPECT_EQ(fn(0, 0), 0.f);
    EXPECT_EQ(fn(1, 0), 1.f);
    // Both coordinates wrap: on the 2 x 1 picture (2, 7) lands on pixel (0, 0), whose full red
    // gives 1 - 1 = 0, while (3, 7) lands on the black pixel (1, 0) and gives 1.
    EXPECT_EQ(fn(2, 7), 0.f);
    EXPECT_EQ(fn(3, 7), 1.f);
    GrassPatterns::SetPattern(nullptr);
}
