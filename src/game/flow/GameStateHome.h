#pragma once
/// The state "home": the yard to be mowed, the mower waiting at the street and the home screen. Its
/// entry sequence builds the lawn when the app starts, frames it, and leaves the game idle and waiting
/// for the player's upward swipe; a swipe that is accepted hands over to "mowing".

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "game/flow/GameStateMachine.h"

#include <functional>
#include <string>

namespace Game {

class Mower;

class GameStateHome : public GameStateMachine::GameStateBase {
public:
    static constexpr const char* ID = "home";
    /// The first-ever game looks down at the yard from here, off the level, before its intro.
    static constexpr float FIRST_GAME_CAMERA_OFFSET[3] = {2.f, 3.1f, -20.f};
    static constexpr float FIRST_GAME_CAMERA_ANGLE = -83.f;
    static constexpr int FIRST_ENTRY_WAIT_FRAMES = 3;
    static constexpr float ENGINE_START_WAIT = 0.5f;
    /// The first-ever game's mower stands askew at the kerb before the intro turns it to the yard.
    static constexpr float FIRST_GAME_MOWER_ANGLE = -60.f;
    static constexpr float TUTORIAL_INTRO_WAIT = 1.f;
    static constexpr float TUTORIAL_CAMERA_SECONDS = 1.f;
    static constexpr const char* TUTORIAL_BLOCKER = "tutorialBlocker";

    std::string GetId() const override { return ID; }
    void OnEnter() override;
    void OnExit() override;
    /// Hands over to mowing once the mower has taken the player's swipe. The base timer is not advanced.
    void UpdateState(float) override;

    /// Asked by the mower when the player swipes up while it waits; calls back true to start mowing.
    /// During a home sequence the swipe is ignored and nothing is called back.
    void TryStartMowing(const std::function<void(bool)>& onComplete);
    /// The next entry builds the lawn from scratch (after quitting a lawn).
    void SetFirstEntry() { m_firstEntry = true; }
    /// The entry sequence has finished and nothing else runs: the home screen is idle.
    bool IsIdle() const { return !m_currentSequence.IsRunning(); }

private:
    Engine::Routine SequenceEnter();
    /// The first game ever: from the kerb to the end of the tutorial yard.
    Engine::Routine DoIntroAndTutorial();

    Engine::Ref<Mower> m_mower;
    /// The tutorial yard waits for the swipe while the first game's sequence runs on.
    bool m_waitingForTutorialSwipe = false;

    bool m_firstEntry = true;
    Engine::RoutineHandle m_currentSequence;
    Engine::RoutineHandle m_cameraRoutine;
};

} // namespace Game
