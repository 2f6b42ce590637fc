/*
 * Checks how a lawn's look is drawn from a seed, the street it is on and the yard's number. The
 * settings are loaded once and shared, and the tests only read them. Besides the parameters
 * themselves, the tests look at the blade sprites and at the texture behind each set of them.
 */
#include "LawnFixture.h"

#include <set>

using namespace LawnTest;

TEST(GrassSettings, AStreetSharesItsLookAndOnlyTheNoiseMovesPerYard) {
    ASSERT_TRUE(Settings());
    GrassStreetInfo street;
    street.streetNumber = 6;
    street.playerStreet = 6;
    const GrassParams a = Settings()->CreateGrassParams(777, street, 0);
    const GrassParams b = Settings()->CreateGrassParams(777, street, 1);
    EXPECT_EQ(a.color0, b.color0);
    EXPECT_EQ(a.color1, b.color1);
    EXPECT_EQ(a.bladeHeightMax, b.bladeHeightMax);
    // Both yards must point at the same sprite set, not merely at an equal one.
    EXPECT_EQ(a.sprites, b.sprites);
    EXPECT_NE(a.perlinOffset, b.perlinOffset);
    EXPECT_LT(a.color1.g, a.color0.g) << "the ground colour is the darker";
}

TEST(GrassSettings, TheFirstTwoStreetsStayInTheFriendliestGreens) {
    ASSERT_TRUE(Settings());
    GrassStreetInfo street;
    street.colours = GrassColourSettings{};
    street.colours->minHue = 0.f;
    street.colours->maxHue = 0.05f; // as yellow as a theme may ask
    for (int playerStreet : {0, 1})
        for (int seed = 0; seed < 40; ++seed) {
            street.playerStreet = playerStreet;
            float h, s, v;
            Settings()->CreateGrassParams(seed, street, 0).color0.ToHSV(h, s, v);
            // The theme asks for hues from 0 to 0.05, wholly outside 0.36 to 0.40, so a pass shows
            // that its wish was overruled. The small margin allows for rounding on the way to RGB
            // and back.
            EXPECT_GE(h, 0.36f - 1e-4f);
            EXPECT_LE(h, 0.40f + 1e-4f);
        }
}

TEST(GrassSettings, UncutBladesNeverUseTheCutSprites) {
    ASSERT_TRUE(Settings());
    const GrassSpriteSet& set = Settings()->SpriteSets().front();
    // Values below 0 and above 1 must be accepted too. Each is asked for 20 times, in case the
    // choice among fitting sprites varies.
    for (float f : {-1.f, 0.f, 0.1f, 0.5f, 1.f, 2.f})
        for (int draw = 0; draw < 20; ++draw) {
            const std::string& name = set.GetSprite(f).name;
            // The search may match only at position 0, so the result is 0 just when the name
            // starts with "cut".
            EXPECT_NE(name.rfind("cut", 0), 0u) << f << ": " << name;
        }
    EXPECT_EQ(Settings()->ClippingsIndex(0.f), 0);
    EXPECT_EQ(Settings()->ClippingsIndex(1.f), 2);
}

TEST(GrassSettings, StreetsDrawEveryBladeSetAndEachSetHasItsOwnAtlas) {
    ASSERT_TRUE(Settings());
    const auto& sets = Settings()->SpriteSets();
    ASSERT_GE(sets.size(), 4u);
    std::set<const GrassSpriteSet*> drawn;
    std::set<const Engine::Texture*> atlases;
    GrassStreetInfo street;
    for (int seed = 0; seed < 200; ++seed) {
        street.streetNumber = seed % 7;
        // Runs from 2 to 6, which leaves out the first two streets and their narrower rules.
        street.playerStreet = 2 + seed % 5;
        drawn.insert(Settings()->CreateGrassParams(seed * 7919, street, 0).sprites);
    }
    for (const GrassSpriteSet& set : sets) {
        EXPECT_TRUE(drawn.count(&set)) << set.Name() << " is never drawn for a street";
        atlases.insert(set.Texture().get());
    }
    EXPECT_EQ(atlases.size(), sets.size()) << "two blade sets share one picture";
}
