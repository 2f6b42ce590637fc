// The first minutes of a new game drawn at three screen shapes (3:4, 9:16, 9:21): the rider choice, the first
// tutorial step, the lawn being mowed, the street sign with its first-house note, and the home screen. The
// pictures go to build/preview/flow-WxH.png to be looked at; the test checks what numbers can: no text on
// those screens is clipped and every button there is a thumb's size.

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "game/flow/GameStateHome.h"

#include "GuideAnswers.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

using namespace App;

namespace {

constexpr int MAX_FRAMES = 60 * 90;
constexpr float MIN_TOUCH = 88.f;

struct Shape {
    int width, height;
};

class ScreensLook : public ::testing::Test {
protected:
    void Start(Shape shape) {
        m_screen = {shape.width, shape.height};
        m_dir = std::filesystem::temp_directory_path() /
                ("gs-play-" + std::to_string(getpid()) + "-look-" + std::to_string(shape.height));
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
    Engine::Image Draw() {
        Engine::Canvas::ForceUpdateCanvases(m_app->GetScene());
        Engine::RenderTarget target({m_screen.x, m_screen.y, true, 1});
        m_renderer->Render(m_app->GetScene(), &target);
        return target.ReadPixels();
    }
    /// Every text on screen fits its box; every button there is big enough to hit.
    void ExpectReadableAndTouchable(const std::string& where) {
        for (Engine::Canvas* canvas : Engine::Canvas::EnabledCanvases(m_app->GetScene())) {
            for (Engine::UIText* text : canvas->GetObject().GetComponentsInChildren<Engine::UIText>()) {
                if (text->Text().empty()) continue;
                EXPECT_TRUE(text->Layout().fits) << where << ": '" << text->Text() << "' is clipped";
            }
            for (auto* button : canvas->GetObject().GetComponentsInChildren<Game::UIButtonMowing>()) {
                Engine::Vec2 size = Engine::RectTransform::Of(button->GetObject())->Size();
                EXPECT_GE(std::min(size.x, size.y), MIN_TOUCH) << where << ": " << button->GetObject().Name();
            }
        }
    }
    std::string StateId() const { return Game::Game::State()->CurrentStateID(); }

    Engine::Vec2i m_screen{720, 1280};
    std::filesystem::path m_dir;
    std::unique_ptr<GameApp> m_app;
    Game::Game* m_game = nullptr;
    Engine::PointerScript m_script;
    std::unique_ptr<Engine::Renderer> m_renderer;
};

} // namespace

TEST_F(ScreensLook, TheFirstMinutesLookFinishedAtEveryScreenShape) {
    std::string error;
    auto context = Engine::RenderContext::Create(&error);
    ASSERT_TRUE(context) << error;
    m_renderer = std::make_unique<Engine::Renderer>();
    for (Shape shape : {Shape{720, 960}, Shape{720, 1280}, Shape{720, 1680}}) {
        const std::string where = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        SCOPED_TRACE(where);
        Start(shape);
        std::vector<Engine::Image> shots;

        // The age gate and the consent question come first and are answered; the intro runs untouched.
        ASSERT_TRUE(RunUntil([&] { return PlayTest::ButtonAt(m_app->GetScene(), "Rider1").has_value(); }));
        RunSeconds(0.6f);
        shots.push_back(Draw());
        ExpectReadableAndTouchable(where + " rider choice");

        const auto* mower = m_game->GetMower();
        ASSERT_TRUE(RunUntil([&] { return mower->GetControlState() == Game::Mower::ControlStateType::NORTH; }));
        RunSeconds(0.8f);
        shots.push_back(Draw());
        ExpectReadableAndTouchable(where + " tutorial step");

        ASSERT_TRUE(RunUntil([&] { return StateId() == "mowing"; }));
        RunSeconds(2.f);
        shots.push_back(Draw());
        ExpectReadableAndTouchable(where + " mowing");

        PlayTest::ClearLawn(m_app->GetScene());
        Game::UI* ui = Game::UI::Get();
        ASSERT_TRUE(RunUntil([&] { return ui->Onboarding()->IsShowing(); }, false)) << "no first-house note";
        RunSeconds(1.5f);
        shots.push_back(Draw());
        ExpectReadableAndTouchable(where + " street sign");

        ASSERT_TRUE(RunUntil([&] {
            const auto* home = Game::Game::State()->GetCurrentState<Game::GameStateHome>();
            return home && home->IsIdle();
        }));
        RunSeconds(0.6f);
        shots.push_back(Draw());
        ExpectReadableAndTouchable(where + " home");
        EXPECT_TRUE(PlayTest::ButtonAt(m_app->GetScene(), "Options").has_value());
        EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();

        constexpr int GAP = 24;
        const int n = static_cast<int>(shots.size());
        Engine::Image sheet(n * shape.width + (n - 1) * GAP, shape.height, {40, 40, 40, 255});
        for (int s = 0; s < n; ++s)
            for (int y = 0; y < shape.height; ++y)
                for (int x = 0; x < shape.width; ++x)
                    sheet.SetPixel(s * (shape.width + GAP) + x, y, shots[static_cast<size_t>(s)].Pixel(x, y));
        std::filesystem::create_directories(TestEnv::BuildDir() / "preview");
        sheet.SavePng((TestEnv::BuildDir() / "preview" / ("flow-" + where + ".png")).string());
        Stop();
    }
}
