// One cycle of play after another: home waits for the upward swipe, the mower takes over, the yard is cleared,
// the mower drives out, the world moves on, and home waits again at the next yard. The first game's guide is
// answered as a player would: a rider and OK are tapped where they stand on screen, the asked-for swipe is
// made, and the street sign's first-house note is tapped away.

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/input/PointerScript.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/scene/Scene.h"
#include "game/flow/Game.h"
#include "game/flow/GameStateHome.h"
#include "game/lawn/GrassMesh.h"
#include "game/lawn/Level.h"
#include "game/lawn/Mower.h"
#include "game/lawn/Yard.h"
#include "game/screens/UI.h"

#include "GuideAnswers.h"

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

using namespace App;

namespace {

constexpr Engine::Vec2i SCREEN{720, 1280};
constexpr int MAX_FRAMES = 60 * 90;

class LawnCycle : public ::testing::Test {
protected:
    void SetUp() override {
        // Only this game's errors count, not those of games that earlier tests in the process ran.
        Engine::Log::ClearErrors();
        m_dir = std::filesystem::temp_directory_path() / ("gs-play-" + std::to_string(getpid()) + "-cycle");
        std::filesystem::remove_all(m_dir);
        // The error log is the process's: lines from tests that ran before are not this game's.
        Engine::Log::ClearErrors();
        AppOptions o;
        o.dataDir = m_dir.string();
        o.seed = 3;
        o.clock = "2027-03-01T09:00:00";
        m_app = std::make_unique<GameApp>(o, GameApp::Mode::Driver);
        std::string error;
        ASSERT_TRUE(m_app->Start(error)) << error;
        Engine::Screen::SetSize(SCREEN);
        Engine::Log::ClearErrors();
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
            if (m_answerGuide && m_script.IsIdle()) PlayTest::AnswerGuide(m_app->GetScene(), m_script);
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

    /// A perfect cutter: every blade of the lawn goes at once.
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

    /// The yard in play stands between its own two side strips and before its back strip (none behind a
    /// large lawn), and nothing is left of the strips of the yard before it.
    void ExpectNatureStripsAroundTheYard() const {
        using Strips = Game::NatureStrips;
        const Strips& strips = m_game->GetNatureStrips();
        const Game::Level* level = m_game->GetLevel();
        ASSERT_TRUE(level && level->GetYard());
        const Game::Yard& yard = *level->GetYard();
        EXPECT_EQ(strips.SideStrip(Strips::PREVIOUS_LEFT), nullptr);
        EXPECT_EQ(strips.SideStrip(Strips::PREVIOUS_RIGHT), nullptr);
        EXPECT_EQ(strips.BackStrip(Strips::PREVIOUS_BACK), nullptr);
        const Engine::Object* right = strips.SideStrip(Strips::CURRENT_RIGHT);
        ASSERT_NE(right, nullptr);
        EXPECT_LT(glm::distance(right->Position(), yard.GetRightNatureStripPos()), 0.01f);
        // The left one is the yard's own, or the finished yard's right one, in the gap between the two.
        const Engine::Object* left = strips.SideStrip(Strips::CURRENT_LEFT);
        ASSERT_NE(left, nullptr);
        EXPECT_NEAR(left->Position().x, yard.GetLeftNatureStripPos().x, 0.5f);
        EXPECT_LT(left->Position().x, level->Pos().x);
        const Engine::Object* back = strips.BackStrip(Strips::CURRENT_BACK);
        if (level->Size() == Game::LevelSize::LARGE) {
            EXPECT_EQ(back, nullptr);
        } else {
            ASSERT_NE(back, nullptr);
            EXPECT_LT(glm::distance(back->Position(), yard.GetBackNatureStripPos()), 0.01f);
        }
    }

    std::filesystem::path m_dir;
    std::unique_ptr<GameApp> m_app;
    Game::Game* m_game = nullptr;
    Engine::PointerScript m_script;
    bool m_answerGuide = false;
};

} // namespace

TEST_F(LawnCycle, ASwipeStartsTheMowerAndAClearedYardLeadsHomeToTheNext) {
    struct Yard {
        int yardsAfter;
        int houseAfter;
        bool givesRewards;
    };
    // The tutorial yard first (no rewards), then the street's second yard, whose end starts the next street.
    const Yard YARDS[] = {{1, 1, false}, {2, 0, true}};
    m_answerGuide = true;
    // The guide's first step asks for the swipe up; it enters mowing like the swipe of any other yard.
    ASSERT_TRUE(RunUntil([&] { return StateId() == "mowing"; })) << "the guide never handed over the first yard";
    for (const Yard& yard : YARDS) {
        SCOPED_TRACE(yard.yardsAfter);
        if (yard.givesRewards) {
            ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && !Game::UI::Get()->IsTransitioning(); }))
                << "home never waited for the swipe";
            m_script.Swipe(Engine::SwipeDirection::Up, SCREEN);
            ASSERT_TRUE(RunUntil([&] { return StateId() == "mowing"; }));
        }
        Game::Level* level = m_game->GetLevel();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->CanGiveRewards(), yard.givesRewards);
        EXPECT_GT(level->GetGrassMesh()->NumGrassRemaining(), 0);
        Game::Mower* mower = m_game->GetMower();
        EXPECT_NEAR(mower->Pos().x, level->GetLevelCenter().x, mower->GetTurnRadius() + 0.01f);
        ASSERT_TRUE(RunUntil([&] { return m_game->LevelReady() || mower->Pos().y > 0.5f; }))
            << "the mower never drove into the yard";
        ClearLawn();
        ASSERT_TRUE(RunUntil([&] { return StateId() == "lawnChange"; }));
        ASSERT_TRUE(RunUntil([&] { return IdleAtHome(); })) << "the lawn change never came home";

        EXPECT_EQ(m_game->GetPlayerData().numLevelsCompleted, yard.yardsAfter);
        EXPECT_EQ(m_game->GetPlayerData().currentHouse, yard.houseAfter);
        EXPECT_NE(m_game->GetLevel(), level) << "the next yard is a new level";
        EXPECT_EQ(m_game->GetPreviousLevel(), nullptr) << "the finished yard is gone";
        ExpectNatureStripsAroundTheYard();
    }
    EXPECT_EQ(m_game->GetPlayerData().currentStreet, 1);
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

TEST_F(LawnCycle, QuittingDuringTheFirstHouseNoteComesBackToItAtHomeWithTheYardKept) {
    m_answerGuide = true;
    ASSERT_TRUE(RunUntil([&] { return StateId() == "mowing"; }));
    PlayTest::ClearLawn(m_app->GetScene());
    m_answerGuide = false;
    Game::UI* ui = Game::UI::Get();
    ASSERT_TRUE(RunUntil([&] { return ui->Onboarding()->IsShowing(); })) << "no first-house note after the yard";
    m_app->Quit();
    m_app.reset();

    AppOptions o;
    o.dataDir = m_dir.string();
    o.seed = 3;
    o.clock = "2027-03-01T09:05:00";
    m_app = std::make_unique<GameApp>(o, GameApp::Mode::Driver);
    std::string error;
    ASSERT_TRUE(m_app->Start(error)) << error;
    m_app->Input().SetScreenSize(SCREEN);
    m_game = Game::Game::Instance();
    EXPECT_EQ(m_game->GetPlayerData().numLevelsCompleted, 1);
    ui = Game::UI::Get();
    ASSERT_TRUE(RunUntil([&] { return ui->Onboarding()->IsShowing(); })) << "the note did not come back at home";
    EXPECT_FALSE(Game::Game::State()->GetCurrentState<Game::GameStateHome>()->IsIdle()) << "the swipe waits for it";
    m_answerGuide = true;
    ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && !Game::UI::Get()->IsTransitioning(); }))
        << "home never became playable";
    EXPECT_TRUE(Game::Game::Onboarding()->HasTriggered("firstHouse"));
    m_script.Swipe(Engine::SwipeDirection::Up, SCREEN);
    EXPECT_TRUE(RunUntil([&] { return StateId() == "mowing"; }));
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}
