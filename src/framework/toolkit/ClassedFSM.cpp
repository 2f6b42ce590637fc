/*
 * Registers the owner's states by id and moves between them: the old state is exited while still
 * current, and the new one becomes current before it is entered.
 */
#include "framework/toolkit/ClassedFSM.h"

namespace Tarn {

void ClassedFSM::Init() {
    m_prevState = nullptr;
    for (auto& state : m_states) {
        state->Init(*this);
        m_stateLookup[state->GetId()] = state.get();
    }
    if (!m_states.empty()) SwitchState(m_states.front()->GetId());
}

void ClassedFSM::SwitchState(const std::string& id) {
    auto it = m_stateLookup.find(id);
    if (it == m_stateLookup.end()) return;
    m_prevState = m_currentState;
    if (m_currentState) m_currentState->OnExit();
    m_currentState = it->second;
    m_currentState->OnEnter();
}

} // namespace Tarn
