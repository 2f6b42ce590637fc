// The in-game panel and the home screen's menu under a player's taps: the pause screen stops the mower, lets
// it go on, or abandons the lawn for a fresh home, and it is up when the player comes back from another app; the
// options screen comes and goes, and mowing starts after it.

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "game/flow/GameStateHome.h"
#include "game/screens/UIInGame.h"

#include "GuideAnswers.h"

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

using namespace App;

namespace {

constexpr Engine::Vec2i SCREEN{720, 1280};
constexpr int MAX_FRAMES = 60 * 90;

class Overlays : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() / ("gs-play-" + std::to_string(getpid()) + "-overlays");
        std::filesystem::remove_all(m_dir);
        AppOptions o;
        o.dataDir = m_dir.string();
        o.seed = 11;
        o.clock = "2027-03-01T09:00:00";
        Engine::Screen::SetSize(SCREEN);
        Engine::Log::ClearErrors();
        m_app = std::make_unique<GameApp>(o, GameApp::Mode::Driver);
        std::string error;
        ASSERT_TRUE(m_app->Start(error)) << error;
        m_app->Input().SetScreenSize(SCREEN);
        m_game = Game::Game::Instance();
        // Through the guided first yard to the idle home screen of the second.
        ASSERT_TRUE(RunUntil([&] { return StateId() == "mowing"; }, true));
        PlayTest::ClearLawn(m_app->GetScene());
        ASSERT_TRUE(RunUntil([&] { return IdleAtHome(); }, true));
    }
    void TearDown() override {
        m_app->Quit();
        m_app.reset();
        std::filesystem::remove_all(m_dir);
    }

    bool RunUntil(const std::function<bool()>& done, bool answerGuide = false) {
        for (int i = 0; i < MAX_FRAMES; ++i) {
            if (done()) return true;
            if (answerGuide && m_script.IsIdle()) PlayTest::AnswerGuide(m_app->GetScene(), m_script);
            m_script.Feed(m_app->Input());
            m_app->Tick();
        }
        return done();
    }
    bool IdleAtHome() const {
        const auto* home = Game::Game::State()->GetCurrentState<Game::GameStateHome>();
        return home && home->IsIdle() && !Game::UI::Get()->IsTransitioning() &&
               m_game->GetMower()->GetControlState() == Game::Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT;
    }
    /// Taps a button once it stands on screen.
    bool Tap(const std::string& name) {
        if (!RunUntil([&] { return PlayTest::ButtonAt(m_app->GetScene(), name).has_value(); })) return false;
        m_script.Tap(*PlayTest::ButtonAt(m_app->GetScene(), name));
        return RunUntil([&] { return m_script.IsIdle(); });
    }
    void SwipeUpToMow() {
        m_script.Swipe(Engine::SwipeDirection::Up, SCREEN);
        ASSERT_TRUE(RunUntil([&] { return StateId() == "mowing" && m_game->LevelReady(); }));
    }
    std::string StateId() const { return Game::Game::State()->CurrentStateID(); }

    std::filesystem::path m_dir;
    std::unique_ptr<GameApp> m_app;
    Game::Game* m_game = nullptr;
    Engine::PointerScript m_script;
};

} // namespace

TEST_F(Overlays, ThePauseScreenStopsTheMowerLetsItGoOnOrAbandonsTheLawn) {
    SwipeUpToMow();
    ASSERT_TRUE(Tap("Pause"));
    EXPECT_TRUE(m_game->IsPaused());
    const Engine::Vec2 stopped = m_game->GetMower()->Pos();
    int frames = 0;
    RunUntil([&] { return ++frames > 120; });
    EXPECT_LT(glm::length(m_game->GetMower()->Pos() - stopped), 0.05f) << "a paused mower does not drive on";

    ASSERT_TRUE(Tap("Resume"));
    EXPECT_FALSE(m_game->IsPaused());

    const int yards = m_game->GetPlayerData().numLevelsCompleted;
    Engine::Ref<Game::Level> abandoned(m_game->GetLevel());
    ASSERT_TRUE(Tap("Pause"));
    ASSERT_TRUE(Tap("Quit"));
    EXPECT_FALSE(m_game->IsPaused());
    ASSERT_TRUE(RunUntil([&] { return IdleAtHome(); })) << "quitting did not lead to a playable home";
    EXPECT_FALSE(abandoned) << "the abandoned yard is gone";
    EXPECT_NE(m_game->GetLevel(), nullptr) << "and built afresh";
    EXPECT_EQ(m_game->GetPlayerData().numLevelsCompleted, yards);
    SwipeUpToMow();
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

TEST_F(Overlays, APlayerBackFromAnotherAppFindsTheLawnPaused) {
    SwipeUpToMow();
    // The pause button comes a moment after the lawn starts.
    ASSERT_TRUE(RunUntil([&] { return PlayTest::ButtonAt(m_app->GetScene(), "Pause").has_value(); }));
    m_app->SetFocus(false);
    m_app->SetFocus(true);
    RunUntil([&] { return m_game->IsPaused(); });
    EXPECT_TRUE(m_game->IsPaused());
    EXPECT_TRUE(Game::UI::Get()->InGame()->IsPauseScreenShowing());
    ASSERT_TRUE(Tap("Resume"));
    EXPECT_FALSE(m_game->IsPaused());
}

TEST_F(Overlays, TheOptionsScreenOpensFromHomeAndTheBackKeyLeadsBackToMowing) {
    ASSERT_TRUE(Tap("Options"));
    // A back key while the home screen makes way belongs to the screen on its way in: no quit question.
    m_script.Back();
    ASSERT_TRUE(RunUntil([&] { return Game::UI::Get()->Options() && !Game::UI::Get()->IsTransitioning(); }));
    EXPECT_FALSE(Game::UI::Get()->DialogManager().IsDialogUp());
    EXPECT_FALSE(Game::UI::Get()->Home()->IsShowing()) << "the options take the home screen's place";
    m_script.Back();
    ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && Game::UI::Get()->Home()->IsShowing(); }));
    EXPECT_EQ(Game::UI::Get()->Options(), nullptr) << "the screen is gone once hidden";
    SwipeUpToMow();
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}
