// The interface kit drawn at three screen shapes (3:4, 9:16, 9:21): the sheet of every piece, the
// generic dialog over it, and a waiting blocker that has given up. The pictures are written to
// build/preview/kit-WxH.png to be looked at; the test checks what can be checked by numbers:
// every template is sound, no text is clipped, and every button is a thumb's size.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/canvas/PointerEventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/SpriteLibrary.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/resources/Templates.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/UIComponents.h"
#include "framework/ui/UIDialogManager.h"
#include "framework/ui/UITimerText.h"
#include "game/ui/common/CommonUIComponents.h"
#include "game/ui/common/UIButtonMowing.h"

#include "framework/ui/SheetScene.h"
#include "framework/ui/UiFixture.h"

#include <filesystem>

using namespace Tarn;

namespace {

// Template paths checked one by one by the first test. A new kit piece is not validated here until
// its path is added.
constexpr const char* KIT[] = {"Ui/uiRoot",
                               "Ui/dialogGeneric",
                               "Ui/uiDialogNotifications",
                               "Ui/uiWaitingBlocker",
                               "Ui/uiWaitingBlockerStore",
                               "Kit/Sheet",
                               "Kit/ButtonGo",
                               "Kit/ButtonCream",
                               "Kit/ButtonSun",
                               "Kit/ButtonTomato",
                               "Kit/ButtonClose",
                               "Kit/ButtonBack",
                               "Kit/Ribbon",
                               "Kit/Toggle",
                               "Kit/Slider",
                               "Kit/CoinCounter",
                               "Kit/Timer"};

class KitSheetTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        // Content roots are set before the language folder is loaded, which is read from them, and
        // component types are registered before any template that names them is used. The shared
        // libraries are cleared first so that nothing cached by an earlier test is reused.
        TestEnv::UseGameContent(Engine::Resources::Shared());
        Engine::ComponentRegistry& c = Engine::ComponentRegistry::Shared();
        Engine::CanvasComponents::Register(c);
        Tarn::UIComponents::Register(c);
        Game::CommonUIComponents::Register(c);
        Engine::SpriteLibrary::Shared().Clear();
        LanguageLibrary::Shared().Clear();
        LanguageLibrary::Shared().LoadFolder();
    }
    void TearDown() override {
        LanguageLibrary::Shared().Clear();
        Engine::SpriteLibrary::Shared().Clear();
        Engine::Resources::Shared().ClearRoots();
    }
};

} // namespace

TEST_F(KitSheetTest, EveryKitTemplateIsSound) {
    for (const char* path : KIT) {
        // Validate returns a list of problems. EXPECT lets the loop go on, so one run reports
        // every broken template, each with its first error.
        std::vector<std::string> errors = Engine::Templates::Shared().Validate(path);
        EXPECT_TRUE(errors.empty()) << path << ": " << (errors.empty() ? "" : errors.front());
    }
}

TEST_F(KitSheetTest, TheKitLooksFinishedAtEveryScreenShape) {
    // One camera serves all the shapes, while the scene and the contact sheet are made anew for
    // each, so no dialog or blocker carries over to the next shape.
    SheetTest::Camera camera;
    ASSERT_TRUE(camera.IsReady());
    for (Engine::Vec2i shape : SheetTest::SHAPES) {
        const std::string where = SheetTest::ShapeName(shape);
        SCOPED_TRACE(where);
        SheetTest::SheetScene scene(shape);
        TarnUI* ui = scene.Ui();
        ASSERT_NE(ui, nullptr);
        SheetTest::ContactSheet sheet(shape);

        Engine::Object* kit = ui->AddPanelObject("Kit/Sheet");
        ASSERT_NE(kit, nullptr);
        // A fixed time span puts the same text in the timer on each run, which keeps the pictures
        // comparable.
        kit->FindPath("Timer/Amount")->GetComponent<UITimerText>()->Set(Engine::TimeSpan(0, 2, 4, 30), true);
        // Time is ticked before each shot so that panels and dialogs have moved into place; the
        // readability check then measures the settled layout.
        scene.Tick(1.f);
        sheet.Add(scene.Shoot(camera));
        SheetTest::ExpectReadableAndTouchable(*kit, where + " sheet");

        ui->DialogManager().ShowDialogYesNo(TarnUI::QUIT_TITLE, TarnUI::QUIT_MSG, {});
        scene.Tick(0.6f);
        sheet.Add(scene.Shoot(camera));
        UIDialogBase* up = ui->DialogManager().CurrentDialog();
        // Must be an ASSERT: the dialog is dereferenced straight after, both for the check and to
        // dismiss it.
        ASSERT_NE(up, nullptr);
        SheetTest::ExpectReadableAndTouchable(up->GetObject(), where + " dialog");

        // The dialog is given half a second to leave before the blocker comes up, so the two do
        // not share a picture.
        up->Dismiss();
        scene.Tick(0.5f);
        // The blocker gives up after 2 seconds. The first shot at 1 second shows it waiting; 1.5
        // more make 2.5, past the limit, so the second shot shows the message that replaces the
        // wait.
        UIWaitingBlocker::TimeoutConfig timeout{Localisation::Localise("GAME/STORE_NOT_CONNECTED"), 2.f, {}};
        ASSERT_TRUE(ui->ShowWaitingBlocker({}, "Ui/uiWaitingBlockerStore", timeout));
        scene.Tick(1.f);
        sheet.Add(scene.Shoot(camera));
        scene.Tick(1.5f);
        sheet.Add(scene.Shoot(camera));
        ASSERT_TRUE(ui->CurrentWaitingBlocker()->HasTimedOut());
        SheetTest::ExpectReadableAndTouchable(ui->CurrentWaitingBlocker()->GetObject(), where + " blocker");
        // Saved inside the loop, once per shape, after the four shots: sheet, dialog, waiting
        // blocker and timed-out blocker. A fatal failure earlier in the loop leaves that shape
        // without a file.
        sheet.Save("kit");
    }
}
