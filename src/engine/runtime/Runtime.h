#pragma once
/// The frame driver: one scene, one injected clock, logic at a fixed 60 Hz, and the phone-like
/// rules for focus and quitting. After a focus loss nothing runs until focus returns; after the
/// focus-loss callbacks and after the quit callbacks the flush hooks run (the game saves there
/// without flushing, so this is what makes the save reach the disk).

#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

#include <functional>
#include <vector>

namespace Engine {

class Runtime {
public:
    explicit Runtime(Clock& clock);
    ~Runtime();

    Scene& GetScene() { return m_scene; }
    Clock& GetClock() { return m_clock; }

    /// One logic frame, unless suspended or quit.
    void Tick();
    bool IsFocused() const { return m_focused; }
    /// Delivers a focus change once (repeats are ignored), then flushes on a loss.
    void SetFocus(bool focused);
    /// The quit callbacks, then the flush hooks; further ticks do nothing.
    void Quit();
    bool HasQuit() const { return m_quit; }
    /// Asks the app to quit at the end of this frame (a scene that ends the game calls this).
    void RequestQuit() { m_quitRequested = true; }
    bool IsQuitRequested() const { return m_quitRequested; }

    /// Runs after the focus-loss callbacks and after the quit callbacks, in the order added.
    void AddFlushHook(std::function<void()> hook) { m_flushHooks.push_back(std::move(hook)); }
    /// Runs once per logic frame before the scene ticks (input, network results, the audio clock).
    void AddPreTickHook(std::function<void()> hook) { m_preTick.push_back(std::move(hook)); }

    /// The runtime of the running game, for the few services that must reach it from anywhere.
    static Runtime* Current();

private:
    void Flush();

    Clock& m_clock;
    Scene m_scene;
    std::vector<std::function<void()>> m_flushHooks;
    std::vector<std::function<void()>> m_preTick;
    bool m_focused = true;
    bool m_quit = false;
    bool m_quitRequested = false;
    Runtime* m_previous;
};

} // namespace Engine
