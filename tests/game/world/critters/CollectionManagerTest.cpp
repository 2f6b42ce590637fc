#include "CritterFixture.h"

#include "engine/base/Random.h"

#include <set>

using namespace CritterTest;

namespace {

class CollectionManagerTest : public CritterFixture {
protected:
    std::vector<std::string> Choose(bool special, int seed, PerchSet perches, LevelSize size = LevelSize::LARGE,
                                    CollectionManager::YardContext yard = {}) {
        yard.size = size;
        // Unless a test gives the yard's perches, it has a seat for every critter a yard can be given.
        if (yard.freePerches.empty()) yard.freePerches.assign(4, perches);
        std::vector<std::string> ids;
        for (const CatalogItemDefinition* item :
             m_collection.CalcCrittersToSpawnThisLevel(*m_inventory, special, seed, perches, yard))
            ids.push_back(item->ItemId);
        return ids;
    }
    CollectionManager m_collection;
    const PerchSet m_garden{CritterPerches::butterfly, CritterPerches::bird, CritterPerches::cat};
};

} // namespace

// A new player owns nothing: the special yard opens the butterflies with the first common one, and the fill
// has nothing owned to bring back.
TEST_F(CollectionManagerTest, ANewPlayersSpecialYardBringsTheFirstButterflyAlone) {
    for (int seed = 0; seed < 20; ++seed)
        EXPECT_EQ(Choose(true, seed, m_garden), std::vector<std::string>{"butterfly"}) << seed;
    EXPECT_TRUE(Choose(false, 3, m_garden).empty());
}

// Once two sets are open the next unopened one comes, drawn among its common critters; with three open the
// opening rule stops and, with no dry spell, the special critter is rare luck at most.
TEST_F(CollectionManagerTest, TheOpeningOrderWalksTheSetsUntilThreeAreOpen) {
    Own({"butterfly", "robin"});
    std::set<std::string> seen;
    for (int seed = 0; seed < 40; ++seed) {
        const auto ids = Choose(true, seed, m_garden, LevelSize::EXTRA_SMALL);
        ASSERT_EQ(ids.size(), 1u);
        seen.insert(ids.front());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"cat", "catBlack"}));
    Own({"cat"});
    int specials = 0;
    for (int seed = 0; seed < 200; ++seed)
        specials += static_cast<int>(Choose(true, seed, m_garden, LevelSize::EXTRA_SMALL).size());
    EXPECT_LT(specials, 25) << "only the 3.5% rare draw, and no rare is owned to bring";
}

// A yard with farm perches fills only with owned farm critters, and stops at once when none is owned.
TEST_F(CollectionManagerTest, FarmYardsFillWithFarmCrittersOnly) {
    Own({"butterfly", "robin", "cat", "dog"});
    PerchSet farm = m_garden;
    farm.Add(CritterPerches::farmPoultry);
    for (int seed = 0; seed < 20; ++seed)
        EXPECT_TRUE(Choose(false, seed, farm).empty()) << seed;
    Own({"hen"});
    for (int seed = 0; seed < 20; ++seed)
        for (const std::string& id : Choose(false, seed, farm))
            EXPECT_EQ(id, "hen");
}

TEST_F(CollectionManagerTest, SpottedYardsAndYardsWithoutPerchesChooseNothing) {
    Own({"robin"});
    CollectionManager::YardContext spotted;
    spotted.crittersSpotted = true;
    EXPECT_TRUE(Choose(true, 1, m_garden, LevelSize::LARGE, spotted).empty());
    EXPECT_TRUE(Choose(true, 1, PerchSet{}).empty());
}

// With half of the common critters owned the common dry spell lasts 1 + 10 x 0.5 = 6 streets; the seventh
// brings a locked common critter that fits the yard.
TEST_F(CollectionManagerTest, ACommonDrySpellBringsALockedCritterThatFits) {
    Own({"butterfly", "butterflyBlue", "robin", "sparrow", "cat"});
    EXPECT_EQ(CollectionManager::GetNumStreetsForCritter(*m_inventory, CollectionManager::DIST_NORMAL), 6)
        << "5 of 10 common critters owned";
    EXPECT_EQ(CollectionManager::GetNumStreetsForCritter(*m_inventory, CollectionManager::DIST_RARE), 5);
    CollectionManager::YardContext dry;
    dry.streetsSinceCritter = 7.f;
    for (int seed = 0; seed < 30; ++seed) {
        const auto ids = Choose(true, seed, m_garden, LevelSize::EXTRA_SMALL, dry);
        ASSERT_EQ(ids.size(), 1u) << seed;
        EXPECT_EQ(ids.front(), "catBlack") << "the only locked common critter these perches take";
    }
}

// The same seed and inventory give the same critters, and the shared generator is left as it was.
TEST_F(CollectionManagerTest, TheChoiceRepeatsForASeedAndLeavesTheSharedGeneratorAlone) {
    Own({"butterfly", "butterflyBlue", "robin", "sparrow", "cat", "catBlack"});
    Engine::SharedRandom().Reseed(99);
    const Engine::RandomState before = Engine::SharedRandom().State();
    const auto first = Choose(true, 1234, m_garden);
    EXPECT_EQ(Engine::SharedRandom().State(), before);
    EXPECT_EQ(Choose(true, 1234, m_garden), first);
    const CatalogItemDefinition* lured = m_collection.GetLuredCritterItem(*m_inventory, m_garden, 5);
    ASSERT_NE(lured, nullptr);
    EXPECT_FALSE(m_inventory->IsUnlocked(lured->ItemId)) << "the lure brings something new";
    EXPECT_EQ(Engine::SharedRandom().State(), before);
}

// The fill does not leave out what it already chose: a player who owns one critter may meet it twice in a yard.
TEST_F(CollectionManagerTest, TheFillMayBringTheSameCritterTwice) {
    Own({"robin"});
    bool twice = false;
    for (int seed = 0; seed < 40 && !twice; ++seed) {
        const auto ids = Choose(false, seed, m_garden, LevelSize::LARGE);
        for (const std::string& id : ids)
            EXPECT_EQ(id, "robin");
        twice = ids.size() >= 2;
    }
    EXPECT_TRUE(twice);
}

// A seated critter is chosen only with a seat it can have: the opening rule skips a set that the yard cannot
// seat, and neither the special critter nor the fill promises more seats than the yard has free.
TEST_F(CollectionManagerTest, SeatedCrittersAreChosenOnlyWithASeat) {
    Own({"butterfly", "robin"});
    const PerchSet open{CritterPerches::butterfly, CritterPerches::bird};
    for (int seed = 0; seed < 20; ++seed)
        for (const std::string& id : Choose(true, seed, open, LevelSize::EXTRA_SMALL))
            EXPECT_NE(id.substr(0, 3), "cat") << "a cat chosen for a yard without a cat perch, seed " << seed;

    Own({"cat", "catBlack", "dog"});
    const PerchSet house{CritterPerches::butterfly, CritterPerches::bird, CritterPerches::cat, CritterPerches::dog};
    CollectionManager::YardContext oneSeat;
    oneSeat.freePerches = {PerchSet{CritterPerches::cat, CritterPerches::dog}};
    CollectionManager::YardContext catAndDog;
    catAndDog.freePerches = {PerchSet{CritterPerches::cat}, PerchSet{CritterPerches::cat, CritterPerches::dog}};
    int seatedInAll = 0;
    for (int seed = 0; seed < 60; ++seed) {
        int seated = 0;
        for (const std::string& id : Choose(true, seed, house, LevelSize::LARGE, oneSeat))
            seated += id != "butterfly" && id != "robin";
        EXPECT_LE(seated, 1) << "seed " << seed;
        int dogs = 0;
        int cats = 0;
        for (const std::string& id : Choose(true, seed, house, LevelSize::LARGE, catAndDog)) {
            dogs += id == "dog";
            cats += id.starts_with("cat");
        }
        EXPECT_LE(dogs, 1) << "one perch takes dogs, seed " << seed;
        EXPECT_LE(cats + dogs, 2) << "seed " << seed;
        seatedInAll += cats + dogs;
    }
    EXPECT_GT(seatedInAll, 60) << "the seats are used, not left empty";
}
