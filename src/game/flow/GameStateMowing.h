#pragma once
/// The state "mowing": one lawn in play, from the moment the mower takes control at home until the yard
/// is complete. It times the lawn, records its end (progress, statistics, a forced save) and moves the
/// game on to "lawnChange"; the first-ever lawn gives no rewards and is moved on by the home sequence.

#include "engine/routines/Routine.h"
#include "game/flow/GameStateMachine.h"

#include <string>

namespace Game {

class GameStateMowing : public GameStateMachine::GameStateBase {
public:
    static constexpr const char* ID = "mowing";
    /// Efficiency (cells a second, at normal speed) mapped onto a rating of 0 to 1.
    static constexpr float RATING_EFFICIENCY_MIN = 50.f;
    static constexpr float RATING_EFFICIENCY_MAX = 116.f;
    static constexpr float RATING_PER_DESTROYED_PROP = 0.2f;
    static constexpr float GOOD_JOB_SECONDS = 1.5f;

    std::string GetId() const override { return ID; }
    void OnEnter() override;
    void OnExit() override;
    void UpdateState(float unscaledDelta) override;

    /// The lawn is done: progress, statistics and a forced save, then the mower drives out.
    void EndLevel();
    float CalculateRating(float efficiency) const;
    bool LevelComplete() const { return m_levelComplete; }
    bool LevelReady() const { return m_levelReady; }
    int GetStartingCash() const { return m_startingCash; }
    void OnPropDestroyed() { ++m_propsDestroyed; }

private:
    void InitSession();
    Engine::Routine SequenceEnter();
    Engine::Routine SequenceEndLevel(float rating);

    bool m_levelReady = false;
    bool m_levelComplete = false;
    int m_startingCash = 0;
    int m_propsDestroyed = 0;
    Engine::RoutineHandle m_cameraRoutine;
    Engine::RoutineHandle m_currentStateSequence;
};

} // namespace Game
