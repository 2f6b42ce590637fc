// The economy dialogs drawn at three screen shapes (3:4, 9:16, 9:21) over a small economy: a won rare
// chest, a hurry with its advert button, a van ware, the coins-needed offer and a coin gift; then the
// van's counter with its three wares and its keeper's introduction. The
// pictures go to build/preview/dialogs-WxH.png to be looked at; the test checks what numbers can: no
// text is clipped and every button is a thumb's size.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/canvas/PointerEventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/SpriteLibrary.h"
#include "engine/canvas/UIText.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/resources/Templates.h"
#include "framework/ui/LanguageLibrary.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/UIComponents.h"
#include "game/dialogs/DialogComponents.h"
#include "game/dialogs/DialogExtensions.h"
#include "game/screens/ScreenComponents.h"
#include "game/screens/ScreenEconomy.h"
#include "game/ui/common/CommonUIComponents.h"
#include "game/ui/common/UIButtonMowing.h"
#include "game/van/UIConsumablesVan.h"
#include "game/van/UIVanIntro.h"

#include "framework/ui/SheetScene.h"
#include "game/economy/EconomyFixture.h"

#include <filesystem>
#include <functional>

using namespace Game;
using V = UIDialogChestBase::Variations;

namespace {

// Puts real game content under the small economy. Most of what it fills is shared by the process,
// so the destructor has to undo it for the tests that follow.
struct DialogSheet : EconomyTest::Fixture {
    DialogSheet() {
        // Content comes first, because the language folder below is loaded from it.
        TestEnv::UseGameContent(Engine::Resources::Shared());
        // Templates name their components, so each set has to be registered before the first
        // dialog or panel is built.
        Engine::ComponentRegistry& c = Engine::ComponentRegistry::Shared();
        Engine::CanvasComponents::Register(c);
        Tarn::UIComponents::Register(c);
        CommonUIComponents::Register(c);
        ScreenComponents::Register(c);
        DialogComponents::Register(c);
        // The fanfares throw confetti.
        c.Add<Engine::ParticleSystem>("ParticleSystem");
        // Sprites and texts cached by an earlier test could come from other content, so both
        // libraries start empty.
        Engine::SpriteLibrary::Shared().Clear();
        Tarn::LanguageLibrary::Shared().Clear();
        Tarn::LanguageLibrary::Shared().LoadFolder();
        ScreenEconomy::SetOffers(offers.get());
    }
    // The offers belong to the base fixture, which is destroyed after this body has run. Taking
    // the pointer back here leaves the screens without a dangling one.
    ~DialogSheet() override {
        ScreenEconomy::SetOffers(nullptr);
        Tarn::LanguageLibrary::Shared().Clear();
        Engine::SpriteLibrary::Shared().Clear();
        Engine::Resources::Shared().ClearRoots();
    }
};

} // namespace

TEST_F(DialogSheet, EveryEconomyDialogLooksFinishedAtEveryScreenShape) {
    // One camera serves all shapes; without a working one there is nothing to draw, so the test
    // stops here.
    SheetTest::Camera camera;
    ASSERT_TRUE(camera.IsReady());
    // The hurry dialog needs a chest that is still unlocking, so the one in slot 0 is started and
    // moved ten minutes on. This happens once, and all shapes share that state.
    offers->Chests().AddChest("chest.common");
    offers->Chests().StartHatchingChest(0);
    Advance(600);
    for (Engine::Vec2i shape : SheetTest::SHAPES) {
        const std::string where = SheetTest::ShapeName(shape);
        SCOPED_TRACE(where);
        // Each shape gets a new scene and a new UI, so no layout carries over from the one before.
        SheetTest::SheetScene scene(shape);
        Tarn::TarnUI* ui = scene.Ui();
        ASSERT_NE(ui, nullptr);
        Tarn::UIDialogManager& dialogs = ui->DialogManager();

        // The functions hold the dialog manager by reference and are good for this pass of the
        // loop only. They pass no answer callback, as only the looks matter here.
        const std::pair<const char*, std::function<void()>> openers[] = {
            {"won",
             [&] {
                 DialogExtensions::ShowChestDialog(dialogs, Item("chest.rare"), V::WON_CHEST_START_UNLOCK,
                                                   OfferModifiers::NONE, nullptr);
             }},
            {"hurry",
             [&] {
                 DialogExtensions::ShowChestDialog(dialogs, Item("chest.common"), V::PURCHASE_HURRY,
                                                   OfferModifiers::NONE, nullptr);
             }},
            {"ware", [&] { DialogExtensions::ShowConsumableDialog(dialogs, Item("mowbotBundle"), nullptr); }},
            {"short", [&] { DialogExtensions::ShowGemsNeededDialog(dialogs, Item("coins.large"), 200, nullptr); }},
            {"gift",
             [&] {
                 DialogExtensions::ShowCurrencyDialog(
                     dialogs, Tarn::Localisation::LocaliseWithInsertions("GAME/CURRENCY_DIALOG_BODY", 250), nullptr);
             }},
        };
        SheetTest::ContactSheet sheet(shape);
        for (const auto& [name, open] : openers) {
            open();
            // Gives the dialog time to finish its entrance; measured earlier, it could still be
            // scaled or moving.
            scene.Tick(0.6f);
            Tarn::UIDialogBase* up = dialogs.CurrentDialog();
            ASSERT_NE(up, nullptr) << name;
            // The label joins shape and dialog name, so a failure says which picture to look at.
            SheetTest::ExpectReadableAndTouchable(up->GetObject(), where + " " + name);
            sheet.Add(scene.Shoot(camera));
            // Dismissed and given time to leave, so that the next opener starts with an empty
            // screen and its dialog becomes the current one.
            up->Dismiss();
            scene.Tick(0.5f);
        }
        sheet.Save("dialogs");

        // The panels go on a sheet of their own, saved under another name than the dialogs.
        SheetTest::ContactSheet van(shape);
        auto* counter = ui->AddPanel<UIConsumablesVan>("Ui/consumablesVan");
        ASSERT_NE(counter, nullptr);
        counter->Init();
        // The wares are passed as pointers to catalogue items, which stay owned by the economy.
        counter->SetUpConsumables({&Item("nosBundle"), &Item("mowbotBundle"), &Item("critterlure")}, nullptr);
        counter->ShowPanel(true);
        scene.Tick(0.6f);
        SheetTest::ExpectReadableAndTouchable(counter->GetObject(), where + " van counter");
        van.Add(scene.Shoot(camera));
        // The counter is hidden first, or it would still stand behind the introduction in the next
        // picture.
        counter->HidePanel(true);
        scene.Tick(0.5f);
        auto* intro = ui->AddPanel<UIVanIntro>("Ui/vanIntro");
        ASSERT_NE(intro, nullptr);
        intro->Init();
        // Showing a line is a routine that lasts until the player presses, so its handle is kept
        // to see that it is still waiting.
        Engine::RoutineHandle line = intro->StartRoutine(intro->ShowDialog(
            Tarn::Localisation::LocaliseWithInsertions(UIVanIntro::INTRO_TERMS[0], std::string("Maisie"))));
        // Long enough for the whole line to be typed, so that the text is measured at its full
        // length.
        scene.Tick(4.f);
        SheetTest::ExpectReadableAndTouchable(intro->GetObject(), where + " van intro");
        EXPECT_TRUE(line.IsRunning()) << "a typed line waits for a press";
        EXPECT_FLOAT_EQ(intro->HeadAngle(), intro->HeadRest()) << "the head is back at rest once typed";
        van.Add(scene.Shoot(camera));
        van.Save("van");
    }
}
