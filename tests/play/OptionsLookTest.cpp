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

#include "ShapedGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

// Reaches the screens by tapping buttons found by name in the scene, or by queueing dialogs
// directly, so that each can be drawn and measured.
class OptionsLook : public PlayTest::ShapedGame {
protected:
    OptionsLook() : ShapedGame("options-look") {}
    // Waits for the button to appear, then looks it up again for its present place. True means
    // only that the tap has been played out; what it sets off has to be waited for by the caller.
    bool Tap(const std::string& name) {
        if (!RunUntil([&] { return PlayTest::ButtonAt(m_app->GetScene(), name).has_value(); })) return false;
        m_script.Tap(*PlayTest::ButtonAt(m_app->GetScene(), name));
        return RunUntil([&] { return m_script.IsIdle(); });
    }
    Tarn::UIDialogManager& Dialogs() const { return Game::UI::Get()->DialogManager(); }
    // The state pointer is tested first, because the game may be in a state other than home.
    bool IdleAtHome() const {
        const auto* home = Game::Game::State()->GetCurrentState<Game::GameStateHome>();
        return home && home->IsIdle() && !Game::UI::Get()->IsTransitioning();
    }
};

} // namespace

// Each shape gets a game of its own, which is played past the first yard to reach home; five
// pictures then go onto one sheet per shape.
TEST_F(OptionsLook, TheOptionsAndCrossPromotionLookFinishedAtEveryScreenShape) {
    m_camera = std::make_unique<SheetTest::Camera>();
    ASSERT_TRUE(m_camera->IsReady());
    for (Engine::Vec2i screen : SheetTest::SHAPES) {
        const std::string where = SheetTest::ShapeName(screen);
        SCOPED_TRACE(where);
        Start(screen);
        ASSERT_TRUE(RunUntil([&] { return Game::Game::State()->CurrentStateID() == "mowing"; }));
        // The game begins in mowing, so the yard has to be finished before home and its Options
        // button can be reached.
        PlayTest::ClearLawn(m_app->GetScene());
        ASSERT_TRUE(RunUntil([&] { return IdleAtHome(); }));
        SheetTest::ContactSheet shots(screen);

        ASSERT_TRUE(Tap("Options"));
        ASSERT_TRUE(RunUntil([&] { return Game::UI::Get()->Options() && !Game::UI::Get()->IsTransitioning(); }));
        RunSeconds(0.4f);
        shots.Add(Draw());
        // The longest words of each language, on the smallest screen too.
        for (const std::string& code : Tarn::StringTable::GetAllLanguageCodes()) {
            // The language is set directly, past the picker, while the options stay open, so the
            // texts already on screen must follow it.
            Tarn::StringTable::SetLanguage(code);
            SheetTest::ExpectReadableAndTouchable(m_app->GetScene(), where + " options in " + code);
        }
        // Without this the next pictures would be in whichever language came last in the list.
        Tarn::StringTable::SetLanguage("en");

        Game::UIDialogLanguage::Queue(Dialogs());
        RunSeconds(0.6f);
        // The tap only marks a language in the picker. OK is left alone on purpose, so that the
        // back key below has a choice to carry out.
        ASSERT_TRUE(Tap("ja"));
        shots.Add(Draw());
        SheetTest::ExpectReadableAndTouchable(m_app->GetScene(), where + " language");
        m_script.Back();
        ASSERT_TRUE(RunUntil([&] { return !Dialogs().IsDialogUp(); }));
        EXPECT_EQ(Tarn::StringTable::GetLanguageCode(), "ja") << "the back key closes the picker as OK does";
        // The picker has really switched the game to Japanese, so English is put back for the
        // credits and the pictures after them.
        Tarn::StringTable::SetLanguage("en");

        Game::UIDialogCredits::Queue(Dialogs());
        // Long enough for the first credits line to stand fully shown, and too short for the next
        // to replace it.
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
        // Looked at once per shape, before the game stops, so that an error is reported under the
        // shape that caused it.
        EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();

        shots.Save("options");
        // The advert is still up, since it can be closed only after its countdown; stopping the
        // game ends it, and the next shape starts anew.
        Stop();
    }
}
