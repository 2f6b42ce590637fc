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
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/resources/Templates.h"
#include "features/consent/ConsentFeature.h"
#include "features/consent/UIDialogAgeGate.h"
#include "framework/ui/LanguageLibrary.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/UIDialogManager.h"
#include "framework/ui/UiOptions.h"
#include "game/ui/common/UIButtonMowing.h"

#include "framework/ui/UiFixture.h"

#include <filesystem>
#include <functional>

using namespace Tarn;
using Variations = ConsentPrompts::Variations;

namespace {

struct Shot {
    const char* name;
    std::function<void(UIDialogManager&, ConsentFeature&)> open;
};

void ExpectReadableAndTouchable(Engine::Object& root, const std::string& where) {
    for (Engine::UIText* text : root.GetComponentsInChildren<Engine::UIText>())
        EXPECT_TRUE(text->Layout().fits) << where << ": '" << text->Text() << "' is clipped";
    for (Game::UIButtonMowing* button : root.GetComponentsInChildren<Game::UIButtonMowing>()) {
        Engine::Vec2 size = Engine::RectTransform::Of(button->GetObject())->Size();
        EXPECT_GE(std::min(size.x, size.y), 88.f) << where << ": " << button->GetObject().Name();
    }
}

} // namespace

TEST(ConsentSheet, TheConsentDialogsLookFinishedAtEveryScreenShape) {
    App::ConfigureResources();
    App::RegisterComponents();
    Engine::SpriteLibrary::Shared().Clear();
    LanguageLibrary::Shared().Clear();
    LanguageLibrary::Shared().LoadFolder();
    std::string error;
    auto context = Engine::RenderContext::Create(&error);
    ASSERT_TRUE(context) << error;

    const Shot shots[] = {
        {"ageGateFirst", [](UIDialogManager& d, ConsentFeature&) { d.ShowAgeGateDialog(true, {}); }},
        {"ageGateOptions",
         [](UIDialogManager& d, ConsentFeature& c) {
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
             c.SetConsentServerConnect(ConsentFeature::ConsentStateType::YES);
             d.ShowConsentDialog(static_cast<int32_t>(Variations::COMBINED_OPTIONS), {});
         }},
        {"gameAgeGate",
         [](UIDialogManager& d, ConsentFeature&) {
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

    for (auto [width, height] : {std::pair{720, 960}, std::pair{720, 1280}, std::pair{720, 1680}}) {
        std::string size = std::to_string(width) + "x" + std::to_string(height);
        for (const Shot& shot : shots) {
            std::string where = std::string(shot.name) + "-" + size;
            SCOPED_TRACE(where);
            Engine::Screen::SetSize({width, height});
            TempStore store;
            Engine::ManualClock clock{Engine::DateTime::FromDate(2027, 3, 1, Engine::DateTimeKind::Utc)->Ticks()};
            Engine::Runtime runtime(clock);
            Engine::Scene& scene = runtime.GetScene();
            Engine::PointerInput input;
            input.SetScreenSize({width, height});
            scene.AddSystem<Engine::PointerEventSystem>(scene).Attach(input);
            FeatureRegistry features;
            App::RegisterFeatures(features);
            TarnHost& host = scene.AddSystem<TarnHost>();
            host.store = &store.Store();
            host.clock = &clock;
            host.features = &features;
            auto* game = &scene.CreateObject("Game").AddComponent<UiTest::TestGame>();
            Engine::Object& eye = scene.CreateObject("Camera");
            auto& camera = eye.AddComponent<Engine::Camera>();
            camera.SetOrthographic(true);
            camera.SetBackgroundColor(Engine::Color{0.498f, 0.816f, 0.961f, 1.f});
            eye.SetPosition({0.f, 0.f, -10.f});
            Engine::Object* uiRoot = Engine::Templates::Shared().Instantiate(scene, "Ui/uiRoot");
            ASSERT_NE(uiRoot, nullptr);
            TarnUI* ui = uiRoot->GetComponent<TarnUI>();
            ui->SetInput(&input);
            game->SetupUI(*ui);
            Localisation::Init();
            auto tick = [&](float seconds) {
                for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) {
                    clock.Advance(Engine::FrameTime::TICK_SECONDS);
                    input.Advance();
                    runtime.Tick();
                }
            };
            tick(0.1f);
            auto* consent = GameTarn::GetFeature<ConsentFeature>();
            ASSERT_NE(consent, nullptr);

            Engine::Object* shown = nullptr;
            if (shot.open) {
                shot.open(ui->DialogManager(), *consent);
                tick(0.6f);
                UIDialogBase* up = ui->DialogManager().CurrentDialog();
                ASSERT_NE(up, nullptr);
                shown = &up->GetObject();
            } else {
                // The framework's options screen, which no part of the game opens yet.
                shown = Engine::Templates::Shared().Instantiate(scene, "Ui/uiOptions");
                ASSERT_NE(shown, nullptr);
                auto* screen = shown->GetComponent<UiOptions>();
                screen->InitScreen();
                screen->Show();
                tick(0.6f);
                EXPECT_TRUE(screen->IsInteractive());
            }
            ExpectReadableAndTouchable(*shown, where);

            Engine::Renderer renderer;
            Engine::RenderTarget target({width, height, true, 1});
            Engine::Canvas::ForceUpdateCanvases(scene);
            renderer.Render(scene, &target);
            std::filesystem::create_directories(TestEnv::BuildDir() / "preview");
            target.ReadPixels().SavePng((TestEnv::BuildDir() / "preview" / ("consent-" + where + ".png")).string());
            scene.Clear();
        }
    }
    LanguageLibrary::Shared().Clear();
    Engine::SpriteLibrary::Shared().Clear();
}
