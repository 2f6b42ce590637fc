// The shipped lawn pictures, held to what a picture yard needs of them.

#include "TestPaths.h"

#include "engine/records/JsonValue.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/lawn/Level.h"
#include "game/world/StreetManager.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

using namespace Game;

namespace {

/// The share of the grid, from the back edge, that the house stands on in a picture yard.
constexpr float HOUSE_SHARE = 0.2f;

/// How many cells of a picture are on a stripe and how many between stripes, and how many of the marked ones
/// lie under the house.
struct Coverage {
    int marked = 0;
    int plain = 0;
    int underHouse = 0;
};

Coverage Measure(const Engine::Texture& picture) {
    Coverage c;
    const int houseFrom = static_cast<int>(static_cast<float>(picture.Height()) * (1.f - HOUSE_SHARE));
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const bool marked = picture.GetPixel(x, y).r < 128;
            (marked ? c.marked : c.plain)++;
            if (marked && y >= houseFrom) ++c.underHouse;
        }
    return c;
}

std::string Upper(std::string id) {
    for (char& ch : id)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return id;
}

class LawnPictures : public ::testing::Test {
protected:
    void SetUp() override {
        TestEnv::UseGameContent(Engine::Resources::Shared());
        std::string error;
        ASSERT_TRUE(Engine::Resources::Shared().LoadRecord("StreetManager/streetManager", m_streets, &error)) << error;
    }
    StreetManager m_streets;
};

} // namespace

// Each picture is read one pixel a cell from the lower left of the picture yard's grid, so it must be exactly
// that grid's size; it must draw a shape clear of the house and leave grass around it, and name itself in
// English.
TEST_F(LawnPictures, EachFillsThePictureYardAndHasATitleAndALine) {
    const YardDefinition* yard = nullptr;
    for (const YardDefinition& y : m_streets.SpecialYardDefinitions())
        if (y.IsPicture()) yard = &y;
    ASSERT_NE(yard, nullptr);
    const float share =
        static_cast<float>(Level::WidthOfSize(yard->Size())) / static_cast<float>(Level::GRID_WIDTH_LARGE);
    const int width = static_cast<int>(share * Level::NUM_GRASS_X);
    const int height = static_cast<int>(share * Level::NUM_GRASS_Y);

    const auto english = Engine::JsonValue::Parse(Engine::Resources::Shared().LoadText("Languages/en").value_or(""));
    ASSERT_TRUE(english);
    const Engine::JsonValue& terms = (*english)["terms"];

    const std::vector<std::string>& pictures = m_streets.GetCurrentGrassPicTextures();
    EXPECT_GE(pictures.size(), 26u);
    std::set<std::string> seen;
    for (const std::string& id : pictures) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(seen.insert(Upper(id)).second) << "two pictures share one title";
        const auto picture = StreetManager::LoadGrassPic(id);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), width);
        EXPECT_EQ(picture->Height(), height);
        const Coverage c = Measure(*picture);
        const int cells = width * height;
        // Below a tenth the shape is too thin to read from the camera; above a half it is no longer on grass.
        EXPECT_GT(c.marked, cells / 10);
        EXPECT_GT(c.plain, cells / 2);
        EXPECT_EQ(c.underHouse, 0) << "hidden under the house";
        for (const std::string& term : {"LAWN_PICS/" + Upper(id), "LAWN_PICS/" + Upper(id) + "_DESC"})
            EXPECT_TRUE(terms.Has(term) && !terms[term].AsString().empty()) << term;
    }
}

TEST_F(LawnPictures, AnUnknownOrUnsafeIdLoadsNothing) {
    EXPECT_FALSE(StreetManager::LoadGrassPic(""));
    EXPECT_FALSE(StreetManager::LoadGrassPic("../GrassPictures/sun"));
    EXPECT_FALSE(StreetManager::LoadGrassPic("noSuchPicture"));
}
