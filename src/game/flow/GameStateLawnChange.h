#pragma once
/// The state "lawnChange", between two lawns: once the mower has driven out of the finished yard, the
/// whole world moves left by that yard (and the crossroad after a street's last yard), the next yard is
/// built where the last one stood, the mower drives along the road to it and parks facing it, and the
/// game returns to "home". The road scrolls under the mower all the while, and a finished street shows
/// its crossroad and its street-end items, the billboard among them playing its clip.

#include "engine/routines/Routine.h"
#include "game/flow/GameStateMachine.h"

#include <string>

namespace Game {

class GameStateLawnChange : public GameStateMachine::GameStateBase {
public:
    static constexpr const char* ID = "lawnChange";
    static constexpr float HOME_FRAMING_SECONDS = 1.f;
    /// The pause once the mower is out of the yard, before the world moves on.
    static constexpr float LEAVE_PAUSE_SECONDS = 0.4f;
    static constexpr float START_PAUSE_SECONDS = 0.1f;
    /// How far along the road the mower is when the billboard's question is asked.
    static constexpr float CROSS_PROMO_MOWER_X = -4.85f;
    /// The camera's follow blend takes up to this long, for the mower this far ahead of it.
    static constexpr float PAN_SECONDS_MAX = 2.f;
    static constexpr float PAN_DISTANCE = 3.f;

    std::string GetId() const override { return ID; }
    void OnEnter() override;
    void UpdateState(float unscaledDelta) override;

private:
    Engine::Routine SequenceLawnChange();
};

} // namespace Game
