// Critters in the real game: a critter lure owned at the start of a lawn places a critter and shows it with
// the pulse before the mower moves; a tap on its marker, made through the pointer as a finger's, runs the
// discovery show, which holds further taps, closes on the critter and pays its prize; the lure is used up.

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/input/PointerScript.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/core/StatsFeature.h"
#include "game/flow/Game.h"
#include "game/flow/GameDefines.h"
#include "game/flow/GameStateHome.h"
#include "game/flow/GameStateMowing.h"
#include "game/lawn/GrassMesh.h"
#include "game/lawn/Level.h"
#include "game/lawn/Mower.h"
#include "game/world/critters/CritterBase.h"
#include "game/world/critters/CritterSelector.h"
#include "game/world/critters/HiddenObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

using namespace App;

namespace {

constexpr Engine::Vec2i SCREEN{720, 1280};
constexpr int MAX_FRAMES = 60 * 90;

class CritterPlay : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::ClearErrors();
        m_dir = std::filesystem::temp_directory_path() / ("gs-play-" + std::to_string(getpid()) + "-critters");
        std::filesystem::remove_all(m_dir);
        AppOptions o;
        o.dataDir = m_dir.string();
        o.seed = 5;
        o.clock = "2027-03-01T09:00:00";
        m_app = std::make_unique<GameApp>(o, GameApp::Mode::Driver);
        std::string error;
        ASSERT_TRUE(m_app->Start(error)) << error;
        m_app->Input().SetScreenSize(SCREEN);
        m_game = Game::Game::Instance();
    }
    void TearDown() override {
        m_app->Quit();
        m_app.reset();
        std::filesystem::remove_all(m_dir);
    }

    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < MAX_FRAMES; ++i) {
            if (done()) return true;
            m_script.Feed(m_app->Input());
            m_app->Tick();
        }
        return done();
    }
    std::string StateId() const { return Game::Game::State()->CurrentStateID(); }
    /// At home with the mower waiting for the swipe (the first game's tutorial asks for it mid-sequence).
    bool WaitingForSwipe() const {
        return Game::Game::State()->GetCurrentState<Game::GameStateHome>() &&
               m_game->GetMower()->GetControlState() == Game::Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT;
    }
    bool IdleAtHome() const {
        const auto* home = Game::Game::State()->GetCurrentState<Game::GameStateHome>();
        return WaitingForSwipe() && home->IsIdle();
    }
    Game::GameStateMowing* Mowing() const { return Game::Game::State()->GetCurrentState<Game::GameStateMowing>(); }

    /// Every blade of the lawn goes at once.
    void ClearLawn() {
        Game::Level* level = m_game->GetLevel();
        Engine::Object& sweep = m_app->GetScene().CreateObject("sweep");
        const Engine::Vec2 area = level->GetLevelArea();
        sweep.SetPosition(level->Pos() + Engine::Vec3(area * 0.5f, 0.f));
        auto& box = sweep.AddComponent<Engine::BoxCollider2D>();
        box.SetSize(area + Engine::Vec2(1.f));
        m_app->GetScene().GetSystem<Engine::PhysicsWorld2D>()->SyncTransforms();
        level->GetGrassMesh()->CutGrassByChunk(box, 0);
        sweep.Destroy();
    }
    /// Past the tutorial yard (which gives nothing), at home before the first yard that does.
    void ToFirstRewardingYard() {
        ASSERT_TRUE(RunUntil([&] { return WaitingForSwipe(); }));
        m_script.Swipe(Engine::SwipeDirection::Up, SCREEN);
        ASSERT_TRUE(RunUntil([&] { return StateId() == "mowing"; }));
        ASSERT_TRUE(RunUntil([&] { return m_game->GetMower()->Pos().y > 0.5f; }));
        ClearLawn();
        ASSERT_TRUE(RunUntil([&] { return IdleAtHome(); }));
        ASSERT_TRUE(m_game->GetLevel()->CanGiveRewards());
    }
    /// A finger on the critter's marker, where the camera shows it.
    void TapMarker(const Game::CritterBase& critter) {
        const Engine::Camera* camera = Game::Game::GetCamera()->Camera();
        const Engine::Vec3 at = camera->WorldToScreenPoint(critter.Selector()->GetObject().Position());
        m_script.Tap({at.x, static_cast<float>(SCREEN.y) - at.y});
    }

    std::filesystem::path m_dir;
    std::unique_ptr<GameApp> m_app;
    Game::Game* m_game = nullptr;
    Engine::PointerScript m_script;
};

} // namespace

TEST_F(CritterPlay, TheLureShowsACritterWhoseTapRunsTheDiscoveryShow) {
    ToFirstRewardingYard();
    Game::InventoryLawnMower& inventory = *Game::Game::Inventory();
    inventory.AwardItem(Game::InventoryLawnMower::ITEM_ID_CRITTER_LURE, 2);
    const int lures = inventory.GetOwnedItem(Game::InventoryLawnMower::ITEM_ID_CRITTER_LURE)->RemainingUses;
    Game::Mower& mower = *m_game->GetMower();
    m_script.Swipe(Engine::SwipeDirection::Up, SCREEN);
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
    const int coins = inventory.GetCurrency("CH");
    TapMarker(*lured);
    ASSERT_TRUE(RunUntil([&] { return mowing.IsStateSequenceRunning(); })) << "the tap did not reach the critter";
    EXPECT_TRUE(inventory.IsUnlocked(lured->Id()));
    EXPECT_EQ(inventory.GetOwnedItem(Game::InventoryLawnMower::ITEM_ID_CRITTER_LURE)->RemainingUses, lures - 1);
    EXPECT_EQ(lured->State(), Game::CritterBase::CritterState::PAUSED);
    EXPECT_FALSE(mower.IsPlayerInControl()) << "the mower waits through the show";
    EXPECT_TRUE(m_game->GetPlayerData().IsCritterSpottedOnCurrentLevel());
    // Another tap while the show runs changes nothing.
    mowing.TappedCritter(*lured);
    EXPECT_EQ(inventory.GetOwnedItem(lured->Id())->RemainingUses, 1);

    ASSERT_TRUE(RunUntil([&] { return !mowing.IsStateSequenceRunning(); }));
    EXPECT_EQ(lured->State(), Game::CritterBase::CritterState::SPOTTED);
    EXPECT_TRUE(mower.IsPlayerInControl());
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
    m_script.Swipe(Engine::SwipeDirection::Up, SCREEN);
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
