// The profile's rules that need no screen: how full the card's bar is, which colours a rank wears, where a
// more-games strip goes next, and the order of the species on an album page.

#include "game/economy/CatalogItemDefinition.h"
#include "game/profile/UICollectionPage.h"
#include "game/profile/UIMoreGames.h"
#include "game/profile/UIProgress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace Game;

// NaN is the awkward case: it compares false with everything, so std::clamp alone would hand it
// back unchanged. The table asks for an empty bar there, while the infinities go to the nearer
// end.
TEST(ProfileRulesTest, TheCardsBarIsNeverLessThanEmptyNorMoreThanFull) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    const struct {
        float progress, bar;
    } cases[] = {{-INF, 0.f}, {INF, 1.f},   {std::nanf(""), 0.f}, {-0.25f, 0.f},
                 {0.f, 0.f},  {0.4f, 0.4f}, {1.f, 1.f},           {3.f, 1.f}};
    for (const auto& c : cases)
        EXPECT_EQ(UIProgress::BarFraction(c.progress), c.bar) << c.progress;
}

// Ranks count from 1, so the index is rank - 1 modulo the number of colours: 26 of 3 gives 25 % 3
// = 1. Rank 0 shares the first colour with rank 1, and an empty colour list gives -1, which a
// caller must not use as an index.
TEST(ProfileRulesTest, RanksWearTheirColoursInTurnAndWrapRound) {
    const struct {
        int rank, count, index;
    } cases[] = {{0, 8, 0}, {1, 8, 0}, {2, 8, 1}, {8, 8, 7}, {9, 8, 0}, {25, 8, 0}, {26, 3, 1}, {5, 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(UIProgress::ColorIndexForRank(c.rank, c.count), c.index) << c.rank << " of " << c.count;
}

TEST(ProfileRulesTest, AStripJumpsBackByTwiceItsWidthOncePastItsOwnWidth) {
    EXPECT_FLOAT_EQ(UIMoreGames::NextStripX(0.f, 720.f, 10.f), 10.f);
    // The step is taken before the wrap, so the overshoot survives: 715 + 10 = 725 lies 5 past the
    // width and lands on -715, not on a fixed start position.
    EXPECT_FLOAT_EQ(UIMoreGames::NextStripX(715.f, 720.f, 10.f), 725.f - 1440.f);
    EXPECT_FLOAT_EQ(UIMoreGames::NextStripX(-720.f, 720.f, 10.f), -710.f);
    // Two strips a width apart stay a width apart, wrapping or not.
    float a = 0.f, b = -720.f;
    // 500 steps of 7 cover 3500 units, enough for each strip to wrap twice, at different steps.
    for (int i = 0; i < 500; ++i) {
        a = UIMoreGames::NextStripX(a, 720.f, 7.f);
        b = UIMoreGames::NextStripX(b, 720.f, 7.f);
        // A wrap of either strip flips the sign of the gap between 720 and -720, so the test
        // compares its size.
        EXPECT_NEAR(std::fmod(std::abs(a - b), 1440.f), 720.f, 0.01f);
    }
}

namespace {

// The custom data is pasted together as JSON text without escaping, so id and set must stay plain
// words. ParseCustomData has to run last, because it reads the string built just before.
std::unique_ptr<CatalogItemDefinition> Critter(const std::string& id, const std::string& set, int dist, int order) {
    auto item = std::make_unique<CatalogItemDefinition>();
    item->ItemId = id;
    item->ItemClass = "critter";
    item->CustomDataJson =
        R"({"dist":)" + std::to_string(dist) + R"(,"set":")" + set + R"(","m_setOrder":)" + std::to_string(order) + "}";
    item->ParseCustomData();
    return item;
}

std::vector<std::string> Ids(const std::vector<const CatalogItemDefinition*>& items) {
    std::vector<std::string> ids;
    for (const CatalogItemDefinition* item : items)
        ids.push_back(item->ItemId);
    return ids;
}

} // namespace

// Unsorted pages put dist 0 before dist 1 and otherwise keep catalogue order: ginger and grey come
// ahead of tux, although tux was added first.
TEST(ProfileRulesTest, AnAlbumPageListsCommonsThenRaresOrItsOwnOrder) {
    std::vector<std::unique_ptr<CatalogItemDefinition>> owned;
    owned.push_back(Critter("tux", "cat", 1, 3));
    owned.push_back(Critter("ginger", "cat", 0, 2));
    owned.push_back(Critter("robin", "bird", 0, 0));
    owned.push_back(Critter("ghost", "cat", 110, 0));
    owned.push_back(Critter("grey", "cat", 0, 1));
    // These pointers are borrowed from owned, which must outlive the catalogue and the lists made
    // from it.
    std::vector<const CatalogItemDefinition*> catalogue;
    for (const auto& item : owned)
        catalogue.push_back(item.get());

    // Without sorting the secret cat has no tile at all.
    EXPECT_EQ(Ids(UICollectionPage::SpeciesFor(catalogue, "cat", false)),
              (std::vector<std::string>{"ginger", "grey", "tux"}));
    // Sorting follows m_setOrder and ignores dist, so ghost (0) leads and grey (1) passes ginger
    // (2).
    EXPECT_EQ(Ids(UICollectionPage::SpeciesFor(catalogue, "cat", true)),
              (std::vector<std::string>{"ghost", "grey", "ginger", "tux"}));
    EXPECT_EQ(Ids(UICollectionPage::SpeciesFor(catalogue, "bird", false)), (std::vector<std::string>{"robin"}));
    EXPECT_TRUE(UICollectionPage::SpeciesFor(catalogue, "stats", false).empty());
}
