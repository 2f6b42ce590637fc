#pragma once
/// The state "lawnChange", between two lawns: once the mower has driven out of the finished yard, the
/// whole world moves left by that yard (and the crossroad after a street's last yard), the next yard is
/// built where the last one stood, the mower drives along the road to it and parks facing it, and the
/// game returns to "home". The road scrolls under the mower all the while, and a finished street shows
/// its crossroad and its street-end items, the billboard among them playing its clip. When a new street
/// brings the travelling van, the mower pulls up beside it, the van's counter opens (after its keeper's
/// introduction, the first time) and the game waits until the player leaves it.

#include "engine/routines/Routine.h"
#include "game/economy/VanOfferInfo.h"
#include "game/flow/GameStateMachine.h"

#include <functional>
#include <string>
#include <vector>

namespace Game {

class CatalogItemDefinition;
class ConsumablesVan;
class Mower;

class GameStateLawnChange : public GameStateMachine::GameStateBase {
public:
    static constexpr const char* ID = "lawnChange";
    static constexpr float HOME_FRAMING_SECONDS = 1.f;
    /// The pause once the mower is out of the yard, before the world moves on.
    static constexpr float LEAVE_PAUSE_SECONDS = 0.4f;
    static constexpr float START_PAUSE_SECONDS = 0.1f;
    /// The camera's follow blend takes up to this long, for the mower this far ahead of it.
    static constexpr float PAN_SECONDS_MAX = 2.f;
    static constexpr float PAN_DISTANCE = 3.f;

    std::string GetId() const override { return ID; }
    void OnEnter() override;
    void UpdateState(float unscaledDelta) override;

    // ---- The van ----
    /// The mower's x (plus its turn radius) at which it stops beside the van.
    static constexpr float VAN_STOP_X = -3.69f;
    static constexpr float VAN_CAMERA_SECONDS = 1.75f;
    static constexpr float VAN_LEAVE_CAMERA_SECONDS = 2.f;
    static constexpr float VAN_ARRIVE_PAUSE = 0.5f;
    static constexpr float VAN_INTRO_PAUSE = 0.5f;
    static constexpr float VAN_TUTORIAL_PAUSE = 0.25f;
    static constexpr float NOS_EFFECT_SECONDS = 2.f;
    static constexpr float NOS_BOOST_SECONDS = 1.5f;
    /// Buys a ware for the van's counter; the completion hears whether it was bought.
    void UITryPurchaseVanItem(const CatalogItemDefinition& item, std::function<void(bool)> completion);
    bool VanOfferResult() const { return m_vanOfferResult; }

private:
    Engine::Routine SequenceLawnChange();
    // ---- The van ----
    ConsumablesVan* SpawnVan(VanOfferInfo::VanOfferTypes offer);
    Engine::Routine SequenceVisitConsumablesVan(Mower* mower, ConsumablesVan* van, VanOfferInfo::VanOfferTypes vanOffer,
                                                std::vector<const CatalogItemDefinition*> vanOffers);
    Engine::Routine SequencePurchaseNosEffect();
    bool m_vanOfferResult = false;
};

} // namespace Game
