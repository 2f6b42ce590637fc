// The consent and age-gate dialogs, the framework's and the game's, and the framework's options screen,
// drawn at three screen shapes (3:4,
// 9:16, 9:21) over a plain sky. Each picture is written to build/preview/consent-NAME-WxH.png to be
// looked at; the test checks what numbers can: every dialog comes up, no text is clipped, and every
// button is a thumb's size.

#include "app/Registration.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerEventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/SpriteLibrary.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/resources/Templates.h"
#include "features/consent/ConsentFeature.h"
#include "features/consent/UIDialogAgeGate.h"
#include "framework/ui/LanguageLibrary.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/UIDialogManager.h"
#include "framework/ui/UiOptions.h"
#include "game/ui/common/UIButtonMowing.h"

#include "framework/ui/SheetScene.h"

#include <filesystem>
#include <functional>

using namespace Tarn;
using Variations = ConsentPrompts::Variations;

namespace {

// One picture to take. The name goes into the failure trace and the picture's file name; an empty
// open function marks the shot that is no dialog and is instantiated from its template instead.
struct Shot {
    const char* name;
    std::function<void(UIDialogManager&, ConsentFeature&)> open;
};

} // namespace

TEST(ConsentSheet, TheConsentDialogsLookFinishedAtEveryScreenShape) {
    App::ConfigureResources();
    App::RegisterComponents();
    // Both libraries are shared by the whole test program, so what earlier tests left in them is
    // thrown out before the languages are loaded.
    Engine::SpriteLibrary::Shared().Clear();
    LanguageLibrary::Shared().Clear();
    LanguageLibrary::Shared().LoadFolder();

    const Shot shots[] = {
        {"ageGateFirst", [](UIDialogManager& d, ConsentFeature&) { d.ShowAgeGateDialog(true, {}); }},
        {"ageGateOptions",
         [](UIDialogManager& d, ConsentFeature& c) {
             // The age is set before the dialog opens, so this shot shows the gate for a player
             // whose age is already known, unlike the first one.
             c.SetAge(34);
             d.ShowAgeGateDialog(false, {});
         }},
        {"tracking",
         [](UIDialogManager& d, ConsentFeature&) {
             d.ShowConsentDialog(static_cast<int32_t>(Variations::SERVER_TRACKING_INITIAL), {});
         }},
        {"adverts",
         [](UIDialogManager& d, ConsentFeature&) {
             d.ShowConsentDialog(static_cast<int32_t>(Variations::TARGETTED_ADS_INTIIAL), {});
         }},
        {"options",
         [](UIDialogManager& d, ConsentFeature& c) {
             // One consent is already given when the options open, so the dialog is drawn over a
             // stored answer and not over an untouched state.
             c.SetConsentServerConnect(ConsentFeature::ConsentStateType::YES);
             d.ShowConsentDialog(static_cast<int32_t>(Variations::COMBINED_OPTIONS), {});
         }},
        {"gameAgeGate",
         [](UIDialogManager& d, ConsentFeature&) {
             // The game's own age gate is opened with a Setup that names the custom dialog; the
             // game's other dialogs below pass their name and title key to ShowCustomDialog.
             auto setup = std::make_shared<UIDialogAgeGate::Setup>();
             setup->customDialog = "dialogAgeGateScreen";
             d.ShowDialog(setup);
         }},
        {"gameServer",
         [](UIDialogManager& d, ConsentFeature&) {
             d.ShowCustomDialog("dialogServerConsentScreen", "GAME/GDPR_SERVERCONSENT_TITLE", {});
         }},
        {"gameAdverts",
         [](UIDialogManager& d, ConsentFeature&) {
             d.ShowCustomDialog("dialogAdvertisingConsentScreen", "GAME/GDPR_OPTIONS_ADVERTISING_TITLE", {});
         }},
        {"gameOptions",
         [](UIDialogManager& d, ConsentFeature&) {
             d.ShowCustomDialog("dialogFeatureConsentOptionsMenu", "GAME/GDPR_OPTIONS_TITLE", {});
         }},
        {"optionsScreen", {}},
    };

    // One camera serves all the shots, so it is checked once, before any scene is built.
    SheetTest::Camera camera;
    ASSERT_TRUE(camera.IsReady());
    SheetTest::SheetScene::Options options;
    options.features = [](FeatureRegistry& features) { App::RegisterFeatures(features); };
    options.settings = true;
    for (Engine::Vec2i shape : SheetTest::SHAPES) {
        for (const Shot& shot : shots) {
            // For the shot "tracking" this gives "tracking-WxH", which ends up in
            // "consent-tracking-WxH".
            const std::string where = std::string(shot.name) + "-" + SheetTest::ShapeName(shape);
            SCOPED_TRACE(where);
            // Built anew for each pair of shape and shot and destroyed at the end of the pass, so
            // no dialog stays open under the next one. The interface and the feature are looked up
            // again each time for the same reason: pointers from an earlier pass must not be kept.
            SheetTest::SheetScene scene(shape, options);
            TarnUI* ui = scene.Ui();
            ASSERT_NE(ui, nullptr);
            auto* consent = GameTarn::GetFeature<ConsentFeature>();
            ASSERT_NE(consent, nullptr);

            Engine::Object* shown = nullptr;
            if (shot.open) {
                shot.open(ui->DialogManager(), *consent);
                // The scene runs on for 0.6 before anything is looked at, so the dialog is checked
                // and drawn after its opening, not in its first frame.
                scene.Tick(0.6f);
                UIDialogBase* up = ui->DialogManager().CurrentDialog();
                // A dialog that does not come up ends the whole test here, since the code below
                // dereferences it; the checks made with EXPECT let the remaining shots go on.
                ASSERT_NE(up, nullptr);
                shown = &up->GetObject();
            } else {
                // The framework's options screen, which no part of the game opens yet.
                shown = Engine::Templates::Shared().Instantiate(scene.Scene(), "Ui/uiOptions");
                ASSERT_NE(shown, nullptr);
                auto* screen = shown->GetComponent<UiOptions>();
                // This screen has no dialog manager to open it, so the test initialises and shows
                // it by hand, in that order.
                screen->InitScreen();
                screen->Show();
                scene.Tick(0.6f);
                // Asked only after the tick, when the screen should have finished showing and
                // accept input.
                EXPECT_TRUE(screen->IsInteractive());
            }
            SheetTest::ExpectReadableAndTouchable(*shown, where);
            // A sheet of its own for each shot, so every file holds a single picture.
            SheetTest::ContactSheet sheet(shape);
            sheet.Add(scene.Shoot(camera));
            sheet.SaveAs("consent-" + where);
        }
    }
    // Leaves the shared libraries empty for the tests that run later in the same program.
    LanguageLibrary::Shared().Clear();
    Engine::SpriteLibrary::Shared().Clear();
}
