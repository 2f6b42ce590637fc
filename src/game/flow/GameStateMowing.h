#pragma once
/// The state "mowing": one lawn in play, from the moment the mower takes control at home until the yard
/// is complete. It times the lawn, records its end (progress, statistics, a forced save) and moves the
/// game on to "lawnChange"; the first-ever lawn gives no rewards and is moved on by the home sequence.
/// On entry it plays the critter lure's reveal; during the lawn it answers taps on critters (the discovery
/// show) and on the event's hidden objects (a token, now and then a prize).

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/tweens/Tweens.h"
#include "game/flow/ConsumableTracking.h"
#include "game/flow/GameStateMachine.h"
#include "game/world/critters/CritterBase.h"

#include <string>

namespace Game {

class CatalogItemDefinition;
class HiddenObject;

class GameStateMowing : public GameStateMachine::GameStateBase {
public:
    static constexpr const char* ID = "mowing";
    /// Efficiency (cells a second, at normal speed) mapped onto a rating of 0 to 1.
    static constexpr float RATING_EFFICIENCY_MIN = 50.f;
    static constexpr float RATING_EFFICIENCY_MAX = 116.f;
    static constexpr float RATING_PER_DESTROYED_PROP = 0.2f;
    static constexpr const char* ENGLISH_LANGUAGE = "English";
    static constexpr const char* LURE_PULSE_TEMPLATE = "CritterLure/critterLurePulseEffect";
    static constexpr float LURE_REVEAL_SECONDS = 2.5f;
    /// How long a new critter's colours fade in while the camera closes on it.
    static constexpr float DISCOVERY_SECONDS = 2.5f;
    static constexpr float CRITTER_ZOOM_SECONDS = 2.f;
    static constexpr float SPOTTED_EFFECT_SCALE = 3.f;

    std::string GetId() const override { return ID; }
    void OnEnter() override;
    void OnExit() override;
    /// A player back from another app finds the lawn paused, unless a show or a dialog holds it already.
    void OnReturnToApp() override;
    void UpdateState(float unscaledDelta) override;

    /// The lawn is done: progress, statistics and a forced save, then the mower drives out.
    void EndLevel();
    float CalculateRating(float efficiency) const;
    bool LevelComplete() const { return m_levelComplete; }
    bool LevelReady() const { return m_levelReady; }
    int GetStartingCash() const { return m_startingCash; }
    void OnPropDestroyed() { ++m_propsDestroyed; }

    /// A critter's marker was tapped: its discovery show, unless another show or the end holds taps.
    void TappedCritter(CritterBase& critter);
    /// A hidden object was tapped; false while the lawn is over or a prize is being shown.
    bool OnTappedHiddenObject(HiddenObject& object, float timingDelay);
    bool IsCritterSelectorVisible() const { return !m_levelComplete; }
    /// A found-critter show or the entry sequence is running.
    bool IsStateSequenceRunning() const { return m_currentStateSequence.IsRunning(); }
    bool IsBlockingNewTaps() const { return m_blockNewTaps; }
    CritterBase* LuredCritter() const { return m_luredCritter.Get(); }

private:
    void InitSession();
    Engine::Routine SequenceEnter();
    Engine::Routine SequenceEndLevel(float rating, bool streetComplete, int finishedHouse);
    Engine::Routine SequenceFoundCritter(const CatalogItemDefinition* item, Engine::Ref<CritterBase> critter,
                                         bool newDiscovery);
    Engine::Routine CoTappedHiddenObject();
    /// The label over a tapped critter, placed where the camera shows it.
    void ShowFoundLabel(const Engine::Ref<CritterBase>& critter, const CatalogItemDefinition& item, bool newDiscovery,
                        int prize);

    bool m_levelReady = false;
    bool m_levelComplete = false;
    int m_startingCash = 0;
    int m_propsDestroyed = 0;
    bool m_isDailyLawn = false;
    Engine::RoutineHandle m_cameraRoutine;
    /// The lawn's framing looks down on the yard alone: the backdrop goes once the camera has swung down.
    Engine::TweenHandle m_backgroundHide;
    /// Shows the backdrop again and forgets a hide still to come.
    void ShowBackground();
    Engine::RoutineHandle m_currentStateSequence;
    /// A new-discovery show is running.
    bool m_blockCritterTaps = false;
    /// A hidden-object prize is being shown; it also holds the end sequence.
    bool m_blockNewTaps = false;
    /// The critter the lure placed on this lawn, until it is tapped.
    Engine::Ref<CritterBase> m_luredCritter;
    /// The van's boost and robot mower, counted while the player drives.
    ConsumableTracking m_consumables;
};

} // namespace Game
