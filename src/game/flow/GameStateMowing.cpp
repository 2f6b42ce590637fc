#include "game/flow/GameStateMowing.h"

#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/core/StatsFeature.h"
#include "game/flow/Game.h"
#include "game/flow/GameDefines.h"
#include "game/flow/GameStateLawnChange.h"
#include "game/lawn/Level.h"
#include "game/lawn/Mower.h"
#include "game/lawn/Yard.h"
#include "game/screens/UI.h"

#include <algorithm>

namespace Game {

namespace {
constexpr float LEVEL_FRAMING_SECONDS = 1.f;
constexpr float HOME_FRAMING_SECONDS = 2.f;
/// The pause button waits until the lawn is under way.
constexpr float PAUSE_BUTTON_DELAY = 1.f;
} // namespace

void GameStateMowing::OnEnter() {
    GameStateBase::OnEnter();
    InitSession();
    // The guided first lawn shows how far it has got too, but offers no pause.
    if (UI* ui = UI::Get()) ui->ShowInGame();
    m_currentStateSequence = GameParent().StartRoutine(SequenceEnter());
}

void GameStateMowing::InitSession() {
    m_startingCash = Game::Inventory()->GetCurrency("CH");
    m_propsDestroyed = 0;
    m_levelReady = m_levelComplete = false;
    Game& game = GameParent();
    Mower* mower = game.GetMower();
    Level* level = game.GetLevel();
    mower->StartMower();
    const std::vector<TutorialYard>* tutorials = Game::TutorialYards();
    if (tutorials && !tutorials->empty() && level && !level->IsTutorial())
        mower->SetControlState(Mower::ControlStateType::PLAYER_CONTROL);
    if (GameCamera* camera = Game::GetCamera())
        m_cameraRoutine = game.StartRoutine(camera->SetMode(GameCamera::CameraMode::LEVEL, LEVEL_FRAMING_SECONDS));
    if (level) level->InitSession();
}

Engine::Routine GameStateMowing::SequenceEnter() {
    // The critter lure's reveal and the boost come with the van's consumables; the robot mower starts work here.
    Game& game = GameParent();
    if (game.GetPlayerData().numLevelsCompleted > 0)
        game.GetScene().Tweens().DelayedCall(game, PAUSE_BUTTON_DELAY, [] {
            if (UI* ui = UI::Get()) ui->ShowPauseButton();
        });
    if (Mower* mower = game.GetMower()) mower->StartSession();
    m_currentStateSequence = {};
    co_return;
}

void GameStateMowing::OnExit() {
    m_cameraRoutine.Kill();
}

void GameStateMowing::UpdateState(float unscaledDelta) {
    // Real time from entry, pauses and reward sequences included.
    GameStateBase::UpdateState(unscaledDelta);
    if (m_levelComplete) return;
    Game& game = GameParent();
    Level* level = game.GetLevel();
    Mower* mower = game.GetMower();
    if (!level || !mower) return;
    if (level->IsComplete()) {
        EndLevel();
        return;
    }
    Yard* yard = level->GetYard();
    if (yard && !yard->IsBottomGateClosed() && mower->Pos().y > yard->GetGateHeight()) {
        yard->SetBottomCollisionActive(true);
        m_levelReady = true;
    }
}

float GameStateMowing::CalculateRating(float efficiency) const {
    float e = std::clamp(efficiency, RATING_EFFICIENCY_MIN, RATING_EFFICIENCY_MAX);
    float rating = (e - RATING_EFFICIENCY_MIN) / (RATING_EFFICIENCY_MAX - RATING_EFFICIENCY_MIN);
    return rating - RATING_PER_DESTROYED_PROP * static_cast<float>(m_propsDestroyed);
}

void GameStateMowing::EndLevel() {
    if (m_levelComplete) return;
    Game& game = GameParent();
    Mower& mower = *game.GetMower();
    Level& level = *game.GetLevel();
    mower.OnLevelComplete();
    m_levelComplete = true;
    if (UI* ui = UI::Get()) {
        ui->HideCritterTutorial();
        ui->HideInGame();
    }
    PlayerData& player = game.GetPlayerData();
    StreetManager& streets = *Game::Streets();
    Tarn::StatsFeature* stats = Game::GetFeature<Tarn::StatsFeature>();
    const StreetDefinition* street = streets.CurrentStreetDefinition();
    if (stats && street && street->GetNumYards() - 1 == player.currentHouse) {
        stats->AdjustStat(StatDefines::STREETS_SINCE_CRITTER, 1.f, true);
        stats->AdjustStat(StatDefines::STREETS_SINCE_RARE_CRITTER, 1.f, true);
    }
    const int cut = level.GetNumGrassCutByMower();
    const float time = std::max(m_stateTime, 1e-3f);
    const float efficiency = static_cast<float>(cut) / (time * (0.5f * mower.GetMowerSpeed() + 0.5f));
    // A new street may bring another theme's backdrop.
    if (player.CompleteLevel(streets) == PlayerData::LevelCompleteEvent::STREET_COMPLETE) game.CreateBackground();
    level.OnEndLevel();
    if (stats) stats->AdjustStat(StatDefines::YARDS_TOTAL, 1.f, true);
    if (level.CanGiveRewards()) {
        if (stats) {
            stats->AdjustStat(StatDefines::GRASS_CUT, static_cast<float>(cut), true);
            if (!stats->HasStatPersistent(StatDefines::FASTEST_LAWN))
                stats->SetStat(StatDefines::FASTEST_LAWN, time, true);
            else
                stats->SetStatIfLower(StatDefines::FASTEST_LAWN, time, true);
        }
        const float rating = CalculateRating(efficiency);
        game.SaveGame(true);
        game.StartRoutine(SequenceEndLevel(rating));
    } else {
        // The first-ever lawn: the home sequence, still running, moves the game on.
        mower.MoveToNextLawn();
        if (GameCamera* camera = Game::GetCamera())
            m_cameraRoutine = game.StartRoutine(camera->SetMode(GameCamera::CameraMode::HOME, HOME_FRAMING_SECONDS));
    }
}

Engine::Routine GameStateMowing::SequenceEndLevel(float rating) {
    Game& game = GameParent();
    if (Mower* mower = game.GetMower()) mower->MoveToNextLawn();
    // The "good job" card and its stars come with the interface; the pause gives the yard a moment.
    (void)rating;
    co_await Engine::WaitSeconds(GOOD_JOB_SECONDS);
    if (GameCamera* camera = Game::GetCamera())
        game.StartRoutine(camera->SetMode(GameCamera::CameraMode::HOME, HOME_FRAMING_SECONDS));
    m_levelComplete = true;
    Game::State()->SwitchState(GameStateLawnChange::ID);
}

} // namespace Game
