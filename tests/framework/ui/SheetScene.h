#pragma once
// The interface alone at one screen shape, for contact sheets of templates and dialogs: a runtime on a
// manual clock, the framework's host and root, an orthographic camera over a plain backdrop and the
// authored UI root "Ui/uiRoot" set up as the game sets it up. Components and resource roots are the
// test's to register first.

#include "engine/canvas/PointerEventSystem.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Templates.h"
#include "engine/runtime/Runtime.h"
#include "framework/core/GameTarn.h"
#include "framework/core/TarnHost.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/TarnUI.h"

#include "ContactSheet.h"
#include "framework/TempStore.h"
#include "framework/ui/UiFixture.h"

#include <functional>

namespace SheetTest {

/// The sky of the world, behind dialogs that stand over it.
inline constexpr Engine::Color SKY{0.498f, 0.816f, 0.961f, 1.f};

class SheetScene {
public:
    struct Options {
        /// Feature classes to register before the root is made; none by default.
        std::function<void(Tarn::FeatureRegistry&)> features;
        /// Features read their settings from the content; otherwise they find none.
        bool settings = false;
        Engine::Color backdrop = SKY;
        /// Without it the scene has a camera and input but no UI root (for screens of their own).
        bool uiRoot = true;
    };

    explicit SheetScene(Engine::Vec2i screen) : SheetScene(screen, Options{}) {}
    SheetScene(Engine::Vec2i screen, const Options& options)
        : m_screen(screen), m_clock(Engine::DateTime::FromDate(2027, 3, 1, Engine::DateTimeKind::Utc)->Ticks()),
          m_runtime(m_clock) {
        Engine::Screen::SetSize(screen);
        Engine::Scene& scene = m_runtime.GetScene();
        m_input.SetScreenSize(screen);
        scene.AddSystem<Engine::PointerEventSystem>(scene).Attach(m_input);
        if (options.features) options.features(m_features);
        Tarn::TarnHost& host = scene.AddSystem<Tarn::TarnHost>();
        host.store = &m_store.Store();
        host.clock = &m_clock;
        host.features = &m_features;
        if (!options.settings)
            host.resources = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
        m_game = &scene.CreateObject("Game").AddComponent<UiTest::TestGame>();
        Engine::Object& eye = scene.CreateObject("Camera");
        auto& camera = eye.AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetBackgroundColor(options.backdrop);
        eye.SetPosition({0.f, 0.f, -10.f});
        if (!options.uiRoot) return;
        Engine::Object* root = Engine::Templates::Shared().Instantiate(scene, "Ui/uiRoot");
        m_ui = root ? root->GetComponent<Tarn::TarnUI>() : nullptr;
        EXPECT_NE(m_ui, nullptr) << "no UI root at Ui/uiRoot";
        if (!m_ui) return;
        m_ui->SetInput(&m_input);
        m_game->SetupUI(*m_ui);
        Tarn::Localisation::Init();
        Tick(0.1f);
    }
    ~SheetScene() { m_runtime.GetScene().Clear(); }
    SheetScene(const SheetScene&) = delete;
    SheetScene& operator=(const SheetScene&) = delete;

    /// Lets `seconds` of game time pass, frame by frame; `each` runs before every frame.
    void Tick(float seconds, const std::function<void()>& each = {}) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) {
            if (each) each();
            m_clock.Advance(Engine::FrameTime::TICK_SECONDS);
            m_input.Advance();
            m_runtime.Tick();
        }
    }
    Engine::Image Shoot(Camera& camera) { return camera.Shoot(Scene(), m_screen); }

    Engine::Scene& Scene() { return m_runtime.GetScene(); }
    Engine::PointerInput& Input() { return m_input; }
    Engine::ManualClock& Clock() { return m_clock; }
    Tarn::TarnUI* Ui() { return m_ui; }
    Tarn::UIDialogManager& Dialogs() { return m_ui->DialogManager(); }
    Engine::Vec2i Screen() const { return m_screen; }

private:
    Engine::Vec2i m_screen;
    TempStore m_store;
    Engine::ManualClock m_clock;
    Engine::Runtime m_runtime;
    Engine::PointerInput m_input;
    Tarn::FeatureRegistry m_features;
    UiTest::TestGame* m_game = nullptr;
    Tarn::TarnUI* m_ui = nullptr;
};

} // namespace SheetTest
