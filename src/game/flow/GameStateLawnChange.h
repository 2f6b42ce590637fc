#pragma once
/// The state "lawnChange", between two lawns: the whole world moves left by the finished yard (and the
/// crossroad after a street's last yard), the next yard is built where the last one stood, the camera
/// comes back to the home framing, and the game returns to "home".

#include "engine/routines/Routine.h"
#include "game/flow/GameStateMachine.h"

#include <string>

namespace Game {

class GameStateLawnChange : public GameStateMachine::GameStateBase {
public:
    static constexpr const char* ID = "lawnChange";
    static constexpr float HOME_FRAMING_SECONDS = 1.f;

    std::string GetId() const override { return ID; }
    void OnEnter() override;

private:
    Engine::Routine SequenceLawnChange();
};

} // namespace Game
