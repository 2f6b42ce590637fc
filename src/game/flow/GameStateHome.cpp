#include "game/flow/GameStateHome.h"

#include "game/flow/Game.h"

namespace Game {

void GameStateHome::OnEnter() {
    GameStateBase::OnEnter();
    m_currentSequence = GameParent().StartRoutine(SequenceEnter());
}

void GameStateHome::OnExit() {
    GameStateBase::OnExit();
    m_cameraRoutine.Kill();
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
        GameCamera* camera = Game::GetCamera();
        if (firstEverGame) {
            Engine::Vec3 origin = game.Yard() ? game.Yard()->origin : Engine::Vec3(0.f);
            camera->SetPos(origin.x + FIRST_GAME_CAMERA_OFFSET[0], origin.y + FIRST_GAME_CAMERA_OFFSET[1],
                           origin.z + FIRST_GAME_CAMERA_OFFSET[2]);
            camera->GetObject().SetLocalEuler({FIRST_GAME_CAMERA_ANGLE, 0.f, 0.f});
        } else {
            game.SetPlayerCharacter(player.character, true);
            m_cameraRoutine = game.StartRoutine(camera->SetMode(GameCamera::CameraMode::HOME, 0.f));
            co_await Engine::WaitSeconds(ENGINE_START_WAIT);
        }
    } else if (player.currentHouse == 0 && player.ShouldShowNewStreet()) {
        player.AckNewStreet();
    }
    game.SaveGame(true);
}

void GameStateHome::TryStartMowing(const std::function<void(bool)>& onComplete) {
    if (m_currentSequence.IsRunning()) return;
    onComplete(true);
}

} // namespace Game
