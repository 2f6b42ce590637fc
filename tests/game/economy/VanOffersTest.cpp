/*
 * Walks the van's schedule street by street and checks what it brings and at what price. Each
 * SelectVanOffers call stands for one street and moves the countdown on, so the tests call Streets
 * to reach a given street and then select once more to inspect the offers. The introduction
 * condition starts the cycle; coins, yards, owned items, triggers and perches then decide its
 * contents.
 */
#include "EconomyFixture.h"

using namespace Game;
using Types = VanOfferInfo::VanOfferTypes;

class VanOffersTest : public EconomyTest::Fixture {
protected:
    /// The van of each of the next `streets` streets.
    std::vector<Types> Streets(int streets, std::vector<int> perches = {}) {
        // Selecting changes the countdown state, so a second call carries on from the street where
        // the first stopped.
        std::vector<Types> vans;
        for (int i = 0; i < streets; ++i)
            vans.push_back(offers->VanOffers().SelectVanOffers(perches).type);
        return vans;
    }
};

TEST_F(VanOffersTest, ConsumablesComeEveryThirdStreetAndSpecialsEverySixthOnceIntroduced) {
    EXPECT_EQ(Streets(5), std::vector<Types>(5, Types::NONE)) << "before the van's introduction";
    // The five streets before the introduction don't use up the countdown.
    EXPECT_EQ(offers->VanOffers().State().consumableCountdown, 3);
    host.conditions.insert("vanShopIntro");
    std::vector<Types> vans = Streets(20);
    std::vector<Types> expected(20, Types::NONE);
    // Streets count from 1 and the vector from 0, hence the minus one. The countdown of 3 passes
    // over streets 1 to 3, so the first consumables come on street 4.
    for (int street : {4, 7, 10, 13, 16, 19})
        expected[static_cast<size_t>(street - 1)] = Types::CONSUMABLES;
    // Each special falls on the street after a consumables van: 8 after 7, 14 after 13, 20 after
    // 19.
    for (int street : {8, 14, 20})
        expected[static_cast<size_t>(street - 1)] = Types::GEM_PACKS;
    EXPECT_EQ(vans, expected);
    EXPECT_EQ(offers->VanOffers().State().specialOfferCount, 3);
}

TEST_F(VanOffersTest, TheSpecialDependsOnCoinsYardsAndTheNoAdsPurchase) {
    host.conditions.insert("vanShopIntro");
    struct Case {
        int coins;
        float yards;
        bool noAds;
        Types special;
    };
    // The limits are tested at their edges: 4999 coins still bring gem packs and 5000 don't, while
    // 50 yards are too few for the no-ads special and 51 are enough. A player who owns no-ads and
    // has plenty of coins gets no special.
    for (const Case& c : {Case{0, 50.f, false, Types::GEM_PACKS}, Case{5000, 50.f, false, Types::NONE},
                          Case{5000, 51.f, false, Types::NO_ADS_SPECIAL}, Case{4999, 51.f, true, Types::GEM_PACKS},
                          Case{6000, 500.f, true, Types::NONE}}) {
        // Each case needs a new player, or coins, purchases and the countdown would carry over
        // from the one before.
        store->DeleteAll();
        Start();
        host.conditions.insert("vanShopIntro");
        inventory->CoinsWon(c.coins);
        host.SetStat("yardsTotal", c.yards);
        if (c.noAds) inventory->AwardItem("com.oriel.mowing.noads", 1);
        // Seven streets pass so that the next selection is street 8, the first one due a special.
        Streets(7);
        auto selection = offers->VanOffers().SelectVanOffers({});
        EXPECT_EQ(selection.type, c.special) << c.coins << " coins, " << c.yards << " yards";
        if (c.special == Types::GEM_PACKS) {
            ASSERT_EQ(selection.offers.size(), 1u);
            EXPECT_EQ(selection.offers[0]->ItemId, "coins.largespecial");
        }
        if (c.special == Types::NO_ADS_SPECIAL) {
            EXPECT_EQ(selection.offers[0]->ItemId, "com.oriel.mowing.noadsspecial");
        }
    }
}

TEST_F(VanOffersTest, TheFirstVanGivesTheBoostFreeAndTheLureOnlyWhenACritterCanCome) {
    host.conditions.insert("vanShopIntro");
    host.lurable = &Item("critterlure");
    // Street 4, the next one, is the first with consumables.
    Streets(3);
    auto first = offers->VanOffers().SelectVanOffers({});
    ASSERT_EQ(first.type, Types::CONSUMABLES);
    // A lurable critter is set, but no perches are passed, so the lure stays out and two offers
    // remain.
    ASSERT_EQ(first.offers.size(), 2u);
    EXPECT_EQ(first.offers[0]->ItemId, "nosBundle");
    EXPECT_EQ(first.offers[0]->SoftCurrencyPrice(), 0);
    // The free price belongs to the offer alone; the catalogue entry must not be changed to make
    // it.
    EXPECT_EQ(Item("nosBundle").SoftCurrencyPrice(), 150) << "the catalogue keeps its price";
    host.triggered.insert("vanShopItem");
    // Two streets plus the selection below reach street 7, the next consumables van. With the
    // trigger set the boost costs its 150 again, and perch 2 lets the lure in as a third offer.
    Streets(2);
    auto second = offers->VanOffers().SelectVanOffers({2});
    ASSERT_EQ(second.offers.size(), 3u);
    EXPECT_EQ(second.offers[0]->SoftCurrencyPrice(), 150);
    EXPECT_EQ(second.offers[2]->ItemId, "critterlure");
    // The event parts can be offered one by one, never the mower-part special of the cycle.
    auto parts = offers->VanOffers().SelectVanSpecialOffer(Types::MOWER_PARTS);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->SoftCurrencyPrice(), 5000);
}
