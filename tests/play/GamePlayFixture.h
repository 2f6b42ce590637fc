#pragma once
// Shared by the tests that play the real game in the driver's mode: a game on a data directory of its own,
// ticked frame by frame with a scripted finger, and the few steps of play they share.

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/input/PointerScript.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "game/flow/Game.h"
#include "game/flow/GameStateHome.h"
#include "game/flow/GameStateMowing.h"
#include "game/lawn/GrassMesh.h"
#include "game/lawn/Level.h"
#include "game/lawn/Mower.h"
#include "game/screens/UI.h"
#include "game/world/critters/CritterBase.h"
#include "game/world/critters/CritterSelector.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "GuideAnswers.h"

namespace PlayTest {

inline constexpr Engine::Vec2i SCREEN{720, 1280};
inline constexpr int MAX_FRAMES = 60 * 90;
inline constexpr int SWIPE_AGAIN_FRAMES = 90;

class GamePlay : public ::testing::Test {
protected:
    explicit GamePlay(const std::string& name, uint32_t seed = 5)
        : m_dir(std::filesystem::temp_directory_path() / ("gs-play-" + std::to_string(getpid()) + "-" + name)),
          m_seed(seed) {}

    void SetUp() override {
        // The error log is the process's: lines from games that earlier tests ran are not this game's.
        Engine::Log::ClearErrors();
        std::filesystem::remove_all(m_dir);
        StartGame();
    }
    void TearDown() override {
        StopGame();
        std::filesystem::remove_all(m_dir);
    }
    /// Starts the game on the fixture's folder, its device clock at `clock`.
    void StartGame(const std::string& clock = "2027-03-01T09:00:00") {
        App::AppOptions o;
        o.dataDir = m_dir.string();
        o.seed = m_seed;
        o.clock = clock;
        m_app = std::make_unique<App::GameApp>(o, App::GameApp::Mode::Driver);
        std::string error;
        ASSERT_TRUE(m_app->Start(error)) << error;
        m_app->Input().SetScreenSize(SCREEN);
        Engine::Screen::SetSize(SCREEN);
        m_game = Game::Game::Instance();
    }
    void StopGame() {
        if (!m_app) return;
        m_app->Quit();
        m_app.reset();
        m_game = nullptr;
    }

    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < MAX_FRAMES; ++i) {
            if (done()) return true;
            // The first game's guide asks for a rider and taps on its notes.
            if (m_answerGuide && m_script.IsIdle()) PlayTest::AnswerGuide(m_app->GetScene(), m_script);
            m_script.Feed(m_app->Input());
            m_app->Tick();
        }
        return done();
    }
    std::string StateId() const { return Game::Game::State()->CurrentStateID(); }
    /// At home with the mower waiting for the swipe (the first game's tutorial asks for it mid-sequence).
    bool WaitingForSwipe() const {
        // A first game's guide holds the mower for the swipe north; later ones wait at home.
        const auto control = m_game->GetMower()->GetControlState();
        return Game::Game::State()->GetCurrentState<Game::GameStateHome>() &&
               (control == Game::Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT ||
                control == Game::Mower::ControlStateType::NORTH);
    }
    bool IdleAtHome() const {
        const auto* home = Game::Game::State()->GetCurrentState<Game::GameStateHome>();
        return WaitingForSwipe() && home->IsIdle();
    }
    Game::GameStateMowing* Mowing() const { return Game::Game::State()->GetCurrentState<Game::GameStateMowing>(); }

    /// Every blade of the lawn goes at once.
    void ClearLawn() { PlayTest::ClearLawn(m_app->GetScene()); }
    /// From home: the swipe, the drive in, the whole lawn cut, and home again at the next yard.
    void PlayOneLawn() {
        // The first game's guide makes the swipe itself; later yards wait at home for the player's.
        ASSERT_TRUE(RunUntil([&] {
            return StateId() == "mowing" || (IdleAtHome() && !Game::UI::Get()->IsTransitioning());
        })) << "home never waited for the swipe";
        // A swipe that lands as the last note of the home screen fades may be taken by it: the player swipes again.
        int sinceSwipe = SWIPE_AGAIN_FRAMES;
        ASSERT_TRUE(RunUntil([&] {
            if (StateId() == "mowing") return true;
            if (++sinceSwipe >= SWIPE_AGAIN_FRAMES && m_script.IsIdle() && IdleAtHome()) {
                m_script.Swipe(Engine::SwipeDirection::Up, SCREEN);
                sinceSwipe = 0;
            }
            return false;
        }));
        ASSERT_TRUE(RunUntil([&] { return m_game->GetMower()->Pos().y > 0.5f; })) << "the mower never drove in";
        // The first yard's guide leads the mower step by step before it hands the lawn over.
        ASSERT_TRUE(RunUntil([&] { return m_game->GetMower()->IsPlayerInControl(); })) << "never in the player's hands";
        ClearLawn();
        ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && !Game::UI::Get()->IsTransitioning(); }))
            << "the lawn change never came home";
    }
    /// Past the tutorial yard (which gives nothing), at home before the first yard that does.
    void ToFirstRewardingYard() {
        PlayOneLawn();
        ASSERT_TRUE(m_game->GetLevel()->CanGiveRewards());
    }
    /// The stored value under `key` as a game started after a kill would read it: from a copy of the file, so
    /// that opening it changes nothing.
    std::string OnDisk(const std::string& key) const {
        const std::filesystem::path copy = m_dir / "disk-copy";
        std::filesystem::remove_all(copy);
        std::filesystem::create_directories(copy);
        for (const auto& entry : std::filesystem::directory_iterator(m_dir))
            if (entry.path().filename().string().starts_with("save.db"))
                std::filesystem::copy_file(entry.path(), copy / entry.path().filename());
        const std::string value = Engine::SettingsStore(copy / "save.db").GetString(key);
        std::filesystem::remove_all(copy);
        return value;
    }
    /// The coins of the wallet on the disk, counted as the game counts its balance.
    int CoinsOnDisk() const {
        const nlohmann::json wallet = nlohmann::json::parse(OnDisk("CH"), nullptr, false);
        if (!wallet.is_object()) return -1;
        return std::max(wallet.value("serverBal", 0) + wallet.value("localBal", 0) + wallet.value("syncBal", 0), 0);
    }
    /// A finger on the critter's marker, where the camera shows it.
    void TapMarker(const Game::CritterBase& critter) {
        const Engine::Camera* camera = Game::Game::GetCamera()->Camera();
        const Engine::Vec3 at = camera->WorldToScreenPoint(critter.Selector()->GetObject().Position());
        m_script.Tap({at.x, static_cast<float>(SCREEN.y) - at.y});
    }

    std::filesystem::path m_dir;
    uint32_t m_seed;
    std::unique_ptr<App::GameApp> m_app;
    Game::Game* m_game = nullptr;
    Engine::PointerScript m_script;
    bool m_answerGuide = true;
};

} // namespace PlayTest
