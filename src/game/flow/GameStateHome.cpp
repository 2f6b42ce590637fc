#include "game/flow/GameStateHome.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "game/flow/Game.h"
#include "game/flow/GameStateLawnChange.h"
#include "game/flow/GameStateMowing.h"
#include "game/lawn/Chunk.h"
#include "game/lawn/Level.h"
#include "game/lawn/Mower.h"
#include "game/lawn/Rider.h"

namespace Game {

namespace {

/// Disables every collider of that name under an object (the tutorial's blockers).
void DisableCollidersNamed(Engine::Object& root, const std::string& name) {
    if (root.Name() == name) {
        std::vector<Engine::Collider2D*> colliders;
        root.GetComponents(colliders);
        for (Engine::Collider2D* collider : colliders)
            collider->SetEnabled(false);
    }
    for (Engine::Object* child : root.Children())
        DisableCollidersNamed(*child, name);
}

} // namespace

void GameStateHome::OnEnter() {
    GameStateBase::OnEnter();
    m_mower = GameParent().GetMower();
    if (Mower* mower = m_mower.Get()) mower->InitSession();
    m_currentSequence = GameParent().StartRoutine(SequenceEnter());
}

void GameStateHome::OnExit() {
    GameStateBase::OnExit();
    m_cameraRoutine.Kill();
}

void GameStateHome::UpdateState(float) {
    // The base timer stays at 0 at home; the accepted swipe hands over to mowing.
    Mower* mower = m_mower.Get();
    if (mower && (mower->IsPlayerInControl() || mower->PlayerHasNoInput()))
        Game::State()->SwitchState(GameStateMowing::ID);
}

Engine::Routine GameStateHome::SequenceEnter() {
    Game& game = GameParent();
    PlayerData& player = game.GetPlayerData();
    if (m_firstEntry) {
        for (int i = 0; i < FIRST_ENTRY_WAIT_FRAMES; ++i)
            co_await Engine::NextFrame{};
        m_firstEntry = false;
        const bool firstEverGame = player.numLevelsCompleted == 0;
        game.CreateLevel(Engine::Vec3(0.f), !firstEverGame);
        Level* level = game.GetLevel();
        Mower* mower = m_mower.Get();
        GameCamera* camera = Game::GetCamera();
        mower->SetPosition(level->GetLevelCenter().x, game.GetMowerPathY() + mower->GetTurnRadius());
        mower->PositionMowBot();
        if (firstEverGame) {
            mower->SetRotation(FIRST_GAME_MOWER_ANGLE);
            mower->SetRider(static_cast<int>(Rider::RiderCharacter::NONE));
            Engine::Vec3 origin = level->Pos();
            camera->SetPos(origin.x + FIRST_GAME_CAMERA_OFFSET[0], origin.y + FIRST_GAME_CAMERA_OFFSET[1],
                           origin.z + FIRST_GAME_CAMERA_OFFSET[2]);
            camera->GetObject().SetLocalEuler({FIRST_GAME_CAMERA_ANGLE, 0.f, 0.f});
            co_await DoIntroAndTutorial();
            game.SaveGame(false);
            Game::State()->SwitchState(GameStateLawnChange::ID);
            co_return;
        }
        mower->SetDirectionImmidiate(Mower::MowerDirection::NORTH);
        game.SetPlayerCharacter(player.character, true);
        m_cameraRoutine = game.StartRoutine(camera->SetMode(GameCamera::CameraMode::HOME, 0.f));
        mower->StartEngine();
        co_await Engine::WaitSeconds(ENGINE_START_WAIT);
    } else if (player.currentHouse == 0 && player.ShouldShowNewStreet()) {
        player.AckNewStreet();
    }
    game.SaveGame(true);
    if (Mower* mower = m_mower.Get()) mower->SetControlState(Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT);
}

Engine::Routine GameStateHome::DoIntroAndTutorial() {
    Game& game = GameParent();
    GameCamera* camera = Game::GetCamera();
    // The intro, the rider choice and the step panels come with the interface: the first rider rides, and the
    // tutorial yard asks only for the upward swipe that every yard starts with.
    co_await camera->SetMode(GameCamera::CameraMode::EQUIP, 0.f);
    co_await Engine::WaitSeconds(TUTORIAL_INTRO_WAIT);
    GameParent().SetPlayerCharacter(0, true);
    game.GetPlayerData().zeroTurn = Game::FlowTesting()->ZeroTurn();
    if (Mower* mower = m_mower.Get()) {
        mower->StartEngine();
        mower->SetDirectionImmidiate(Mower::MowerDirection::NORTH);
    }
    co_await camera->SetMode(GameCamera::CameraMode::HOME, TUTORIAL_CAMERA_SECONDS);
    if (Level* level = game.GetLevel())
        if (Chunk* chunk = level->GetPrimaryChunk()) DisableCollidersNamed(chunk->GetObject(), TUTORIAL_BLOCKER);

    m_waitingForTutorialSwipe = true;
    if (Mower* mower = m_mower.Get()) mower->SetControlState(Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT);
    co_await Engine::WaitUntil([&game] { return !game.LevelComplete(); });
    m_waitingForTutorialSwipe = false;
    co_await Engine::WaitUntil([&game] { return game.LevelComplete(); });
    co_await Engine::WaitUntil([this] { return !m_mower || m_mower->IsLeaveLevelComplete(); });
}

void GameStateHome::TryStartMowing(const std::function<void(bool)>& onComplete) {
    if (m_currentSequence.IsRunning() && !m_waitingForTutorialSwipe) return;
    onComplete(true);
}

} // namespace Game
