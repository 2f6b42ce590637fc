#include "game/flow/GameStateMowing.h"

#include "framework/core/StatsFeature.h"
#include "game/flow/Game.h"
#include "game/flow/GameDefines.h"
#include "game/flow/GameStateLawnChange.h"

#include <algorithm>

namespace Game {

namespace {
constexpr float LEVEL_FRAMING_SECONDS = 1.f;
constexpr float HOME_FRAMING_SECONDS = 2.f;
} // namespace

void GameStateMowing::OnEnter() {
    GameStateBase::OnEnter();
    InitSession();
}

void GameStateMowing::InitSession() {
    m_startingCash = Game::Inventory()->GetCurrency("CH");
    m_propsDestroyed = 0;
    m_levelReady = m_levelComplete = false;
    Game& game = GameParent();
    if (GameCamera* camera = Game::GetCamera())
        m_cameraRoutine = game.StartRoutine(camera->SetMode(GameCamera::CameraMode::LEVEL, LEVEL_FRAMING_SECONDS));
}

void GameStateMowing::OnExit() {
    m_cameraRoutine.Kill();
}

void GameStateMowing::UpdateState(float unscaledDelta) {
    // Real time from entry, pauses and reward sequences included.
    GameStateBase::UpdateState(unscaledDelta);
}

float GameStateMowing::CalculateRating(float efficiency) const {
    float e = std::clamp(efficiency, RATING_EFFICIENCY_MIN, RATING_EFFICIENCY_MAX);
    float rating = (e - RATING_EFFICIENCY_MIN) / (RATING_EFFICIENCY_MAX - RATING_EFFICIENCY_MIN);
    return rating - RATING_PER_DESTROYED_PROP * static_cast<float>(m_propsDestroyed);
}

void GameStateMowing::EndLevel(int cut, float mowerSpeedFactor) {
    if (m_levelComplete) return;
    m_levelComplete = true;
    Game& game = GameParent();
    PlayerData& player = game.GetPlayerData();
    StreetManager& streets = *Game::Streets();
    Tarn::StatsFeature* stats = Game::GetFeature<Tarn::StatsFeature>();
    const StreetDefinition* street = streets.CurrentStreetDefinition();
    if (stats && street && street->GetNumYards() - 1 == player.currentHouse) {
        stats->AdjustStat(StatDefines::STREETS_SINCE_CRITTER, 1.f, true);
        stats->AdjustStat(StatDefines::STREETS_SINCE_RARE_CRITTER, 1.f, true);
    }
    const float time = std::max(m_stateTime, 1e-3f);
    const float efficiency = static_cast<float>(cut) / (time * (0.5f * mowerSpeedFactor + 0.5f));
    const bool canGiveRewards = !game.Yard() || game.Yard()->canGiveRewards;
    player.CompleteLevel(streets);
    if (stats) stats->AdjustStat(StatDefines::YARDS_TOTAL, 1.f, true);
    if (canGiveRewards) {
        if (stats) {
            stats->AdjustStat(StatDefines::GRASS_CUT, static_cast<float>(cut), true);
            if (!stats->HasStatPersistent(StatDefines::FASTEST_LAWN))
                stats->SetStat(StatDefines::FASTEST_LAWN, time, true);
            else
                stats->SetStatIfLower(StatDefines::FASTEST_LAWN, time, true);
        }
        (void)CalculateRating(efficiency);
        game.SaveGame(true);
        game.StartRoutine(SequenceEndLevel());
    } else if (GameCamera* camera = Game::GetCamera()) {
        // The first-ever lawn: the home sequence, still running, moves the game on.
        m_cameraRoutine = game.StartRoutine(camera->SetMode(GameCamera::CameraMode::HOME, HOME_FRAMING_SECONDS));
    }
}

Engine::Routine GameStateMowing::SequenceEndLevel() {
    Game& game = GameParent();
    if (GameCamera* camera = Game::GetCamera())
        game.StartRoutine(camera->SetMode(GameCamera::CameraMode::HOME, HOME_FRAMING_SECONDS));
    co_await Engine::NextFrame{};
    m_levelComplete = true;
    Game::State()->SwitchState(GameStateLawnChange::ID);
}

} // namespace Game
