// The first minutes of a new game drawn at three screen shapes (3:4, 9:16, 9:21): the rider choice, the first
// tutorial step, the lawn being mowed, the street sign with its first-house note, and the home screen. The
// pictures go to build/preview/flow-WxH.png to be looked at; the test checks what numbers can: no text on
// those screens is clipped and every button there is a thumb's size.

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Image.h"
#include "game/flow/GameStateHome.h"

#include "GuideAnswers.h"
#include "framework/ui/ContactSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

using namespace App;

namespace {

constexpr int MAX_FRAMES = 60 * 90;

class ScreensLook : public ::testing::Test {
protected:
    void Start(Engine::Vec2i shape) {
        m_screen = shape;
        m_dir = std::filesystem::temp_directory_path() /
                ("gs-play-" + std::to_string(getpid()) + "-look-" + std::to_string(shape.y));
        std::filesystem::remove_all(m_dir);
        AppOptions o;
        o.dataDir = m_dir.string();
        o.seed = 5;
        o.clock = "2027-03-01T09:00:00";
        Engine::Screen::SetSize(m_screen);
        Engine::Log::ClearErrors();
        m_app = std::make_unique<GameApp>(o, GameApp::Mode::Driver);
        std::string error;
        ASSERT_TRUE(m_app->Start(error)) << error;
        m_app->Input().SetScreenSize(m_screen);
        m_game = Game::Game::Instance();
    }
    void Stop() {
        m_app->Quit();
        m_app.reset();
        std::filesystem::remove_all(m_dir);
    }

    bool RunUntil(const std::function<bool()>& done, bool answer = true) {
        for (int i = 0; i < MAX_FRAMES; ++i) {
            if (done()) return true;
            if (answer && m_script.IsIdle()) PlayTest::AnswerGuide(m_app->GetScene(), m_script);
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
    std::string StateId() const { return Game::Game::State()->CurrentStateID(); }

    Engine::Vec2i m_screen{720, 1280};
    std::filesystem::path m_dir;
    std::unique_ptr<GameApp> m_app;
    Game::Game* m_game = nullptr;
    Engine::PointerScript m_script;
    std::unique_ptr<SheetTest::Camera> m_camera;
};

} // namespace

TEST_F(ScreensLook, TheFirstMinutesLookFinishedAtEveryScreenShape) {
    m_camera = std::make_unique<SheetTest::Camera>();
    ASSERT_TRUE(m_camera->IsReady());
    for (Engine::Vec2i shape : SheetTest::SHAPES) {
        const std::string where = SheetTest::ShapeName(shape);
        SCOPED_TRACE(where);
        Start(shape);
        SheetTest::ContactSheet shots(shape);

        // The age gate and the consent question come first and are answered; the intro runs untouched.
        ASSERT_TRUE(RunUntil([&] { return PlayTest::ButtonAt(m_app->GetScene(), "Rider1").has_value(); }));
        RunSeconds(0.6f);
        shots.Add(Draw());
        SheetTest::ExpectReadableAndTouchable(m_app->GetScene(), where + " rider choice");

        const auto* mower = m_game->GetMower();
        ASSERT_TRUE(RunUntil([&] { return mower->GetControlState() == Game::Mower::ControlStateType::NORTH; }));
        RunSeconds(0.8f);
        shots.Add(Draw());
        SheetTest::ExpectReadableAndTouchable(m_app->GetScene(), where + " tutorial step");

        ASSERT_TRUE(RunUntil([&] { return StateId() == "mowing"; }));
        RunSeconds(2.f);
        shots.Add(Draw());
        SheetTest::ExpectReadableAndTouchable(m_app->GetScene(), where + " mowing");

        PlayTest::ClearLawn(m_app->GetScene());
        Game::UI* ui = Game::UI::Get();
        ASSERT_TRUE(RunUntil([&] { return ui->Onboarding()->IsShowing(); }, false)) << "no first-house note";
        RunSeconds(1.5f);
        shots.Add(Draw());
        SheetTest::ExpectReadableAndTouchable(m_app->GetScene(), where + " street sign");

        ASSERT_TRUE(RunUntil([&] {
            const auto* home = Game::Game::State()->GetCurrentState<Game::GameStateHome>();
            return home && home->IsIdle();
        }));
        RunSeconds(0.6f);
        shots.Add(Draw());
        SheetTest::ExpectReadableAndTouchable(m_app->GetScene(), where + " home");
        EXPECT_TRUE(PlayTest::ButtonAt(m_app->GetScene(), "Options").has_value());
        EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();

        shots.Save("flow");
        Stop();
    }
}
