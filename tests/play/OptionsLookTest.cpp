// The options screen, its language picker and credits, and the two cross-promotion screens, drawn in the real
// game at three screen shapes (3:4, 9:16, 9:21) into build/preview/options-WxH.png to be looked at. The test
// checks what numbers can: no text on them is clipped, in any of the ten languages, and every button is a
// thumb's size.

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "framework/ui/StringTable.h"
#include "game/flow/GameStateHome.h"
#include "game/screens/UIDialogCredits.h"
#include "game/screens/UIDialogLanguage.h"
#include "game/screens/UIDialogXPromo.h"

#include "GuideAnswers.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

constexpr int MAX_FRAMES = 60 * 90;
constexpr float MIN_TOUCH = 88.f;

class OptionsLook : public ::testing::Test {
protected:
    void Start(Engine::Vec2i screen) {
        m_screen = screen;
        m_dir = std::filesystem::temp_directory_path() /
                ("gs-play-" + std::to_string(getpid()) + "-options-look-" + std::to_string(screen.y));
        std::filesystem::remove_all(m_dir);
        App::AppOptions o;
        o.dataDir = m_dir.string();
        o.seed = 5;
        o.clock = "2027-03-01T09:00:00";
        Engine::Screen::SetSize(m_screen);
        Engine::Log::ClearErrors();
        m_app = std::make_unique<App::GameApp>(o, App::GameApp::Mode::Driver);
        std::string error;
        ASSERT_TRUE(m_app->Start(error)) << error;
        m_app->Input().SetScreenSize(m_screen);
    }
    void Stop() {
        m_app->Quit();
        m_app.reset();
        std::filesystem::remove_all(m_dir);
    }
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < MAX_FRAMES; ++i) {
            if (done()) return true;
            if (m_script.IsIdle()) PlayTest::AnswerGuide(m_app->GetScene(), m_script);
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
    bool Tap(const std::string& name) {
        if (!RunUntil([&] { return PlayTest::ButtonAt(m_app->GetScene(), name).has_value(); })) return false;
        m_script.Tap(*PlayTest::ButtonAt(m_app->GetScene(), name));
        return RunUntil([&] { return m_script.IsIdle(); });
    }
    Tarn::UIDialogManager& Dialogs() const { return Game::UI::Get()->DialogManager(); }
    Engine::Image Draw() {
        Engine::Canvas::ForceUpdateCanvases(m_app->GetScene());
        Engine::RenderTarget target({m_screen.x, m_screen.y, true, 1});
        m_renderer->Render(m_app->GetScene(), &target);
        return target.ReadPixels();
    }
    void ExpectReadableAndTouchable(const std::string& where) {
        Engine::Canvas::ForceUpdateCanvases(m_app->GetScene());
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
    bool IdleAtHome() const {
        const auto* home = Game::Game::State()->GetCurrentState<Game::GameStateHome>();
        return home && home->IsIdle() && !Game::UI::Get()->IsTransitioning();
    }

    Engine::Vec2i m_screen{720, 1280};
    std::filesystem::path m_dir;
    std::unique_ptr<App::GameApp> m_app;
    Engine::PointerScript m_script;
    std::unique_ptr<Engine::Renderer> m_renderer;
};

} // namespace

TEST_F(OptionsLook, TheOptionsAndCrossPromotionLookFinishedAtEveryScreenShape) {
    std::string error;
    auto context = Engine::RenderContext::Create(&error);
    ASSERT_TRUE(context) << error;
    m_renderer = std::make_unique<Engine::Renderer>();
    for (Engine::Vec2i screen : {Engine::Vec2i{720, 960}, Engine::Vec2i{720, 1280}, Engine::Vec2i{720, 1680}}) {
        const std::string where = std::to_string(screen.x) + "x" + std::to_string(screen.y);
        SCOPED_TRACE(where);
        Start(screen);
        ASSERT_TRUE(RunUntil([&] { return Game::Game::State()->CurrentStateID() == "mowing"; }));
        PlayTest::ClearLawn(m_app->GetScene());
        ASSERT_TRUE(RunUntil([&] { return IdleAtHome(); }));
        std::vector<Engine::Image> shots;

        ASSERT_TRUE(Tap("Options"));
        ASSERT_TRUE(RunUntil([&] { return Game::UI::Get()->Options() && !Game::UI::Get()->IsTransitioning(); }));
        RunSeconds(0.4f);
        shots.push_back(Draw());
        // The longest words of each language, on the smallest screen too.
        for (const std::string& code : Tarn::StringTable::GetAllLanguageCodes()) {
            Tarn::StringTable::SetLanguage(code);
            ExpectReadableAndTouchable(where + " options in " + code);
        }
        Tarn::StringTable::SetLanguage("en");

        Game::UIDialogLanguage::Queue(Dialogs());
        RunSeconds(0.6f);
        ASSERT_TRUE(Tap("ja"));
        shots.push_back(Draw());
        ExpectReadableAndTouchable(where + " language");
        m_script.Back();
        ASSERT_TRUE(RunUntil([&] { return !Dialogs().IsDialogUp(); }));
        EXPECT_EQ(Tarn::StringTable::GetLanguageCode(), "ja") << "the back key closes the picker as OK does";
        Tarn::StringTable::SetLanguage("en");

        Game::UIDialogCredits::Queue(Dialogs());
        RunSeconds(1.2f);
        shots.push_back(Draw());
        ExpectReadableAndTouchable(where + " credits");
        m_script.Back();
        ASSERT_TRUE(RunUntil([&] { return !Dialogs().IsDialogUp(); }));

        // Between lawns the question stands over the street, not over the options.
        ASSERT_TRUE(Tap("Done"));
        ASSERT_TRUE(RunUntil([&] { return !Game::UI::Get()->Options() && IdleAtHome(); }));
        Game::UI::Get()->HideHome();
        RunSeconds(0.4f);
        Game::UI::Get()->ShowCrossPromo(Game::CrossPromoBillboard::GAME_TYPE::VAULT_BIRD);
        RunSeconds(0.5f);
        shots.push_back(Draw());
        ExpectReadableAndTouchable(where + " cross-promotion");
        ASSERT_TRUE(Tap("NotNow"));
        ASSERT_TRUE(RunUntil([&] { return !Game::UI::Get()->IsShowingCrossPromo(); }));

        Game::UIDialogXPromo::Queue(Dialogs(), Game::UIDialogXPromo::Setup::Variations::REEF_RUNNER);
        RunSeconds(1.5f);
        shots.push_back(Draw());
        ExpectReadableAndTouchable(where + " video advert");
        EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();

        constexpr int GAP = 24;
        const int n = static_cast<int>(shots.size());
        Engine::Image sheet(n * screen.x + (n - 1) * GAP, screen.y, {40, 40, 40, 255});
        for (int s = 0; s < n; ++s)
            for (int y = 0; y < screen.y; ++y)
                for (int x = 0; x < screen.x; ++x)
                    sheet.SetPixel(s * (screen.x + GAP) + x, y, shots[static_cast<size_t>(s)].Pixel(x, y));
        std::filesystem::create_directories(TestEnv::BuildDir() / "preview");
        sheet.SavePng((TestEnv::BuildDir() / "preview" / ("options-" + where + ".png")).string());
        Stop();
    }
}
