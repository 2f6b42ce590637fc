#include "game/flow/GameStateLawnChange.h"

#include "game/flow/Game.h"
#include "game/flow/GameStateHome.h"
#include "game/lawn/Level.h"
#include "game/lawn/Mower.h"
#include "game/screens/UI.h"
#include "game/world/Background.h"
#include "game/world/CrossPromoBillboard.h"
#include "game/world/Street.h"

#include <algorithm>
#include <optional>

namespace Game {

void GameStateLawnChange::OnEnter() {
    GameStateBase::OnEnter();
    GameParent().StartRoutine(SequenceLawnChange());
}

void GameStateLawnChange::UpdateState(float unscaledDelta) {
    GameStateBase::UpdateState(unscaledDelta);
    Game& game = GameParent();
    if (Street* street = game.GetStreet())
        if (const Mower* mower = game.GetMower()) street->UpdateScroll(mower->Pos().x);
}

Engine::Routine GameStateLawnChange::SequenceLawnChange() {
    Game& game = GameParent();
    Mower* mower = game.GetMower();
    Level* previous = game.GetLevel();
    GameCamera* camera = Game::GetCamera();
    mower->SetZeroTurn(true);
    Engine::Vec3 shift{previous ? -previous->GetTotalLevelWidth() : 0.f, 0.f, 0.f};
    PlayerData& player = game.GetPlayerData();
    const int house = player.currentHouse;
    Street* street = game.GetStreet();
    // House 0: the yard just finished was its street's last, and the sign shows that street's end.
    const StreetManager* streets = Game::Streets();
    const StreetDefinition* signStreet =
        house != 0 ? streets->CurrentStreetDefinition() : streets->PrevStreetDefinition();
    const StreetDefinition* nextStreet = house != 0 ? nullptr : streets->CurrentStreetDefinition();
    const int finishedYards = house != 0 ? house : (signStreet ? signStreet->GetNumYards() : 0);
    const bool levelUp = player.IsLevelUpStreet(house == 0);
    if (Background* background = game.GetBackground()) {
        background->HideSun();
        if (house != 0) {
            background->OnYardComplete();
        } else {
            // The van and its offers come with the shop; until then no van stands at a street's end.
            const bool vanWillShow = false;
            const float culDeSac = (street ? street->GetIntersectionPosX() : 0.f) +
                                   (previous ? previous->GetTotalLevelWidth() : 0.f) + Game::CROSSROAD_WIDTH;
            background->OnStreetComplete(vanWillShow, culDeSac);
        }
    }

    UI* ui = UI::Get();
    if (ui) co_await ui->SequenceLevelComplete(signStreet, nextStreet, finishedYards - 1, levelUp);

    co_await Engine::WaitUntil([&game] { return !game.GetMower() || game.GetMower()->IsLeaveLevelComplete(); });
    co_await Engine::WaitSeconds(LEAVE_PAUSE_SECONDS);

    // House 0 means the street has just been finished: the crossroad lies between the two streets.
    if (street) {
        if (house == 0)
            street->ShowIntersection();
        else
            street->HideIntersection();
    }
    if (house == 0) shift.x -= Game::CROSSROAD_WIDTH;
    if (previous) previous->GetObject().SetPosition(previous->GetObject().Position() + shift);
    mower->WorldShift(shift);
    if (camera) camera->WorldShift(shift);
    game.ShiftEntities(shift);
    game.CreateLevel(shift, true);
    // The backdrop may have been replaced by a new street's theme since the routine began.
    if (Background* background = game.GetBackground()) background->WorldShift(shift);
    if (street) street->WorldShift(shift);
    if (UI* shifted = UI::Get()) shifted->InitNewYard(shift);

    const float pan =
        camera ? std::clamp((mower->Pos().x - camera->GetPos().x) / PAN_DISTANCE, 0.f, 1.f) * PAN_SECONDS_MAX : 0.f;
    co_await Engine::NextFrame{};
    co_await Engine::WaitSeconds(START_PAUSE_SECONDS);
    mower->StartMower();
    if (camera) game.StartRoutine(camera->SetMode(GameCamera::CameraMode::TRACK, pan));
    std::optional<CrossPromoBillboard::GAME_TYPE> promoted;
    if (Background* background = game.GetBackground(); background && background->ShowingCrossPromoBillboard())
        if (CrossPromoBillboard* board = background->GetCrossPromoBillboard()) {
            board->ChooseGameToPromote();
            board->PlayVideo();
            promoted = board->ChosenGame();
        }

    bool inPosition = false;
    while (true) {
        // The question comes once the billboard is well in view.
        if (promoted && mower->Pos().x >= CROSS_PROMO_MOWER_X) {
            if (UI* promoUi = UI::Get()) promoUi->ShowCrossPromo(*promoted);
            promoted.reset();
        }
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

    co_await Engine::WaitUntil([] { return !UI::Get() || UI::Get()->LevelCompleteSequenceDone(); });
    co_await Engine::WaitUntil([] { return !UI::Get() || !UI::Get()->IsShowingCrossPromo(); });
    game.DespawnPreviousLevel();
    mower->SetZeroTurn(game.GetPlayerData().zeroTurn);
    Game::State()->SwitchState(GameStateHome::ID);
}

} // namespace Game
