/*
 * Drives the shop's four rotating slots and the sale tables through a fixture whose clock, stats
 * and player conditions the tests set by hand. The slot tests force a rollover or move the clock,
 * then read the slots back. The sale tests send JSON along the remote config event path and watch
 * the sales config become active or not. Slots and sale prompt state both hang off the same
 * specials object, so each test sets its stats and triggers before the step that reads them.
 */
#include "EconomyFixture.h"

using namespace Game;

// Reaches the specials through the offers object on each call and holds no pointer of its own to
// them.
class SpecialsTest : public EconomyTest::Fixture {
protected:
    StoreSpecials& Specials() { return offers->Specials(); }
    // The index in the result is the slot index, so items[1] is what slot 1 offers.
    std::vector<std::string> SlotItems() {
        std::vector<std::string> items;
        for (int i = 0; i < Specials().NumSlots(); ++i)
            items.push_back(Specials().GetSlot(i)->Item());
        return items;
    }
    // Sends the table as the event for the remote config item named "sales", so parsing and
    // checking run as they do for a real update. The fixture itself is passed as the sender.
    void SendSales(const std::string& json) {
        features->BroadcastGameFeatureEvent(
            Tarn::GameFeatureEventTypes::Cloud::RemoteConfigItemUpdatedEventName("sales"), this, json);
    }
};

TEST_F(SpecialsTest, EachSlotTakesAChestFromItsPriceBand) {
    // Six coin chests by price: common 120, fast 150, rare 300, rareFast 450, epic 800, epicFast 1200.
    std::set<std::string> seen[4];
    // The sets must match exactly: a chest outside its band fails the test, and so does a band
    // chest that never turns up. Sixty rollovers give both chests of a two-chest band ample chance
    // to appear.
    for (int i = 0; i < 60; ++i) {
        Specials().ForceRollover();
        for (int slot = 0; slot < 4; ++slot)
            seen[slot].insert(Specials().GetSlot(slot)->Item());
    }
    EXPECT_EQ(seen[0], (std::set<std::string>{"chest.common"}));
    // With the chests sorted by price, slot 1 draws from positions 1 and 2, while slot 2 has only
    // position 3.
    EXPECT_EQ(seen[1], (std::set<std::string>{"chest.fast", "chest.rare"}));
    EXPECT_EQ(seen[2], (std::set<std::string>{"chest.rareFast"}));
    EXPECT_EQ(seen[3], (std::set<std::string>{"chest.epic", "chest.epicFast"}));
    // One more than the 60 rollovers forced above, so the stat has to stand at 1 before the loop.
    EXPECT_EQ(host.GetStat("storeRefreshes"), 61.f);
    EXPECT_TRUE(Specials().NeedsRolloverAck());
}

TEST_F(SpecialsTest, RefreshesKeepTheirTimeOfDayAndAnAbsenceGivesOne) {
    EXPECT_EQ(Specials().GetTimeTillRollover(), Engine::TimeSpan::FromDays(1)) << "inactive before the first visit";
    Specials().SetActive(); // 09:00 day 1
    // Read after SetActive, so a refresh counted during activation can't blur the comparison
    // below.
    float refreshes = host.GetStat("storeRefreshes");
    Advance(3 * 86400.0 - 3600.0); // 08:00 day 4
    // The 71 hours passed 09:00 on days 2 and 3, yet only the first call refreshes. The second
    // returns false, and the stat rises by one, not two.
    EXPECT_TRUE(Specials().UpdateRollover());
    EXPECT_FALSE(Specials().UpdateRollover());
    EXPECT_EQ(host.GetStat("storeRefreshes"), refreshes + 1);
    EXPECT_EQ(Specials().GetTimeTillRollover(), Engine::TimeSpan::FromHours(1)) << "09:00 day 3 + 1 day";
    // One second past the hour that was left, which takes the clock just over 09:00 on day 4.
    Advance(3601);
    EXPECT_TRUE(Specials().UpdateRollover());
    // The device clock moved back three days: no refresh, and never more than a day to wait.
    host.clock.SetUtcTicks(host.clock.UtcTicks() - 3 * Engine::TICKS_PER_DAY);
    EXPECT_FALSE(Specials().UpdateRollover());
    EXPECT_EQ(Specials().GetTimeTillRollover(), Engine::TimeSpan::FromDays(1));
}

TEST_F(SpecialsTest, APurchasablePartArrivesAfterTheFirstItemInItsOwnSlot) {
    host.triggered.insert("firstItem");
    for (const char* id : {"body.gold", "wheels.gold", "body.rocket"})
        inventory->AwardItem(id, 1);
    // Every rare and epic part owned: the draw can no longer keep the purchasable part away.
    std::set<std::string> offered;
    for (int i = 0; i < 10; ++i) {
        Specials().ForceRollover();
        auto items = SlotItems();
        EXPECT_TRUE(items[1] == "seat.throne" || items[2] == "hat.crown");
        // Relies on the check above: if slot 1 doesn't hold the throne, slot 2 must hold the
        // crown. Ten rollovers have to bring both parts.
        offered.insert(items[1] == "seat.throne" ? "seat.throne" : items[2]);
    }
    EXPECT_EQ(offered, (std::set<std::string>{"seat.throne", "hat.crown"}));
    // This overload claims by item id and reports whether a slot held it. No slot offers
    // body.default, so that claim returns false.
    EXPECT_TRUE(Specials().ClaimPrizeSlot(Specials().GetSlot(0)->Item()));
    EXPECT_TRUE(Specials().GetSlot(0)->IsClaimed());
    EXPECT_FALSE(Specials().ClaimPrizeSlot("body.default"));
}

TEST_F(SpecialsTest, ASalesTableRunsInItsWindowAndPromptsOncePerTable) {
    host.street = 3;
    int64_t now = host.NowAntiTamperUtc().ToUnixMilliseconds();
    // The window is in Unix milliseconds: it opened one second ago and closes 3,600,000 ms, one
    // hour, from now.
    std::string table =
        R"({"sales":[{"targetItem":"com.oriel.mowing.noads","replaceWith":"com.oriel.mowing.noadsspecial"}],
        "commenceTimestamp":)" +
        std::to_string(now - 1000) + R"(,"expiryTimestamp":)" + std::to_string(now + 3600000) + "}";
    // Set before the table goes out. The prompts expected below at 5, 9 and 19 lie 1, 5 and 15
    // above this count, while 6 falls between them.
    host.SetStat("numInterstitialsSeen", 4.f);
    SendSales(table);
    IapSalesConfig& sales = offers->SalesConfig();
    EXPECT_TRUE(sales.IsSalesActive());
    EXPECT_TRUE(sales.IsNoAdsSaleActive());
    EXPECT_NE(offers->GetActiveIapSale("com.oriel.mowing.noads"), nullptr);
    EXPECT_EQ(offers->GetActiveIapSale("coins.large"), nullptr);
    EXPECT_TRUE(sales.NeedsSaleStartPrompt());
    sales.RegisterStartPromptShown();
    SendSales(table);
    EXPECT_FALSE(sales.NeedsSaleStartPrompt()) << "the same table again";
    auto& state = Specials().Sales();
    for (int seen : {5, 9, 19})
        EXPECT_TRUE(state.ShouldShowPostInterstitialPrompt(seen)) << seen;
    EXPECT_FALSE(state.ShouldShowPostInterstitialPrompt(6));
    // Lands exactly on the expiry time, so the end of the window no longer counts as active.
    Advance(3600);
    EXPECT_FALSE(sales.IsSalesActive()) << "expired";

    struct Case {
        const char* table;
        bool accepted;
    };
    // Refused are an unknown target, an item replaced by itself, an entry with neither replacement
    // nor modifier, a window that ends before it starts, and a "sales" value that isn't a list.
    // The accepted table has no timestamps, so a missing window doesn't keep a sale from running.
    for (
        const Case& c :
        {Case{R"({"sales":[{"targetItem":"coins.unknown","replaceWith":""}]})", false},
         Case{R"({"sales":[{"targetItem":"coins.large","replaceWith":"coins.large"}]})", false},
         Case{R"({"sales":[{"targetItem":"coins.large"}]})", false},
         Case{R"({"sales":[{"targetItem":"coins.large","rewardModifier":1.5}]})", true},
         Case{
             R"({"sales":[{"targetItem":"coins.large","rewardModifier":2}],"commenceTimestamp":9,"expiryTimestamp":5})",
             false},
         Case{R"({"sales":"lots"})", false}}) {
        // The cases share one config, so order matters: the table after the accepted one must
        // leave no sale active, although the accepted one had no expiry.
        SendSales(c.table);
        EXPECT_EQ(sales.IsSalesActive(), c.accepted) << c.table;
    }
}

TEST_F(SpecialsTest, PriceBandsSplitThePoolAndSlotsAnswerByIndex) {
    struct Case {
        int count;
        std::vector<std::pair<int, int>> bands;
    };
    // A band is a half-open range of positions, so {1, 3} covers 1 and 2. With three chests the
    // last slot gets {3, 3}, an empty range.
    for (const Case& c : {Case{6, {{0, 1}, {1, 3}, {3, 4}, {4, 6}}}, Case{3, {{0, 1}, {1, 2}, {2, 3}, {3, 3}}},
                          Case{8, {{0, 2}, {2, 4}, {4, 6}, {6, 8}}}})
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(StoreSpecials::PriceBand(slot, c.count), c.bands[static_cast<size_t>(slot)])
                << c.count << " chests, slot " << slot;

    Specials().ForceRollover();
    EXPECT_EQ(Specials().GetSlotSpriteRenderer(0), "Sprites/chest.common");
    // Claims by index here. Slot 7 doesn't exist, and claiming it must leave the others as they
    // were.
    Specials().ClaimPrizeSlot(1);
    Specials().ClaimPrizeSlot(7);
    EXPECT_TRUE(Specials().IsOfferClaimed(1));
    EXPECT_FALSE(Specials().IsOfferClaimed(2));
    LogCapture log;
    // Index 4 is one past the last slot. Both getters log a complaint and fall back to false or an
    // empty name.
    EXPECT_FALSE(Specials().IsOfferClaimed(4));
    EXPECT_TRUE(log.Has("IsOfferClaimed invalid slot TOTAL"));
    EXPECT_EQ(Specials().GetSlotSpriteRenderer(4), "");
    EXPECT_TRUE(log.Has("GetPrizeSprite invalid slot num"));
}
