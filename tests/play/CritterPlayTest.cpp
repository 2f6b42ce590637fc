// Critters in the real game: a critter lure owned at the start of a lawn places a critter and shows it with
// the pulse before the mower moves; a tap on its marker, made through the pointer as a finger's, runs the
// discovery show, which holds further taps and the pause button, closes on the critter and pays its prize; the
// lure is used up.

#include "GamePlayFixture.h"

#include "framework/core/StatsFeature.h"
#include "game/flow/GameDefines.h"
#include "game/world/critters/HiddenObject.h"

namespace {

class CritterPlay : public PlayTest::GamePlay {
protected:
    CritterPlay() : GamePlay("critters") {}
};

} // namespace

TEST_F(CritterPlay, TheLureShowsACritterWhoseTapRunsTheDiscoveryShow) {
    ToFirstRewardingYard();
    Game::InventoryLawnMower& inventory = *Game::Game::Inventory();
    inventory.AwardItem(Game::InventoryLawnMower::ITEM_ID_CRITTER_LURE, 2);
    const int lures = inventory.GetOwnedItem(Game::InventoryLawnMower::ITEM_ID_CRITTER_LURE)->RemainingUses;
    Game::Mower& mower = *m_game->GetMower();
    m_script.Swipe(Engine::SwipeDirection::Up, PlayTest::SCREEN);
    ASSERT_TRUE(RunUntil([&] { return StateId() == "mowing"; }));

    // The entry sequence holds the mower while the pulse finds the lured critter.
    Game::GameStateMowing& mowing = *Mowing();
    Engine::Ref<Game::CritterBase> lured;
    if (Game::CritterBase* c = mowing.LuredCritter()) lured = *c;
    ASSERT_TRUE(lured) << "the lure placed no critter";
    EXPECT_FALSE(inventory.IsUnlocked(lured->Id())) << "the lure brings a critter not yet found";
    EXPECT_TRUE(mowing.IsStateSequenceRunning());
    EXPECT_FALSE(mower.IsPlayerInControl());
    mowing.TappedCritter(*lured);
    EXPECT_FALSE(inventory.IsUnlocked(lured->Id())) << "a tap during the entry sequence is dropped";
    ASSERT_TRUE(RunUntil([&] { return !mowing.IsStateSequenceRunning(); }));
    EXPECT_TRUE(mower.IsPlayerInControl());

    ASSERT_TRUE(RunUntil([&] { return lured->Selector() && lured->Selector()->IsTakingTaps(); }))
        << "the lured critter's marker never showed";
    ASSERT_TRUE(RunUntil([&] { return PlayTest::ButtonAt(m_app->GetScene(), "Pause").has_value(); }));
    const int coins = inventory.GetCurrency("CH");
    TapMarker(*lured);
    ASSERT_TRUE(RunUntil([&] { return mowing.IsStateSequenceRunning(); })) << "the tap did not reach the critter";
    EXPECT_TRUE(inventory.IsUnlocked(lured->Id()));
    EXPECT_EQ(inventory.GetOwnedItem(Game::InventoryLawnMower::ITEM_ID_CRITTER_LURE)->RemainingUses, lures - 1);
    EXPECT_EQ(lured->State(), Game::CritterBase::CritterState::PAUSED);
    EXPECT_FALSE(mower.IsPlayerInControl()) << "the mower waits through the show";
    EXPECT_FALSE(PlayTest::ButtonAt(m_app->GetScene(), "Pause").has_value()) << "the show can be paused";
    EXPECT_TRUE(Game::Game::TarnUI()->ShouldIgnoreBackKey()) << "the back key reaches the lawn during the show";
    EXPECT_TRUE(m_game->GetPlayerData().IsCritterSpottedOnCurrentLevel());
    // Another tap while the show runs changes nothing.
    mowing.TappedCritter(*lured);
    EXPECT_EQ(inventory.GetOwnedItem(lured->Id())->RemainingUses, 1);

    ASSERT_TRUE(RunUntil([&] { return !mowing.IsStateSequenceRunning(); }));
    EXPECT_EQ(lured->State(), Game::CritterBase::CritterState::SPOTTED);
    EXPECT_TRUE(mower.IsPlayerInControl());
    EXPECT_FALSE(Game::Game::TarnUI()->ShouldIgnoreBackKey());
    EXPECT_TRUE(PlayTest::ButtonAt(m_app->GetScene(), "Pause").has_value()) << "no pause button after the show";
    EXPECT_GT(inventory.GetCurrency("CH"), coins) << "a new critter pays its prize";
    const auto* stats = Game::Game::GetFeature<Tarn::StatsFeature>();
    EXPECT_FLOAT_EQ(stats->GetStatPersistent(Game::StatDefines::STREETS_SINCE_CRITTER), 0.f);
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

// Hidden objects: a prize holds further taps, and the end of the lawn waits for it.
TEST_F(CritterPlay, AHiddenObjectPrizeHoldsTapsAndTheEndOfTheLawn) {
    ToFirstRewardingYard();
    auto* stats = Game::Game::GetFeature<Tarn::StatsFeature>();
    stats->SetStat("eventTokenCount", 9.f, true);
    m_script.Swipe(Engine::SwipeDirection::Up, PlayTest::SCREEN);
    ASSERT_TRUE(RunUntil([&] { return StateId() == "mowing" && !Mowing()->IsStateSequenceRunning(); }));
    Game::GameStateMowing& mowing = *Mowing();
    Engine::Object& spot = m_app->GetScene().CreateObject("spot");
    Game::HiddenObject& object = spot.AddComponent<Game::HiddenObject>();

    ASSERT_TRUE(RunUntil([&] { return m_game->GetMower()->Pos().y > 0.5f; }));
    ASSERT_TRUE(mowing.OnTappedHiddenObject(object, 0.f));
    EXPECT_TRUE(mowing.IsBlockingNewTaps()) << "the tenth token wins a part";
    EXPECT_TRUE(m_game->GetPlayerData().IsHiddenObjectsSpottedOnCurrentLevel());
    EXPECT_FALSE(mowing.OnTappedHiddenObject(object, 0.f));
    EXPECT_FLOAT_EQ(stats->GetStatPersistent("eventTokenCount"), 10.f);

    ClearLawn();
    ASSERT_TRUE(RunUntil([&] { return mowing.LevelComplete(); }));
    m_app->Tick();
    EXPECT_TRUE(mowing.IsBlockingNewTaps());
    EXPECT_EQ(m_game->GetMower()->LeavingState(), Game::Mower::MowerLeavingState::NONE)
        << "the mower stays in the yard while the prize shows";
    ASSERT_TRUE(RunUntil([&] { return StateId() == "lawnChange"; }));
    EXPECT_FALSE(mowing.IsBlockingNewTaps());
    EXPECT_FALSE(mowing.OnTappedHiddenObject(object, 0.f)) << "nothing after the lawn is over";
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}
