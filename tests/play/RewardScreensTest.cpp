// The reward screens in the running game, over its own catalogue and a hand-set clock: the daily reel spins,
// stops on the player's prize and pays it. The pictures go to build/preview/ to be looked at.

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/records/Json.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferHost.h"
#include "game/economy/OfferManager.h"
#include "game/flow/GameStateHome.h"
#include "game/screens/ScreenEconomy.h"
#include "game/screens/UIChestOpen.h"
#include "game/screens/UIDailyReward.h"

#include "GuideAnswers.h"
#include "ShapedGame.h"
#include "framework/ui/ContactSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <unistd.h>

using namespace App;

namespace {

/// The game's side of the offers over a clock the test moves.
class Host final : public Game::OfferHost {
public:
    // All three times come from the one manual clock, so the guarded time and the system time
    // cannot drift apart in a test.
    Engine::DateTime NowAntiTamper() const override { return Engine::DateTime::Now(clock); }
    Engine::DateTime NowAntiTamperUtc() const override { return Engine::DateTime::UtcNow(clock); }
    Engine::DateTime NowSystem() const override { return Engine::DateTime::Now(clock); }
    float GetStat(const std::string& key) const override {
        // A stat that was never set reads as 0, and looking it up adds no entry.
        auto it = stats.find(key);
        return it == stats.end() ? 0.f : it->second;
    }
    void SetStat(const std::string& key, float value) override { stats[key] = value; }
    bool HasOnboardingTriggered(const std::string&) const override { return true; }
    bool IsOnboardingConditionMet(const std::string&) const override { return true; }
    int CurrentStreet() const override { return 1; }
    int GameVersion() const override { return 100; }
    int PlayerSeed() const override { return 7; }
    const Game::CatalogItemDefinition* GetLuredCritterItem(const std::vector<int>&) const override { return nullptr; }
    bool IsRewardedChestHurryReady() const override { return false; }

    // Starts at 08:00 UTC on 1 March 2027, whatever the machine's own date, so results do not
    // depend on the day the test runs.
    Engine::ManualClock clock{Engine::DateTime::FromParts(2027, 3, 1, 8, 0, 0, 0, Engine::DateTimeKind::Utc)->Ticks(),
                              0};
    std::map<std::string, float> stats;
};

// Start and Stop wrap those of ShapedGame and must be called in pairs for each screen shape, since
// every shape gets its own launch and its own offer manager.
class RewardScreens : public PlayTest::ShapedGame {
protected:
    RewardScreens() : ShapedGame("rewards") {}
    void Start(Engine::Vec2i shape) {
        ShapedGame::Start(shape);
        // A failed ASSERT in the base Start returns only from that function. Without this check
        // the code below would go on with a game that never started.
        if (HasFatalFailure()) return;
        // Errors logged by the launch are dropped here; those from the first lawn onwards count
        // against the test.
        Engine::Log::ClearErrors();
        std::string error;

        // Through the first lawn to the idle home screen, answering the guide as a player would.
        ASSERT_TRUE(RunUntil([&] { return Game::Game::State()->CurrentStateID() == "mowing"; }));
        PlayTest::ClearLawn(m_app->GetScene());
        ASSERT_TRUE(RunUntil([] {
            const auto* home = Game::Game::State()->GetCurrentState<Game::GameStateHome>();
            return home && home->IsIdle();
        }));

        m_offers = std::make_unique<Game::OfferManager>();
        ASSERT_TRUE(Engine::Resources::Shared().LoadRecord("offerManager", *m_offers, &error)) << error;
        // The host belongs to the test, but the inventory and the save are the running game's own.
        // The manager must therefore be set up anew after each launch.
        m_offers->Init(m_host, *Game::Game::Inventory(), *Game::Game::Save(), nullptr, nullptr);
        // A plain pointer is handed over and m_offers keeps the ownership, so it has to be
        // withdrawn before the manager is freed.
        Game::ScreenEconomy::SetOffers(m_offers.get());
    }
    void Stop() {
        // The order matters: the screens let go of the manager first, then the game stops, and
        // only then is the manager destroyed, so nothing in the closing game can reach it after it
        // is freed.
        Game::ScreenEconomy::SetOffers(nullptr);
        ShapedGame::Stop();
        m_offers.reset();
    }
    /// Taps a named button where it stands, as a finger would.
    void Tap(const std::string& name) {
        auto at = PlayTest::ButtonAt(m_app->GetScene(), name);
        ASSERT_TRUE(at.has_value()) << name << " is not on screen";
        m_script.Tap(*at);
        RunSeconds(0.5f);
    }
    Game::ChestsInfo& Chests() { return m_offers->Chests(); }

    // Declared before m_offers so that it is destroyed after it, because the manager was given
    // this host in Init.
    Host m_host;
    std::unique_ptr<Game::OfferManager> m_offers;
};

} // namespace

TEST_F(RewardScreens, TheDailyReelStopsOnThePlayersPrizeAndPaysItAtEveryScreenShape) {
    // Made once, ahead of the loop, and used for every shape.
    m_camera = std::make_unique<SheetTest::Camera>();
    ASSERT_TRUE(m_camera->IsReady());
    // No prize yet. The first shape sets it, and the later shapes are compared with it.
    int firstPrize = -1;
    for (Engine::Vec2i shape : SheetTest::SHAPES) {
        const std::string where = SheetTest::ShapeName(shape);
        SCOPED_TRACE(where);
        Start(shape);
        SheetTest::ContactSheet shots(shape);
        Game::UIDailyReward* reel = Game::UIDailyReward::Get();
        ASSERT_NE(reel, nullptr);
        EXPECT_FALSE(reel->IsShowing());
        Game::InventoryLawnMower& inventory = *Game::Game::Inventory();
        // Coins and spins are noted before the reel starts, so the checks measure the change and
        // not the totals.
        const int coins = inventory.TotalCash();
        Game::Game* game = Game::Game::Instance();
        const float spins = game->GetStat(Game::UIDailyReward::STAT_TOTAL_SPINS);

        Engine::RoutineHandle run =
            reel->StartRoutine(reel->DoDailyRewardSequence(Game::DailyRewardInfo::DailyReward::DAILY));
        RunSeconds(0.5f);
        EXPECT_TRUE(reel->IsShowing());
        shots.Add(Draw());
        RunSeconds(3.5f); // charged and spinning
        shots.Add(Draw());
        // LastPrize stays negative until the reel has chosen its cell, so this waits for the stop
        // itself and not for a fixed time.
        ASSERT_TRUE(RunUntil([&] { return reel->LastPrize() >= 0; }, false));
        RunSeconds(0.4f);
        shots.Add(Draw());
        const int won = reel->LastPrize();
        // The same player meets the same first prize on every screen.
        if (firstPrize < 0) firstPrize = won;
        EXPECT_EQ(won, firstPrize);
        // The reel passes whole turns of all its prizes before stopping. With 8 prizes, 2 turns
        // and prize 3, for example, it rests 3 + 2 * 8 = 19 cell heights along.
        const float rest = Game::UIDailyReward::SLOT_HEIGHT *
                           (won + Game::UIDailyReward::TurnsFor(static_cast<int>(reel->Prizes().size())) *
                                      static_cast<int>(reel->Prizes().size()));
        EXPECT_NEAR(reel->HolderHeight(), rest, 2.f) << "the reel settles on the prize's cell";
        const int prize = reel->Prizes()[static_cast<size_t>(won)].amount;
        // The coins are already paid here, before the wait for the sequence to finish.
        EXPECT_EQ(inventory.TotalCash(), coins + prize);
        EXPECT_EQ(game->GetStat(Game::UIDailyReward::STAT_TOTAL_SPINS), spins + 1.f);
        ASSERT_TRUE(RunUntil([&] { return !run.IsRunning(); }, false));
        RunSeconds(0.5f);
        EXPECT_FALSE(reel->IsShowing());
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();

        shots.Save("daily");
        Stop();
    }
}
