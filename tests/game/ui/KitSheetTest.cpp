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
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/resources/Templates.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/UIComponents.h"
#include "framework/ui/UIDialogManager.h"
#include "framework/ui/UITimerText.h"
#include "game/ui/common/CommonUIComponents.h"
#include "game/ui/common/UIButtonMowing.h"

#include "framework/ui/UiFixture.h"

#include <filesystem>

using namespace Tarn;

namespace {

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

struct Shape {
    int width, height;
};

class KitSheetTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        Engine::Resources& r = Engine::Resources::Shared();
        r.ClearRoots();
        r.AddContentDirectory(TestEnv::SourceDir() / "content");
        r.AddContentDirectory(TestEnv::BuildDir() / "content");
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

    // Every text under an object fits its box; every button there is big enough to hit.
    static void ExpectReadableAndTouchable(Engine::Object& root, const std::string& where) {
        for (Engine::UIText* text : root.GetComponentsInChildren<Engine::UIText>())
            EXPECT_TRUE(text->Layout().fits) << where << ": '" << text->Text() << "' is clipped";
        for (Game::UIButtonMowing* button : root.GetComponentsInChildren<Game::UIButtonMowing>()) {
            Engine::Vec2 size = Engine::RectTransform::Of(button->GetObject())->Size();
            EXPECT_GE(std::min(size.x, size.y), 88.f) << where << ": " << button->GetObject().Name();
        }
    }
};

} // namespace

TEST_F(KitSheetTest, EveryKitTemplateIsSound) {
    for (const char* path : KIT) {
        std::vector<std::string> errors = Engine::Templates::Shared().Validate(path);
        EXPECT_TRUE(errors.empty()) << path << ": " << (errors.empty() ? "" : errors.front());
    }
}

TEST_F(KitSheetTest, TheKitLooksFinishedAtEveryScreenShape) {
    std::string error;
    auto context = Engine::RenderContext::Create(&error);
    ASSERT_TRUE(context) << error;
    for (Shape shape : {Shape{720, 960}, Shape{720, 1280}, Shape{720, 1680}}) {
        std::string where = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        SCOPED_TRACE(where);
        Engine::Screen::SetSize({shape.width, shape.height});
        TempStore store;
        Engine::ManualClock clock{Engine::DateTime::FromDate(2027, 3, 1, Engine::DateTimeKind::Utc)->Ticks()};
        Engine::Runtime runtime(clock);
        Engine::Scene& scene = runtime.GetScene();
        Engine::PointerInput input;
        input.SetScreenSize({shape.width, shape.height});
        scene.AddSystem<Engine::PointerEventSystem>(scene).Attach(input);
        Tarn::FeatureRegistry features;
        Tarn::TarnHost& host = scene.AddSystem<Tarn::TarnHost>();
        host.store = &store.Store();
        host.clock = &clock;
        host.features = &features;
        host.resources = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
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

        Engine::Renderer renderer;
        Engine::RenderTarget target({shape.width, shape.height, true, 1});
        auto draw = [&] {
            Engine::Canvas::ForceUpdateCanvases(scene);
            renderer.Render(scene, &target);
            return target.ReadPixels();
        };

        Engine::Object* sheet = ui->AddPanelObject("Kit/Sheet");
        ASSERT_NE(sheet, nullptr);
        sheet->FindPath("Timer/Amount")->GetComponent<UITimerText>()->Set(Engine::TimeSpan(0, 2, 4, 30), true);
        tick(1.f);
        Engine::Image kit = draw();
        ExpectReadableAndTouchable(*sheet, where + " sheet");

        ui->DialogManager().ShowDialogYesNo(TarnUI::QUIT_TITLE, TarnUI::QUIT_MSG, {});
        tick(0.6f);
        Engine::Image dialog = draw();
        UIDialogBase* up = ui->DialogManager().CurrentDialog();
        ASSERT_NE(up, nullptr);
        ExpectReadableAndTouchable(up->GetObject(), where + " dialog");

        ui->DialogManager().CurrentDialog()->Dismiss();
        tick(0.5f);
        UIWaitingBlocker::TimeoutConfig timeout{Localisation::Localise("GAME/STORE_NOT_CONNECTED"), 2.f, {}};
        ASSERT_TRUE(ui->ShowWaitingBlocker({}, "Ui/uiWaitingBlockerStore", timeout));
        tick(1.f);
        Engine::Image waiting = draw();
        tick(1.5f);
        Engine::Image gaveUp = draw();
        ASSERT_TRUE(ui->CurrentWaitingBlocker()->HasTimedOut());
        ExpectReadableAndTouchable(ui->CurrentWaitingBlocker()->GetObject(), where + " blocker");

        // Four shots side by side, a gap between them.
        constexpr int GAP = 24;
        const Engine::Image* shots[] = {&kit, &dialog, &waiting, &gaveUp};
        Engine::Image sheetImage(4 * shape.width + 3 * GAP, shape.height, {40, 40, 40, 255});
        for (int s = 0; s < 4; ++s)
            for (int y = 0; y < shape.height; ++y)
                for (int x = 0; x < shape.width; ++x)
                    sheetImage.SetPixel(s * (shape.width + GAP) + x, y, shots[s]->Pixel(x, y));
        std::filesystem::create_directories(TestEnv::BuildDir() / "preview");
        sheetImage.SavePng((TestEnv::BuildDir() / "preview" / ("kit-" + where + ".png")).string());
        scene.Clear();
    }
}
