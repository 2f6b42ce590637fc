/*
 * Passes ticks, focus changes and quitting on to the scene, and runs the registered hooks around
 * them.
 */
#include "engine/runtime/Runtime.h"

namespace Engine {

namespace {
Runtime* s_current = nullptr;
} // namespace

Runtime::Runtime(Clock& clock) : m_clock(clock), m_previous(s_current) {
    s_current = this;
}

Runtime::~Runtime() {
    // Cleared while this runtime is still the current one, so teardown code can reach it.
    m_scene.Clear();
    s_current = m_previous;
}

Runtime* Runtime::Current() {
    return s_current;
}

void Runtime::Tick() {
    if (!m_focused || m_quit) return;
    for (auto& hook : m_preTick)
        hook();
    m_scene.Tick(FrameTime::TICK_SECONDS);
}

void Runtime::SetFocus(bool focused) {
    if (focused == m_focused || m_quit) return;
    m_focused = focused;
    m_scene.SetFocus(focused);
    if (!focused) Flush();
}

void Runtime::Quit() {
    if (m_quit) return;
    m_scene.Quit();
    // Set after the scene's quit call, during which HasQuit() is still false.
    m_quit = true;
    Flush();
}

void Runtime::Flush() {
    for (auto& hook : m_flushHooks)
        hook();
}

} // namespace Engine
