/*
 * Drives the current state through raw pointers into the owning list, so switching only redirects
 * them between exit and entry.
 */
#include "game/flow/GameStateMachine.h"

#include "framework/core/Logging.h"

namespace Game {

Game& GameStateMachine::GameStateBase::GameParent() const {
    return m_parent->GetGame();
}

void GameStateMachine::AddState(std::unique_ptr<GameStateBase> state) {
    state->Init(*this);
    // A replaced state stays owned by m_added, so pointers to it remain valid.
    m_stateLookup[state->GetId()] = state.get();
    m_added.push_back(std::move(state));
}

bool GameStateMachine::SwitchState(const std::string& id) {
    auto it = m_stateLookup.find(id);
    if (it == m_stateLookup.end()) {
        Tarn::Logging::LogError("GameStateMachine: no state with the id \"" + id + "\"");
        return false;
    }
    // During OnExit the leaving state is both current and previous; switching to the running id
    // re-enters it.
    m_prevState = m_currentState;
    if (m_currentState) m_currentState->OnExit();
    m_currentState = it->second;
    m_currentState->OnEnter();
    return true;
}

void GameStateMachine::UpdateFSM(float unscaledDelta) {
    if (m_currentState) m_currentState->UpdateState(unscaledDelta);
}

void GameStateMachine::UpdateFSMFixed() {
    if (m_currentState) m_currentState->UpdateStateFixed();
}

} // namespace Game
