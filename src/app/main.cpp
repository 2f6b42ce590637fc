/*
 * Opens the window, starts the game and runs the frame loop until the window, the game or a signal
 * asks to quit. Window events become pointer, back, focus and size changes; elapsed time is then
 * paid out in fixed ticks, and the scene is drawn once per pass.
 */
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "app/QuitSignals.h"
#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

#include <chrono>
#include <cstdio>

namespace {

// After a long stall (a debugger, a slow disk) the game does not race to catch up.
constexpr int MAX_TICKS_PER_FRAME = 4;
constexpr int UNFOCUSED_WAIT_MS = 100;

void Feed(App::GameApp& app, const Engine::WindowEvent& e, Engine::Vec2i surface, bool& quit) {
    Engine::PointerInput& input = app.Input();
    // Flips the vertical axis: on a surface 1280 high, y = 200 becomes 1080.
    Engine::Vec2 fromTop{e.position.x, static_cast<float>(surface.y) - e.position.y};
    switch (e.type) {
    case Engine::WindowEventType::PointerDown:
        input.PointerDown(fromTop);
        break;
    case Engine::WindowEventType::PointerMove:
        input.PointerMove(fromTop);
        break;
    case Engine::WindowEventType::PointerUp:
        input.PointerUp(fromTop);
        break;
    case Engine::WindowEventType::BackDown:
        input.BackDown();
        break;
    case Engine::WindowEventType::BackUp:
        input.BackUp();
        break;
    case Engine::WindowEventType::FocusGained:
        app.SetFocus(true);
        break;
    case Engine::WindowEventType::FocusLost:
        app.SetFocus(false);
        break;
    case Engine::WindowEventType::Resized:
        input.SetScreenSize(e.size);
        break;
    case Engine::WindowEventType::Quit:
        quit = true;
        break;
    }
}

} // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = App::ParseAppOptions(argc, argv, false, exitCode);
    if (!options) return exitCode;
    // Installed before the window opens, so a signal during a slow start is remembered and ends
    // the loop before its first frame.
    App::InstallQuitSignals();
    // One GL context serves the whole run, so a mesh that never changes needs no CPU copy once uploaded.
    Engine::Mesh::SetReleaseSealedStreams(true);

    Engine::WindowOptions windowOptions;
    windowOptions.title = "Greenstripe";
    windowOptions.size = {options->width, options->height};
    std::string error;
    auto window = Engine::Window::Open(windowOptions, &error);
    if (!window) {
        std::fprintf(stderr, "greenstripe: %s\n", error.c_str());
        return 1;
    }

    // Declared after the window, so the game and the renderer are destroyed while the window still
    // exists.
    App::GameApp app(*options, App::GameApp::Mode::Window);
    if (!app.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Set by hand once, since later changes arrive only as Resized events.
    app.Input().SetScreenSize(window->Size());
    app.Input().SetDpi(window->Dpi());
    Engine::Renderer renderer;

    using Clock = std::chrono::steady_clock;
    const auto tick = std::chrono::duration<double>(Engine::FrameTime::TICK_SECONDS);
    auto last = Clock::now();
    std::chrono::duration<double> owed{0};
    bool quit = false;
    while (!quit && !app.WantsToQuit() && !App::QuitSignalled()) {
        for (const Engine::WindowEvent& e : window->PollEvents())
            Feed(app, e, window->Size(), quit);
        if (!app.GetRuntime().IsFocused()) {
            // Suspended, as on a phone: nothing runs until focus returns.
            window->WaitForEvents(UNFOCUSED_WAIT_MS);
            // Restarting the measurement keeps the time spent away from being owed as ticks.
            last = Clock::now();
            owed = {};
            continue;
        }
        auto now = Clock::now();
        owed += now - last;
        last = now;
        int ticks = 0;
        // With 2.5 ticks owed, two run and the half carries over to the next frame.
        while (owed >= tick && ticks < MAX_TICKS_PER_FRAME) {
            app.Tick();
            owed -= tick;
            ++ticks;
        }
        // At the limit the rest is dropped: of 9.5 ticks owed, four run and 5.5 are forgotten.
        if (ticks == MAX_TICKS_PER_FRAME) owed = {};
        renderer.Render(app.GetScene());
        window->Present();
    }
    // Reached on every way out of the loop; it does nothing if the game has already quit.
    app.Quit();
    return 0;
}
