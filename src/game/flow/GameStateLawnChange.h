#pragma once
/// The state "lawnChange", between two lawns: once the mower has driven out of the finished yard, the
/// whole world moves left by that yard (and the crossroad after a street's last yard), the next yard is
/// built where the last one stood, the mower drives along the road to it and parks facing it, and the
/// game returns to "home". The road scrolls under the mower all the while, and a finished street shows
/// its crossroad and its street-end items, the billboard among them playing its clip. When a new street
/// brings the travelling van, the mower pulls up beside it, the van's counter opens (after its keeper's
/// introduction, the first time) and the game waits until the player leaves it.
///
/// Once the yard's show has ended, the lawn change may offer coins for a rewarded advert (or a rewarded
/// interstitial that starts by itself), or else show an interstitial; a player who turns an offer down is
/// offered the other kind next, and after three interstitials both offers come back. Store purchases that
/// complete late are handed out here, one at a time.

#include "engine/routines/Routine.h"
#include "framework/core/GameFeatureArgs.h"
#include "game/economy/VanOfferInfo.h"
#include "game/flow/GameStateMachine.h"
#include "game/world/CrossPromoBillboard.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class CatalogItemDefinition;
class ConsumablesVan;
class Level;
class Mower;
class OnboardingManager;
class UI;
class UIConsumablesVan;

class GameStateLawnChange : public GameStateMachine::GameStateBase {
public:
    static constexpr const char* ID = "lawnChange";
    static constexpr float HOME_FRAMING_SECONDS = 1.f;
    /// The longest the lawn change waits for the coin counter to go before it sends it away.
    static constexpr float COIN_COUNTER_PATIENCE_SECONDS = 3.f;
    /// The pause once the mower is out of the yard, before the world moves on.
    static constexpr float LEAVE_PAUSE_SECONDS = 0.4f;
    static constexpr float START_PAUSE_SECONDS = 0.1f;
    /// How far along the road the mower is when the billboard's question is asked.
    static constexpr float CROSS_PROMO_MOWER_X = -4.85f;
    /// The music makes way for the billboard's clip and comes back slowly after its question.
    static constexpr float CROSS_PROMO_MUSIC_PAUSE_SECONDS = 2.f;
    static constexpr float CROSS_PROMO_MUSIC_RETURN_SECONDS = 3.f;
    /// The camera's follow blend takes up to this long, for the mower this far ahead of it.
    static constexpr float PAN_SECONDS_MAX = 2.f;
    static constexpr float PAN_DISTANCE = 3.f;

    ~GameStateLawnChange() override;
    std::string GetId() const override { return ID; }
    void Init(GameStateMachine& parent) override;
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

    // ---- Advert offers ----
    static constexpr const char* OFFER_REWARDED = "offerPostYardRewarded";
    static constexpr const char* OFFER_REWARDED_INTERSTITIAL = "offerPostYardRewardedInterstitial";
    static constexpr const char* PLACEMENT_REWARDED = "postYardRewarded";
    static constexpr int REWARDED_INTERVAL_WHEN_ON_INTERSTITIALS = 3;
    static constexpr int REWARDED_DECLINES_FOR_REWARDED_INTERSTITIAL = 1;
    static constexpr int REWARDED_DECLINES_FOR_INTERSTITIAL = 1;
    static constexpr float NO_ADS_PROMPT_DELAY = 0.5f;
    /// How long after one late purchase the next is handed out.
    static constexpr float LATE_PURCHASE_GAP_SECONDS = 2.f;
    /// A watched advert's coins, paid and counted up on the coin counter.
    static void PayAdvertCoins(int coins);
    void RewardedAdAccepted(int adReward);
    void RewardedInterstitialAdAccepted(int adReward);
    /// Hands out the oldest store purchase that completed while the game was not waiting for it.
    void StoreOnUnexpectedPurchase();
    void PrepareInterstitialAdvert();
    int RewardedVideoAdsDeclined() const { return m_rewardedVideoAdsDeclined; }
    int RewardedInterstitialAdsDeclined() const { return m_rewardedInterstitialAdsDeclined; }
    int ForcedInterstitialCount() const { return m_forcedInterstitialCount; }

private:
    Engine::Routine SequenceLawnChange();
    // The steps of the lawn change, in their order.
    void ShowYardFinished(const Level* previous, int house);
    /// Moves the whole world left by the finished yard (and the crossroad after a street's last) and builds
    /// the next yard where it stood.
    void ShiftWorldToNextYard(Level* previous, int house);
    VanOfferInfo::VanOfferSelection ChooseVan();
    std::optional<CrossPromoBillboard::GAME_TYPE> StartCrossPromoClip();
    /// Drives on to the next yard and parks facing it, asking the cross-promotion's question on the way.
    Engine::Routine SequenceParkAtNextYard(std::optional<CrossPromoBillboard::GAME_TYPE> promoted);
    /// Waits for the offers, the yard's show, an advert and the coin counter to be done with.
    Engine::Routine SequenceWaitForAnswers();
    /// Offers coins for an advert after a yard, or shows an interstitial when no offer is made.
    Engine::Routine SequencePostYardOffer(bool previousGivesRewards);
    void OfferRewardedVideo(UI& ui, int reward);
    void OfferRewardedInterstitial(UI& ui, int reward);
    Engine::Routine SequenceInterstitial();
    Engine::Routine SequenceNoAdsPrompt();
    bool IsAdvertPointMet(const char* point) const;
    void OnStoreOnUnexpectedPurchaseEvent(const std::string&, const void*, const Tarn::GameFeatureArgs&);
    int m_rewardedVideoAdsDeclined = 0;
    int m_rewardedInterstitialAdsDeclined = 0;
    int m_forcedInterstitialCount = 0;
    /// An offer panel waits for the player's answer.
    bool m_offerShowing = false;
    bool m_listeningForPurchases = false;
    bool m_lateNoticeShowing = false;
    // ---- The van ----
    ConsumablesVan* SpawnVan(VanOfferInfo::VanOfferTypes offer);
    Engine::Routine SequenceVanIntro(UI* ui, OnboardingManager* onboarding, bool hasPart);
    Engine::Routine SequenceVanTutorial(UI* ui, UIConsumablesVan* counter);
    Engine::Routine SequenceVisitConsumablesVan(Mower* mower, ConsumablesVan* van, VanOfferInfo::VanOfferTypes vanOffer,
                                                std::vector<const CatalogItemDefinition*> vanOffers);
    Engine::Routine SequencePurchaseNosEffect();
    bool m_vanOfferResult = false;
};

} // namespace Game
