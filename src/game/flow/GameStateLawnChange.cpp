#include "game/flow/GameStateLawnChange.h"

#include "game/flow/Game.h"
#include "game/flow/GameStateHome.h"
#include "game/lawn/Level.h"
#include "game/lawn/Mower.h"

#include <algorithm>

namespace Game {

void GameStateLawnChange::OnEnter() {
    GameStateBase::OnEnter();
    GameParent().StartRoutine(SequenceLawnChange());
}

Engine::Routine GameStateLawnChange::SequenceLawnChange() {
    Game& game = GameParent();
    Mower* mower = game.GetMower();
    Level* previous = game.GetLevel();
    GameCamera* camera = Game::GetCamera();
    mower->SetZeroTurn(true);
    Engine::Vec3 shift{previous ? -previous->GetTotalLevelWidth() : 0.f, 0.f, 0.f};
    const int house = game.GetPlayerData().currentHouse;

    co_await Engine::WaitUntil([&game] { return !game.GetMower() || game.GetMower()->IsLeaveLevelComplete(); });
    co_await Engine::WaitSeconds(LEAVE_PAUSE_SECONDS);

    // House 0 means the street has just been finished: the crossroad lies between the two streets.
    if (house == 0) shift.x -= Game::CROSSROAD_WIDTH;
    if (previous) previous->GetObject().SetPosition(previous->GetObject().Position() + shift);
    mower->WorldShift(shift);
    if (camera) camera->WorldShift(shift);
    game.ShiftEntities(shift);
    game.CreateLevel(shift, true);

    const float pan =
        camera ? std::clamp((mower->Pos().x - camera->GetPos().x) / PAN_DISTANCE, 0.f, 1.f) * PAN_SECONDS_MAX : 0.f;
    co_await Engine::NextFrame{};
    co_await Engine::WaitSeconds(START_PAUSE_SECONDS);
    mower->StartMower();
    if (camera) game.StartRoutine(camera->SetMode(GameCamera::CameraMode::TRACK, pan));

    bool inPosition = false;
    while (true) {
        Level* level = game.GetLevel();
        if (!inPosition && level && level->GetLevelCenter().x <= mower->Pos().x + mower->GetTurnRadius()) {
            mower->TurnToward(Mower::MowerDirection::NORTH);
            mower->SetPosition(level->GetLevelCenter().x - mower->GetTurnRadius(), mower->Pos().y);
            inPosition = true;
            if (camera) game.StartRoutine(camera->SetMode(GameCamera::CameraMode::HOME, HOME_FRAMING_SECONDS));
        }
        if (inPosition && !mower->IsTurning()) {
            mower->StopForHomeState();
            break;
        }
        co_await Engine::NextFrame{};
    }

    game.DespawnPreviousLevel();
    mower->SetZeroTurn(game.GetPlayerData().zeroTurn);
    Game::State()->SwitchState(GameStateHome::ID);
}

} // namespace Game
