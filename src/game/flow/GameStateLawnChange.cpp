#include "game/flow/GameStateLawnChange.h"

#include "game/flow/Game.h"
#include "game/flow/GameStateHome.h"

namespace Game {

void GameStateLawnChange::OnEnter() {
    GameStateBase::OnEnter();
    GameParent().StartRoutine(SequenceLawnChange());
}

Engine::Routine GameStateLawnChange::SequenceLawnChange() {
    Game& game = GameParent();
    const int house = game.GetPlayerData().currentHouse;
    Engine::Vec3 shift{game.Yard() ? -game.Yard()->TotalWidth() : 0.f, 0.f, 0.f};
    // House 0 means the street has just been finished: the crossroad lies between the two streets.
    if (house == 0) shift.x -= Game::CROSSROAD_WIDTH;
    co_await Engine::NextFrame{};
    GameCamera* camera = Game::GetCamera();
    if (camera) camera->WorldShift(shift);
    game.CreateLevel(shift, true);
    if (camera) co_await camera->SetMode(GameCamera::CameraMode::HOME, HOME_FRAMING_SECONDS);
    Game::State()->SwitchState(GameStateHome::ID);
}

} // namespace Game
