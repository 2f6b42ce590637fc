/*
 * Checks street chests against the fixture's small catalogue: which chest a win gives, how slots
 * fill, unlock and empty, how a broken record loads, and which part an opened chest holds. The
 * selection tests place the player in a sequence by writing the host's chestsWon or chestsOpen
 * stat, then ask for the next pick. Selecting a prize does not award it, so ownership is set up
 * through the inventory.
 */
#include "EconomyFixture.h"

using namespace Game;
using Ack = ChestsInfo::ChestAckType;

class ChestsTest : public EconomyTest::Fixture {
protected:
    // Fetched afresh at each call, because Start() replaces the offer manager and a reference kept
    // across it would point into the old one.
    ChestsInfo& Chests() { return offers->Chests(); }
};

TEST_F(ChestsTest, TheChestWonFollowsTheOnboardingListThenTheOrderAndSkipsAnEpicWithNothingLeft) {
    std::vector<std::string> won;
    for (int i = 0; i < 8; ++i) {
        host.SetStat("chestsWon", static_cast<float>(i));
        won.push_back(Chests().SelectChest());
    }
    // Wins 0 and 1 read m_onboardingChests (3, 0). From win 2 on, m_chestOrder repeats by (won -
    // 2) % 5: win 6 reads entry 4, the epic, and win 7 wraps to entry 0, a common.
    EXPECT_EQ(won, (std::vector<std::string>{"chest.fast", "chest.common", "chest.common", "chest.common", "chest.rare",
                                             "chest.common", "chest.epic", "chest.common"}));
    // body.rocket is the one part that shares the epic chest's dist of 2, so owning it leaves that
    // chest nothing new and win 6 gives a rare one.
    inventory->AwardItem("body.rocket", 1);
    host.SetStat("chestsWon", 6.f);
    EXPECT_EQ(Chests().SelectChest(), "chest.rare");
}

TEST_F(ChestsTest, SlotsUnlockOnTheClockAndHurryingCostsACoinAStartedMinute) {
    EXPECT_EQ(Chests().AddChest("chest.common"), 0);
    EXPECT_EQ(Chests().AddChest("chest.fast"), 1);
    EXPECT_EQ(host.GetStat("chestsWon"), 2.f);
    EXPECT_FALSE(Chests().IsReadyToOpen()) << "nothing unlocks";
    EXPECT_EQ(Chests().GetFirstLightningChest(), 1);
    EXPECT_EQ(Chests().GetFirstUnhatchingChestSlot(), 0);
    EXPECT_EQ(Chests().GetCostToImmediateOpen(Item("chest.common")), 60);

    Chests().StartHatchingChest(0);
    Advance(3600 - 601);
    // 601 seconds left are ten minutes and one started, so 11 coins; two seconds later 599 remain
    // and cost 10.
    EXPECT_EQ(Chests().GetCostToHurry(), 11);
    Advance(2);
    EXPECT_EQ(Chests().GetCostToHurry(), 10);
    EXPECT_TRUE(offers->IsRewardedAdChestHurryAvailable(60) == false) << "the advert needs its onboarding point";
    host.conditions.insert("readyForAdsRewarded");
    EXPECT_TRUE(offers->IsRewardedAdChestHurryAvailable(60));
    EXPECT_FALSE(offers->IsRewardedAdChestHurryAvailable(61));

    // A device clock moved back two hours never makes the chest wait longer than its own time.
    host.clock.SetUtcTicks(host.clock.UtcTicks() - 2 * Engine::TICKS_PER_HOUR);
    // Without the cap, 599 seconds plus two hours would make 7799 seconds, or 130 coins; the
    // chest's own 3600 seconds make 60.
    EXPECT_EQ(Chests().GetCostToHurry(), 60);
    Chests().HurryHatching();
    EXPECT_LE(std::abs(Chests().GetTimeTillHatch().TotalMilliseconds()), 1.0);
    // Hurrying leaves the end within a millisecond of now, so ten milliseconds more put the clock
    // past it.
    Advance(0.01);
    EXPECT_TRUE(Chests().IsReadyToOpen());
    Chests().FinalizeHatching();
    EXPECT_FALSE(Chests().IsHatching());
    EXPECT_TRUE(Chests().GetSlotItem(0).empty());
    EXPECT_EQ(host.GetStat("chestsOpen"), 1.f);

    Chests().FinalizeHatching();
    EXPECT_TRUE(log.Has("Error - trying to Finalise hatching.Not Hatching."));
    Chests().ForceOpenChest(1);
    EXPECT_FALSE(Chests().HasOccupiedSlots());
    for (int i = 0; i < ChestsInfo::CHEST_SLOTS; ++i)
        Chests().AddChest("chest.rare");
    EXPECT_THROW(Chests().AddChest("chest.rare"), std::logic_error);
}

TEST_F(ChestsTest, StartingASecondChestMovesTheUnlockAndAcknowledgementsOnlyRise) {
    Chests().AddChest("chest.common");
    Chests().AddChest("chest.rare");
    Chests().StartHatchingChest(0);
    Chests().StartHatchingChest(1);
    EXPECT_TRUE(log.Has("Already hatching slot 0"));
    EXPECT_EQ(Chests().GetHatchingSlot(), 1);
    Chests().Acknowledge(1, Ack::READY_TO_OPEN);
    Chests().Acknowledge(1, Ack::APPEARED);
    EXPECT_EQ(Chests().GetHatchingAck(), Ack::READY_TO_OPEN);
    Chests().Acknowledge(3, Ack::APPEARED);
    EXPECT_EQ(Chests().GetSlotAck(3), Ack::NONE) << "a free slot has nothing to see";
}

TEST_F(ChestsTest, DamagedRecordsAreRepairedAtLoad) {
    struct Case {
        const char* stored;
        std::vector<std::string> held;
        int hatching;
    };
    // A list is cut or padded to four slots with null read as empty. An unlocking slot is dropped
    // when it holds no chest (slot 2 of the second case) or lies out of range (9).
    for (const Case& c :
         {Case{R"({"chestsHeld":["chest.rare",null,"","chest.epic","chest.rare","chest.rare"],"hatchingSlot":0})",
               {"chest.rare", "", "", "chest.epic"},
               0},
          Case{R"({"chestsHeld":["chest.rare","",""],"hatchingSlot":2})", {"chest.rare", "", "", ""}, -1},
          Case{R"({"chestsHeld":"what","hatchingSlot":9,"dupCommons":-4})", {"", "", "", ""}, -1},
          Case{R"(not json)", {"", "", "", ""}, -1}}) {
        store->SetString("CHESTS", c.stored);
        // Start() and not Restart(), which would save the running offers first and could write
        // over the planted text.
        Start();
        EXPECT_EQ(Chests().chestsHeld, c.held) << c.stored;
        EXPECT_EQ(Chests().chestAcks.size(), 4u);
        EXPECT_EQ(Chests().GetHatchingSlot(), c.hatching) << c.stored;
        EXPECT_GE(Chests().dupCommons, 0);
    }
}

TEST_F(ChestsTest, FirstPrizesComeFromTheListThenAForcedKindThenNewPartsInSkinOrder) {
    EXPECT_EQ(Chests().SelectChestReward(Item("chest.common"))->ItemId, "wheels.big");
    host.SetStat("chestsOpen", 1.f);
    // The second opening forces a steering part: none is NORMAL, so it falls back to any common part.
    const CatalogItemDefinition* forced = Chests().SelectChestReward(Item("chest.common"));
    ASSERT_NE(forced, nullptr);
    EXPECT_TRUE(log.Has("Couldnt pick a prize that meet the onboarding conditions. Picking random"));
    host.SetStat("chestsOpen", 2.f);
    for (int i = 0; i < 30; ++i) {
        // At zero the next pick is a new part; a countdown left by an earlier pick would give
        // repeats and prove nothing about skin order.
        Chests().dupCommons = 0;
        EXPECT_NE(Chests().SelectChestReward(Item("chest.common"))->ItemId, "body.redStripe")
            << "a skin set's second part waits for its first";
    }
    inventory->AwardItem("body.red", 1);
    inventory->AwardItem("wheels.big", 1);
    inventory->AwardItem("seat.soft", 1);
    // Three commons owned, above the two that need no repeats: the countdown starts.
    Chests().dupCommons = 0;
    // Three of the five commons are owned, so the new part is cutter.twin or body.redStripe, which
    // may come now that body.red is owned.
    const CatalogItemDefinition* fresh = Chests().SelectChestReward(Item("chest.common"));
    EXPECT_FALSE(inventory->IsUnlocked(fresh->ItemId));
    EXPECT_EQ(Chests().dupCommons, 3) << "6 x 3/5, truncated";
    for (int expected : {2, 1, 0}) {
        const CatalogItemDefinition* repeat = Chests().SelectChestReward(Item("chest.common"));
        EXPECT_TRUE(inventory->IsUnlocked(repeat->ItemId));
        EXPECT_EQ(Chests().dupCommons, expected);
    }
}
