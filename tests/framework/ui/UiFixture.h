/*
 * Builds a whole running app around a test and gives it a finger and a back key. UiApp sets up
 * resources, host, game, canvas and UI in the order they depend on each other; after that, time
 * passes only through its Tick. Resource roots, the component registry and the screen size are
 * shared by the process, so the constructor sets them afresh and the destructor clears the roots.
 * The store and the clock belong to the caller and must outlive the app.
 */
#pragma once
// One run of the framework with its UI root: a runtime on a manual clock, the host, the root object
// "Game" and the UI object, templates from tests/framework/ui/fixture and the real content.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/canvas/CanvasRaycaster.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/PointerEventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/core/GameTarn.h"
#include "framework/core/TarnHost.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIActiveTransition.h"
#include "framework/ui/UIButton.h"
#include "framework/ui/UIDialogGeneric.h"
#include "framework/ui/UILocalise.h"
#include "framework/ui/UIScaleTransition.h"
#include "framework/ui/UIWaitingBlocker.h"

#include "TestPaths.h"
#include "framework/TempStore.h"

#include <gtest/gtest.h>

#include <functional>

namespace UiTest {

// Gives the framework fixed answers, no or empty, so that a test depends on the game only through
// the three public fields.
class TestGame final : public Tarn::GameTarn {
public:
    bool IsInExitState() override { return exitState; }
    Tarn::FeatureValue TarnQueryIsInGame(const Tarn::GameFeatureArgs*) override { return false; }
    Tarn::FeatureValue BuildCloudSaveData(const Tarn::GameFeatureArgs*) override { return nullptr; }
    Tarn::FeatureValue SerialiseCloudSaveData(const Tarn::GameFeatureArgs*) override { return nullptr; }
    Tarn::FeatureValue ShouldAllowCloudSave(const Tarn::GameFeatureArgs*) override { return false; }
    void OnApplyNewCloudData(const std::string&, const void*, const Tarn::GameFeatureArgs&) override {}
    void SetupDynamicLinkProcessors() override {}
    Tarn::FeatureValue GameIsItemOwned(const Tarn::GameFeatureArgs*) override { return false; }
    std::string GetRemoteConfigSupportString() override { return ""; }
    void OnCurrentSoundSettingsApplied() override { ++soundSettingsApplied; }
    // Loading takes at least one frame and then lasts as long as holdLoading is true, so a test
    // can hold the app in its loading state and let it go later.
    Engine::Routine CoLoadGame() override {
        co_await Engine::NextFrame{};
        co_await Engine::WaitUntil([this] { return !holdLoading; });
    }

    bool exitState = false;
    bool holdLoading = false;
    int soundSettingsApplied = 0;
};

// Makes the components known under the names that templates use, so it must run before a template
// with one of them is built. Each UiApp calls it again on the same shared registry.
inline void RegisterFrameworkUi() {
    Engine::ComponentRegistry& c = Engine::ComponentRegistry::Shared();
    Engine::CanvasComponents::Register(c);
    c.Add<Tarn::UIElement>("UIElement");
    c.Add<Tarn::UILocalise>("UILocalise");
    c.Add<Tarn::UIButton>("UIButton");
    c.Add<Tarn::UIDialogBase>("UIDialogBase");
    c.Add<Tarn::UIDialogGeneric>("UIDialogGeneric");
    // The method is registered by name as well as the component, so that it can be found by that
    // name.
    c.Add<Tarn::UIWaitingBlocker>("UIWaitingBlocker").Method("OnClickButton", &Tarn::UIWaitingBlocker::OnClickButton);
    c.Add<Tarn::UIScaleTransition>("UIScaleTransition");
    c.Add<Tarn::UIActiveTransition>("UIActiveTransition");
}

struct UiApp {
    /// Runs before the root is made: a test adds its feature classes or its settings there.
    using Configure = std::function<void(Tarn::TarnHost&, Tarn::FeatureRegistry&)>;

    // With setupUi false the UI object is made and filled in, but SetupUI is left for the test to
    // call. Configure sees a host that already has its store, clock, features and resources, and
    // can replace them before the game object exists.
    explicit UiApp(TempStore& store, Engine::ManualClock& clock, bool setupUi = true, Configure configure = {})
        : clock(clock), runtime(clock) {
        Engine::Resources& r = Engine::Resources::Shared();
        // Roots left by an earlier test would otherwise stay in the shared resources and be
        // searched too.
        r.ClearRoots();
        r.AddContentDirectory(TestEnv::SourceDir() / "tests/framework/ui/fixture");
        r.AddContentDirectory(TestEnv::SourceDir() / "content");
        r.AddContentDirectory(TestEnv::BuildDir() / "content");
        RegisterFrameworkUi();
        Tarn::TarnHost& host = runtime.GetScene().AddSystem<Tarn::TarnHost>();
        host.store = &store.Store();
        host.clock = &clock;
        host.features = &registry;
        // Answers every name with nothing, so the host gets no resource text unless configure puts
        // another function here.
        host.resources = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
        runtime.AddFlushHook([&store] { store->Flush(); });
        if (configure) configure(host, registry);
        game = &runtime.GetScene().CreateObject("Game").AddComponent<TestGame>();
        // Screen and pointer input get the same size, because Tap converts between their
        // coordinates.
        Engine::Screen::SetSize({WIDTH, HEIGHT});
        input.SetScreenSize({WIDTH, HEIGHT});
        Engine::Scene& scene = runtime.GetScene();
        scene.AddSystem<Engine::PointerEventSystem>(scene).Attach(input);
        Engine::Object& uiObject = scene.CreateObject("UI");
        Engine::Object& screen = scene.CreateObject("Screen", &uiObject);
        screen.AddComponent<Engine::RectTransform>();
        screen.AddComponent<Engine::Canvas>();
        screen.AddComponent<Engine::CanvasScaler>();
        screen.AddComponent<Engine::CanvasRaycaster>();
        ui = &uiObject.AddComponent<Tarn::TarnUI>();
        // The UI gets its canvas, dialog templates and input before SetupUI runs.
        ui->SetScreenCanvas(&screen);
        ui->SetGenericDialog("Test/dialogGeneric");
        ui->SetDefaultWaitBlocker("Test/blocker");
        ui->SetInput(&input);
        if (setupUi) game->SetupUI(*ui);
    }
    ~UiApp() { Engine::Resources::Shared().ClearRoots(); }

    void Tick(int frames = 1) {
        // The clock and the input move on before the runtime, so that the frame already sees the
        // new time and the new pointer state.
        for (int i = 0; i < frames; ++i) {
            clock.Advance(Engine::FrameTime::TICK_SECONDS);
            input.Advance();
            runtime.Tick();
        }
    }
    /// A tap on the middle of an object's rectangle, through the pointer as a finger gives it.
    void Tap(Engine::Object& target) {
        // Brings the layout up to date first; without it, the rectangle of an object that was just
        // made or moved could be an old one.
        Engine::Canvas::ForceUpdateCanvases(runtime.GetScene());
        auto* rect = Engine::RectTransform::Of(target);
        // A failed ASSERT leaves this method only; the calling test goes on.
        ASSERT_NE(rect, nullptr) << target.Name();
        Engine::Vec2 p = rect->LocalToScreenPoint(rect->GetRect().Center(), nullptr);
        // Screen points count up from the bottom and the pointer counts down from the top: a point
        // at y 300 on the 1280 high screen is touched at 980.
        Engine::Vec2 fromTop{p.x, float(HEIGHT) - p.y};
        input.PointerDown(fromTop);
        // Press and release each get a frame of their own, so that both are seen as separate
        // events.
        Tick();
        input.PointerUp(fromTop);
        Tick();
    }
    void Tap(Engine::Component* target) {
        ASSERT_NE(target, nullptr);
        Tap(target->GetObject());
    }
    // Takes sixty ticks to the second and rounds to the nearest one: 1.1 seconds are 66 ticks.
    void TickSeconds(float seconds) { Tick(static_cast<int>(seconds * 60.f + 0.5f)); }
    void PressBack() {
        input.BackDown();
        Tick();
        input.BackUp();
        Tick();
    }
    Tarn::UIDialogManager& Dialogs() { return ui->DialogManager(); }

    static constexpr int WIDTH = 720;
    static constexpr int HEIGHT = 1280;

    Engine::ManualClock& clock;
    // Declared before the runtime and so destroyed after it, since the host inside the runtime's
    // scene points to it.
    Tarn::FeatureRegistry registry;
    Engine::Runtime runtime;
    Engine::PointerInput input;
    // Not owned here: game and ui live in the runtime's scene and go with it.
    TestGame* game = nullptr;
    Tarn::TarnUI* ui = nullptr;
};

struct UiFixture : ::testing::Test {
    TempStore store;
    // A fixed starting date keeps whatever depends on time the same on each run. A UiApp held by a
    // derived fixture is destroyed before this clock and the store.
    Engine::ManualClock clock{Engine::DateTime::FromDate(2027, 3, 1, Engine::DateTimeKind::Utc)->Ticks()};
};

} // namespace UiTest
