// The options screen, its language picker and credits, and the two cross-promotion screens, drawn in the real
// game at three screen shapes (3:4, 9:16, 9:21) into build/preview/options-WxH.png to be looked at. The test
// checks what numbers can: no text on them is clipped, in any of the ten languages, and every button is a
// thumb's size.

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Image.h"
#include "framework/ui/StringTable.h"
#include "game/flow/GameStateHome.h"
#include "game/screens/UIDialogCredits.h"
#include "game/screens/UIDialogLanguage.h"
#include "game/screens/UIDialogXPromo.h"

#include "GuideAnswers.h"
#include "framework/ui/ContactSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

constexpr int MAX_FRAMES = 60 * 90;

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
    Engine::Image Draw() { return m_camera->Shoot(m_app->GetScene(), m_screen); }
    bool IdleAtHome() const {
        const auto* home = Game::Game::State()->GetCurrentState<Game::GameStateHome>();
        return home && home->IsIdle() && !Game::UI::Get()->IsTransitioning();
    }

    Engine::Vec2i m_screen{720, 1280};
    std::filesystem::path m_dir;
    std::unique_ptr<App::GameApp> m_app;
    Engine::PointerScript m_script;
    std::unique_ptr<SheetTest::Camera> m_camera;
};

} // namespace

TEST_F(OptionsLook, TheOptionsAndCrossPromotionLookFinishedAtEveryScreenShape) {
    m_camera = std::make_unique<SheetTest::Camera>();
    ASSERT_TRUE(m_camera->IsReady());
    for (Engine::Vec2i screen : SheetTest::SHAPES) {
        const std::string where = SheetTest::ShapeName(screen);
        SCOPED_TRACE(where);
        Start(screen);
        ASSERT_TRUE(RunUntil([&] { return Game::Game::State()->CurrentStateID() == "mowing"; }));
        PlayTest::ClearLawn(m_app->GetScene());
        ASSERT_TRUE(RunUntil([&] { return IdleAtHome(); }));
        SheetTest::ContactSheet shots(screen);

        ASSERT_TRUE(Tap("Options"));
        ASSERT_TRUE(RunUntil([&] { return Game::UI::Get()->Options() && !Game::UI::Get()->IsTransitioning(); }));
        RunSeconds(0.4f);
        shots.Add(Draw());
        // The longest words of each language, on the smallest screen too.
        for (const std::string& code : Tarn::StringTable::GetAllLanguageCodes()) {
            Tarn::StringTable::SetLanguage(code);
            SheetTest::ExpectReadableAndTouchable(m_app->GetScene(), where + " options in " + code);
        }
        Tarn::StringTable::SetLanguage("en");

        Game::UIDialogLanguage::Queue(Dialogs());
        RunSeconds(0.6f);
        ASSERT_TRUE(Tap("ja"));
        shots.Add(Draw());
        SheetTest::ExpectReadableAndTouchable(m_app->GetScene(), where + " language");
        m_script.Back();
        ASSERT_TRUE(RunUntil([&] { return !Dialogs().IsDialogUp(); }));
        EXPECT_EQ(Tarn::StringTable::GetLanguageCode(), "ja") << "the back key closes the picker as OK does";
        Tarn::StringTable::SetLanguage("en");

        Game::UIDialogCredits::Queue(Dialogs());
        RunSeconds(1.2f);
        shots.Add(Draw());
        SheetTest::ExpectReadableAndTouchable(m_app->GetScene(), where + " credits");
        m_script.Back();
        ASSERT_TRUE(RunUntil([&] { return !Dialogs().IsDialogUp(); }));

        // Between lawns the question stands over the street, not over the options.
        ASSERT_TRUE(Tap("Done"));
        ASSERT_TRUE(RunUntil([&] { return !Game::UI::Get()->Options() && IdleAtHome(); }));
        Game::UI::Get()->HideHome();
        RunSeconds(0.4f);
        Game::UI::Get()->ShowCrossPromo(Game::CrossPromoBillboard::GAME_TYPE::VAULT_BIRD);
        RunSeconds(0.5f);
        shots.Add(Draw());
        SheetTest::ExpectReadableAndTouchable(m_app->GetScene(), where + " cross-promotion");
        ASSERT_TRUE(Tap("NotNow"));
        ASSERT_TRUE(RunUntil([&] { return !Game::UI::Get()->IsShowingCrossPromo(); }));

        Game::UIDialogXPromo::Queue(Dialogs(), Game::UIDialogXPromo::Setup::Variations::REEF_RUNNER);
        RunSeconds(1.5f);
        shots.Add(Draw());
        SheetTest::ExpectReadableAndTouchable(m_app->GetScene(), where + " video advert");
        EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();

        shots.Save("options");
        Stop();
    }
}
