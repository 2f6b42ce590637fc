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
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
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

#include "framework/ui/UiFixture.h"
#include "game/economy/EconomyFixture.h"

#include <filesystem>
#include <functional>

using namespace Game;
using V = UIDialogChestBase::Variations;

namespace {

struct DialogSheet : EconomyTest::Fixture {
    DialogSheet() {
        Engine::Resources& r = Engine::Resources::Shared();
        r.ClearRoots();
        r.AddContentDirectory(TestEnv::SourceDir() / "content");
        r.AddContentDirectory(TestEnv::BuildDir() / "content");
        Engine::ComponentRegistry& c = Engine::ComponentRegistry::Shared();
        Engine::CanvasComponents::Register(c);
        Tarn::UIComponents::Register(c);
        CommonUIComponents::Register(c);
        ScreenComponents::Register(c);
        DialogComponents::Register(c);
        // The fanfares throw confetti.
        c.Add<Engine::ParticleSystem>("ParticleSystem");
        Engine::SpriteLibrary::Shared().Clear();
        Tarn::LanguageLibrary::Shared().Clear();
        Tarn::LanguageLibrary::Shared().LoadFolder();
        ScreenEconomy::SetOffers(offers.get());
    }
    ~DialogSheet() override {
        ScreenEconomy::SetOffers(nullptr);
        Tarn::LanguageLibrary::Shared().Clear();
        Engine::SpriteLibrary::Shared().Clear();
        Engine::Resources::Shared().ClearRoots();
    }

    static void ExpectReadableAndTouchable(Engine::Object& root, const std::string& where) {
        for (Engine::UIText* text : root.GetComponentsInChildren<Engine::UIText>())
            EXPECT_TRUE(text->Layout().fits) << where << ": '" << text->Text() << "' is clipped";
        for (UIButtonMowing* button : root.GetComponentsInChildren<UIButtonMowing>()) {
            if (!button->GetObject().IsActiveInHierarchy()) continue;
            Engine::Vec2 size = Engine::RectTransform::Of(button->GetObject())->Size();
            EXPECT_GE(std::min(size.x, size.y), 88.f) << where << ": " << button->GetObject().Name();
        }
    }
};

} // namespace

TEST_F(DialogSheet, EveryEconomyDialogLooksFinishedAtEveryScreenShape) {
    std::string error;
    auto context = Engine::RenderContext::Create(&error);
    ASSERT_TRUE(context) << error;
    offers->Chests().AddChest("chest.common");
    offers->Chests().StartHatchingChest(0);
    Advance(600);
    for (auto [width, height] : {std::pair{720, 960}, std::pair{720, 1280}, std::pair{720, 1680}}) {
        std::string where = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(where);
        Engine::Screen::SetSize({width, height});
        TempStore uiStore;
        Engine::ManualClock clock{Engine::DateTime::FromDate(2027, 3, 1, Engine::DateTimeKind::Utc)->Ticks()};
        Engine::Runtime runtime(clock);
        Engine::Scene& scene = runtime.GetScene();
        Engine::PointerInput input;
        input.SetScreenSize({width, height});
        scene.AddSystem<Engine::PointerEventSystem>(scene).Attach(input);
        Tarn::FeatureRegistry registry;
        Tarn::TarnHost& tarnHost = scene.AddSystem<Tarn::TarnHost>();
        tarnHost.store = &uiStore.Store();
        tarnHost.clock = &clock;
        tarnHost.features = &registry;
        tarnHost.resources = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
        auto* game = &scene.CreateObject("Game").AddComponent<UiTest::TestGame>();
        Engine::Object& eye = scene.CreateObject("Camera");
        auto& camera = eye.AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetBackgroundColor(Engine::Color{0.498f, 0.816f, 0.961f, 1.f});
        eye.SetPosition({0.f, 0.f, -10.f});
        Engine::Object* uiRoot = Engine::Templates::Shared().Instantiate(scene, "Ui/uiRoot");
        ASSERT_NE(uiRoot, nullptr);
        Tarn::TarnUI* ui = uiRoot->GetComponent<Tarn::TarnUI>();
        ui->SetInput(&input);
        game->SetupUI(*ui);
        Tarn::Localisation::Init();
        auto tick = [&](float seconds) {
            for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) {
                clock.Advance(Engine::FrameTime::TICK_SECONDS);
                input.Advance();
                runtime.Tick();
            }
        };
        tick(0.1f);
        Engine::Renderer renderer;
        Engine::RenderTarget target({width, height, true, 1});
        Tarn::UIDialogManager& dialogs = ui->DialogManager();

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
        constexpr int GAP = 24;
        const int count = static_cast<int>(std::size(openers));
        Engine::Image sheet(count * width + (count - 1) * GAP, height, {40, 40, 40, 255});
        for (int s = 0; s < count; ++s) {
            openers[s].second();
            tick(0.6f);
            Tarn::UIDialogBase* up = dialogs.CurrentDialog();
            ASSERT_NE(up, nullptr) << openers[s].first;
            ExpectReadableAndTouchable(up->GetObject(), where + " " + openers[s].first);
            Engine::Canvas::ForceUpdateCanvases(scene);
            renderer.Render(scene, &target);
            Engine::Image shot = target.ReadPixels();
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    sheet.SetPixel(s * (width + GAP) + x, y, shot.Pixel(x, y));
            up->Dismiss();
            tick(0.5f);
        }
        std::filesystem::create_directories(TestEnv::BuildDir() / "preview");
        sheet.SavePng((TestEnv::BuildDir() / "preview" / ("dialogs-" + where + ".png")).string());

        Engine::Image van(2 * width + GAP, height, {40, 40, 40, 255});
        auto paste = [&](int slot) {
            Engine::Canvas::ForceUpdateCanvases(scene);
            renderer.Render(scene, &target);
            Engine::Image shot = target.ReadPixels();
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    van.SetPixel(slot * (width + GAP) + x, y, shot.Pixel(x, y));
        };
        auto* counter = ui->AddPanel<UIConsumablesVan>("Ui/consumablesVan");
        ASSERT_NE(counter, nullptr);
        counter->Init();
        counter->SetUpConsumables({&Item("nosBundle"), &Item("mowbotBundle"), &Item("critterlure")}, nullptr);
        counter->ShowPanel(true);
        tick(0.6f);
        ExpectReadableAndTouchable(counter->GetObject(), where + " van counter");
        paste(0);
        counter->HidePanel(true);
        tick(0.5f);
        auto* intro = ui->AddPanel<UIVanIntro>("Ui/vanIntro");
        ASSERT_NE(intro, nullptr);
        intro->Init();
        Engine::RoutineHandle line = intro->StartRoutine(intro->ShowDialog(
            Tarn::Localisation::LocaliseWithInsertions(UIVanIntro::INTRO_TERMS[0], std::string("Maisie"))));
        tick(4.f);
        ExpectReadableAndTouchable(intro->GetObject(), where + " van intro");
        EXPECT_TRUE(line.IsRunning()) << "a typed line waits for a press";
        EXPECT_FLOAT_EQ(intro->HeadAngle(), intro->HeadRest()) << "the head is back at rest once typed";
        paste(1);
        van.SavePng((TestEnv::BuildDir() / "preview" / ("van-" + where + ".png")).string());
        scene.Clear();
    }
}
