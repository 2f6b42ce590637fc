/*
 * Tests the sprite atlas from packing to the baked files. The first tests work in memory: Pack
 * places random rectangles, ReadSvgMeta reads the pivot and slice out of SVG text, and an index
 * goes through ToJson and back through Read. The last two read index files from the build folder,
 * so the interface content must have been built before they run. They check which sprites share
 * the page and which have a picture of their own.
 */
#include "engine/model/SpriteAtlas.h"

#include "engine/model/ModelError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace Engine {
namespace {

// The build folder: named by the environment, or the one this test binary was built into (build/tests/).
std::filesystem::path BuildDir() {
    if (const char* dir = std::getenv("GS_BUILD_DIR")) return dir;
    // Drops the binary's name and then its folder: build/tests/x becomes build. The /proc link
    // exists on Linux, so elsewhere the environment variable is needed.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

// True when the rectangles are closer than gap on both axes. The comparisons are strict, so
// exactly gap apart is allowed: with x 2, width 10 and gap 2, a neighbour at x 14 passes and one
// at 13 overlaps.
bool Overlap(const SpriteEntry& a, const SpriteEntry& b, int gap) {
    return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
           b.y < a.y + a.height + gap;
}

TEST(SpriteAtlas, PacksWithoutOverlapInsideThePage) {
    // A fixed seed, so a failure comes back with the same sizes on the next run. The generator
    // carries on from one count to the next, which gives the three sets different sprites.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(4, 180);
    for (int count : {1, 12, 150}) {
        SCOPED_TRACE(count);
        std::vector<SpriteEntry> sprites(static_cast<size_t>(count));
        int area = 0;
        for (size_t i = 0; i < sprites.size(); ++i) {
            sprites[i].name = "s" + std::to_string(i);
            sprites[i].width = side(random);
            sprites[i].height = side(random);
            area += sprites[i].width * sprites[i].height;
        }
        // Pack writes x and y into the sprites it is given and returns the page size, or no value
        // when they do not fit.
        std::optional<SpriteAtlas::PageSize> size = SpriteAtlas::Pack(sprites, SpriteAtlas::PADDING);
        ASSERT_TRUE(size);
        EXPECT_GE(size->width * size->height, area);
        // A power of two has a single bit set, so 512 & 511 is 0. Zero would pass as well, but the
        // area check above rules it out.
        EXPECT_EQ(size->width & (size->width - 1), 0) << "a power-of-two width";
        int lowest = 0;
        for (const SpriteEntry& s : sprites)
            lowest = std::max(lowest, s.y + s.height);
        // Unlike the width, the height need not be a power of two: it ends one padding below the
        // lowest sprite, unless MIN_SIZE is larger.
        EXPECT_EQ(size->height, std::max(SpriteAtlas::MIN_SIZE, lowest + SpriteAtlas::PADDING))
            << "no taller than the sprites reach";
        for (size_t i = 0; i < sprites.size(); ++i) {
            const SpriteEntry& a = sprites[i];
            EXPECT_GE(a.x, SpriteAtlas::PADDING);
            EXPECT_GE(a.y, SpriteAtlas::PADDING);
            EXPECT_LE(a.x + a.width + SpriteAtlas::PADDING, size->width);
            EXPECT_LE(a.y + a.height + SpriteAtlas::PADDING, size->height);
            // Starting at i + 1 compares each pair once: 150 sprites make 11175 pairs.
            for (size_t j = i + 1; j < sprites.size(); ++j)
                EXPECT_FALSE(Overlap(a, sprites[j], SpriteAtlas::PADDING)) << a.name << " and " << sprites[j].name;
        }
    }
    // As wide as the largest page, so no room is left for the padding at its sides and packing has
    // to give up.
    std::vector<SpriteEntry> huge{{"sky", 0, 0, SpriteAtlas::MAX_SIZE, 10}};
    EXPECT_FALSE(SpriteAtlas::Pack(huge, SpriteAtlas::PADDING));
    // A set whose sprites all have pictures of their own leaves nothing to pack: the smallest page.
    std::vector<SpriteEntry> none;
    std::optional<SpriteAtlas::PageSize> empty = SpriteAtlas::Pack(none, SpriteAtlas::PADDING);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->width, SpriteAtlas::MIN_SIZE);
    EXPECT_EQ(empty->height, SpriteAtlas::MIN_SIZE);
}

TEST(SpriteAtlas, SvgDeclaresPivotAndSlice) {
    // The attributes must come from the svg element itself: the rect inside carries a pivot of 9 9
    // that has to be ignored. The slice sits on a line of its own to show that a line break
    // between attributes does no harm.
    SpriteMeta meta = SpriteAtlas::ReadSvgMeta(
        R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" xmlns:gs="urn:greenstripe:sprite"
            width="10" height="10" gs:pivot="0.5 1"
            gs:slice="4 3 2 1"><rect gs:pivot="9 9"/></svg>)",
        "a.svg");
    EXPECT_EQ(meta.pivot, Vec2(0.5f, 1.f));
    EXPECT_EQ(meta.slice, (std::array<float, 4>{4, 3, 2, 1}));

    SpriteMeta plain = SpriteAtlas::ReadSvgMeta(R"(<svg width="10" height="10"><rect/></svg>)", "b.svg");
    // Without the attributes the pivot is the middle and the slice is all zeros.
    EXPECT_EQ(plain.pivot, Vec2(0.5f, 0.5f));
    EXPECT_EQ(plain.slice, (std::array<float, 4>{0, 0, 0, 0}));

    // Caught by hand because the message is checked too: it has to name the file, the attribute
    // and the offending text.
    try {
        SpriteAtlas::ReadSvgMeta(R"(<svg gs:slice="4 3 2"></svg>)", "c.svg");
        ADD_FAILURE();
    } catch (const ModelError& e) {
        EXPECT_STREQ(e.what(), "c.svg: gs:slice: '4 3 2' is not 4 numbers");
    }
}

TEST(SpriteAtlas, IndexRoundTrips) {
    // Three kinds of entry: a plain sprite in the page, a sliced one, and one whose last field
    // names a picture of its own.
    std::vector<SpriteEntry> sprites{{"coin", 2, 2, 128, 128, {0.5f, 0.5f}, {0, 0, 0, 0}},
                                     {"card", 132, 2, 320, 320, {0.5f, 1.f}, {112, 104, 112, 120}},
                                     {"sky", 0, 0, 1000, 600, {0.5f, 0.5f}, {0, 0, 0, 0}, "ui/sky.png"}};
    SpriteAtlas atlas = SpriteAtlas::Read(SpriteAtlas::ToJson(sprites, {512, 328}, "ui.atlas.png"), "ui.atlas.json");
    EXPECT_EQ(atlas.Image(), "ui.atlas.png");
    // A picture of its own may be larger than the page.
    ASSERT_NE(atlas.Find("sky"), nullptr);
    // ImageOf returns the sprite's own picture when it has one and the page's image otherwise.
    EXPECT_EQ(atlas.ImageOf(*atlas.Find("sky")), "ui/sky.png");
    EXPECT_EQ(atlas.Find("sky")->width, 1000);
    EXPECT_EQ(atlas.ImageOf(*atlas.Find("coin")), "ui.atlas.png");
    EXPECT_EQ(atlas.Width(), 512);
    EXPECT_EQ(atlas.Height(), 328);
    ASSERT_NE(atlas.Find("card"), nullptr);
    EXPECT_EQ(atlas.Find("card")->slice, (std::array<int, 4>{112, 104, 112, 120}));
    EXPECT_EQ(atlas.Find("card")->pivot, Vec2(0.5f, 1.f));
    EXPECT_FALSE(atlas.Find("coin")->IsSliced());
    EXPECT_EQ(atlas.Find("coin")->width, 128);
    // Each index breaks one rule: 60 + 10 passes the page width of 64, 10 + 10 passes the height
    // of 16, the size is not a pair, and a sprite with its own picture starts at x 2 instead of 0.
    for (const char* bad : {R"({"image": "a.png", "size": [64, 64], "scale": 2,
                                "sprites": {"x": {"rect": [60, 0, 10, 10]}}})",
                            R"({"image": "a.png", "size": [64, 16], "scale": 2,
                                "sprites": {"x": {"rect": [0, 10, 10, 10]}}})",
                            R"({"image": "a.png", "size": 64, "scale": 2, "sprites": {}})",
                            R"({"image": "a.png", "size": [64, 64], "scale": 2,
                                "sprites": {"x": {"rect": [2, 0, 10, 10], "image": "x.png"}}})"})
        EXPECT_THROW(SpriteAtlas::Read(bad, "bad.atlas.json"), ModelError) << bad;
}

TEST(SpriteAtlas, BuildBakesTheInterfaceSprites) {
    std::filesystem::path index = BuildDir() / "content" / "ui" / "sprites.atlas.json";
    std::ifstream in(index);
    // Stops here with the path in the message when the content has not been built, instead of
    // failing later on empty text.
    ASSERT_TRUE(in) << index;
    std::ostringstream text;
    text << in.rdbuf();
    SpriteAtlas atlas = SpriteAtlas::Read(text.str(), index.string());
    for (const char* name : {"coin", "button", "card"})
        EXPECT_NE(atlas.Find(name), nullptr) << name;
    EXPECT_TRUE(atlas.Find("card")->IsSliced());
    EXPECT_TRUE(atlas.Find("button")->IsSliced());
    // Baked at twice the design size: the coin is drawn 64 units wide.
    EXPECT_EQ(atlas.Find("coin")->width, 128);
    EXPECT_TRUE(std::filesystem::exists(index.parent_path() / atlas.Image()));
}

// A chest's pictures are shown a few at a time: each keeps a picture of its own, and the folder's page holds only
// the small sprites. Sliced panels stay in the page however large they are.
TEST(SpriteAtlas, BuildGivesLargeUnslicedSpritesPicturesOfTheirOwn) {
    // Returns the index path along with the atlas, because image names in an index are relative to
    // the folder it lies in.
    auto read = [](const char* name) {
        std::filesystem::path index = BuildDir() / "content" / "ui" / name;
        std::ifstream in(index);
        std::ostringstream text;
        text << in.rdbuf();
        return std::make_pair(index, SpriteAtlas::Read(text.str(), index.string()));
    };
    auto [chestsIndex, chests] = read("chests.atlas.json");
    const SpriteEntry* base = chests.Find("commonBase");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->image, "chests/commonBase.png");
    EXPECT_EQ(base->x, 0);
    EXPECT_TRUE(std::filesystem::exists(chestsIndex.parent_path() / base->image));
    ASSERT_NE(chests.Find("slotGhost"), nullptr);
    EXPECT_TRUE(chests.Find("slotGhost")->image.empty());
    // The whole page is smaller than this one picture, so the picture cannot be in it as well. The
    // products are taken in 64 bits to stay clear of int overflow.
    EXPECT_LT(int64_t(chests.Width()) * chests.Height(), int64_t(base->width) * base->height);

    auto [spritesIndex, sprites] = read("sprites.atlas.json");
    ASSERT_NE(sprites.Find("card"), nullptr);
    // Shows first that the card is large enough to be given its own picture, so that the empty
    // image name below can be put down to its slicing.
    EXPECT_GE(sprites.Find("card")->width * sprites.Find("card")->height, SpriteAtlas::ALONE_PIXELS);
    EXPECT_TRUE(sprites.Find("card")->image.empty());
}

} // namespace
} // namespace Engine
