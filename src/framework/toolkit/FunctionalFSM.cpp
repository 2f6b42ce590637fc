/*
 * Switches between optional states through registered exit and entry handlers, and keeps the
 * current state's update handler at hand for Update.
 */
#include "framework/toolkit/FunctionalFSM.h"

namespace Tarn {

void FunctionalFSM::SetState(State state) {
    if (state == m_state) return;
    if (m_state) {
        auto exit = m_exit.find(*m_state);
        // Runs while m_state still holds the old state, and receives the new one.
        if (exit != m_exit.end() && exit->second) exit->second(state);
    }
    m_statePrev = m_state;
    m_state = state;
    if (m_state) {
        auto enter = m_entry.find(*m_state);
        if (enter != m_entry.end() && enter->second) enter->second(m_statePrev);
    }
    m_updateFunction = nullptr;
    if (m_state) {
        auto update = m_updates.find(*m_state);
        if (update != m_updates.end()) m_updateFunction = update->second;
    }
    m_stateTime = 0.f;
}

void FunctionalFSM::Update(float deltaTime) {
    m_stateTime += deltaTime;
    if (m_updateFunction) m_updateFunction();
}

} // namespace Tarn
