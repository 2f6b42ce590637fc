#pragma once
// The real game in the driver's mode at one screen shape after another, for the tests that draw it into contact
// sheets: started on a data folder of its own per shape, ticked frame by frame with a scripted finger that
// answers the guide as a player would, and drawn off screen.

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/input/PointerScript.h"
#include "engine/render/Screen.h"
#include "framework/ui/ContactSheet.h"
#include "game/flow/Game.h"

#include "GuideAnswers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace PlayTest {

class ShapedGame : public ::testing::Test {
protected:
    static constexpr int MAX_FRAMES = 60 * 90;

    /// `name` keeps this test's folders apart from other tests'.
    explicit ShapedGame(std::string name) : m_name(std::move(name)) {}

    void Start(Engine::Vec2i shape) {
        m_screen = shape;
        m_dir = std::filesystem::temp_directory_path() /
                ("gs-play-" + std::to_string(getpid()) + "-" + m_name + "-" + std::to_string(shape.y));
        std::filesystem::remove_all(m_dir);
        App::AppOptions o;
        o.dataDir = m_dir.string();
        o.seed = 5;
        o.clock = "2027-03-01T09:00:00";
        Engine::Screen::SetSize(m_screen);
        // The error log is the process's: lines from games that earlier tests ran are not this game's.
        Engine::Log::ClearErrors();
        m_app = std::make_unique<App::GameApp>(o, App::GameApp::Mode::Driver);
        std::string error;
        ASSERT_TRUE(m_app->Start(error)) << error;
        m_app->Input().SetScreenSize(m_screen);
        m_game = Game::Game::Instance();
    }
    void Stop() {
        m_app->Quit();
        m_app.reset();
        m_game = nullptr;
        std::filesystem::remove_all(m_dir);
    }
    /// Frames until `done`, answering the guide unless told not to.
    bool RunUntil(const std::function<bool()>& done, bool answer = true) {
        for (int i = 0; i < MAX_FRAMES; ++i) {
            if (done()) return true;
            if (answer && m_script.IsIdle()) AnswerGuide(m_app->GetScene(), m_script);
            m_script.Feed(m_app->Input());
            m_app->Tick();
        }
        return done();
    }
    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            m_script.Feed(m_app->Input());
            m_app->Tick();
        }
    }
    Engine::Image Draw() { return m_camera->Shoot(m_app->GetScene(), m_screen); }

    std::string m_name;
    Engine::Vec2i m_screen{720, 1280};
    std::filesystem::path m_dir;
    std::unique_ptr<App::GameApp> m_app;
    Game::Game* m_game = nullptr;
    Engine::PointerScript m_script;
    std::unique_ptr<SheetTest::Camera> m_camera;
};

} // namespace PlayTest
