// The game root's advert routines: each asks the targeted-ads question first when it is still owed,
// pauses the game while the advert plays and reports how it went.

#include "engine/base/Random.h"
#include "features/ads/AdProviderFeature.h"
#include "features/consent/ConsentFeature.h"
#include "framework/core/Logging.h"
#include "framework/ui/TarnUI.h"
#include "game/flow/Game.h"
#include "game/screens/UIDialogXPromo.h"

namespace Game {

namespace {
constexpr const char* INTERSTITIAL_PLACEMENT = "postYard";
constexpr const char* CONSENT_DIALOG = "dialogAdvertisingConsentScreen";
constexpr const char* CONSENT_TITLE = "GAME/GDPR_OPTIONS_ADVERTISING_TITLE";
/// The interstitial follows the end of the yard's show after a short breath.
constexpr double INTERSTITIAL_DELAY_SECONDS = 0.4;

bool IsConsentPromptOwed() {
    const auto* consent = Game::GetFeature<Tarn::ConsentFeature>();
    return consent && consent->IsPromptRequiredTargettedAds();
}
} // namespace

Engine::Routine Game::ShowRewardedVideoAd(std::function<void(bool)> callback) {
    return ShowRewardedAdvert(Tarn::AdOfferTypes::REWARDED, std::move(callback),
                              "CRITICAL: Adverts : show rewarded ad completed with invalid args, this is a critical "
                              "error");
}

Engine::Routine Game::ShowRewardedInterstitialAd(std::function<void(bool)> callback) {
    return ShowRewardedAdvert(Tarn::AdOfferTypes::REWARDED_INTERSTITIAL, std::move(callback),
                              "CRITICAL: Adverts : show rewarded interstitial completed with invalid args, this is a "
                              "critical error");
}

Engine::Routine Game::ShowRewardedAdvert(Tarn::AdOfferTypes type, std::function<void(bool)> callback,
                                         const char* invalidArgsError) {
    auto* ads = GetFeature<Tarn::AdProviderFeature>();
    if (!ads || !ads->IsAdSpaceEnabled(type) || !ads->IsReadyToShow(type)) {
        if (callback) callback(false);
        co_return;
    }
    if (IsConsentPromptOwed()) co_await ShowAdvertisingConsentScreen();
    SetGamePaused(true);
    ads->ShowAd(type, std::function<void(const Tarn::AdOfferArgs&)>(
                          [callback, type, invalidArgsError](const Tarn::AdOfferArgs& args) {
                              // An answer for another format would mean the feature's bookkeeping is broken.
                              if (args.adOfferType != type) {
                                  Tarn::Logging::LogError(invalidArgsError);
                                  if (callback) callback(false);
                                  return;
                              }
                              if (callback) callback(args.showResult == Tarn::AdShowResult::AD_COMPLETED);
                          }));
    co_await Engine::WaitWhile([ads, type] { return ads->IsShowingAd(type); });
}

Engine::Routine Game::ShowInterstitialAd(std::function<void()> onShown) {
    auto* ads = GetFeature<Tarn::AdProviderFeature>();
    if (!ads) co_return;
    Tarn::AdProviderFeature::TimingSlot* slot = ads->GetNextAdOffer(INTERSTITIAL_PLACEMENT);
    if (!slot || !ads->IsReadyToShow(Tarn::AdOfferTypes::INTERSTITIAL)) co_return;
    co_await Engine::WaitSeconds(INTERSTITIAL_DELAY_SECONDS);
    if (IsConsentPromptOwed()) co_await ShowAdvertisingConsentScreen();
    // The consent question may have taken long enough for the advert to lapse.
    if (!ads->IsReadyToShow(Tarn::AdOfferTypes::INTERSTITIAL)) {
        SetGamePaused(false);
        co_return;
    }
    SetGamePaused(true);
    slot->OnOfferShown();
    ads->ShowAd(Tarn::AdOfferTypes::INTERSTITIAL);
    co_await Engine::WaitWhile([ads] { return ads->IsShowingAd(Tarn::AdOfferTypes::INTERSTITIAL); });
    // The count of interstitials seen grows with the advert's completion event (the economy listens for it).
    if (onShown) onShown();
    SetGamePaused(false);
}

Engine::Routine Game::ShowAdvertisingConsentScreen() {
    SetGamePaused(true);
    Tarn::TarnUI* ui = TarnUI();
    if (!ui) co_return;
    auto answered = std::make_shared<bool>(false);
    ui->DialogManager().ShowCustomDialog(CONSENT_DIALOG, CONSENT_TITLE, [answered](Tarn::DialogResult result) {
        *answered = true;
        auto* consent = GetFeature<Tarn::ConsentFeature>();
        if (!consent) return;
        if (result == Tarn::DialogResult::YES)
            consent->SetConsentTargettedAds(Tarn::ConsentFeature::ConsentStateType::YES);
        else if (result == Tarn::DialogResult::NO)
            consent->SetConsentTargettedAds(Tarn::ConsentFeature::ConsentStateType::NO);
    });
    // A dialog that could not be built answers nothing; the advert then goes ahead without the question.
    // Named, not a temporary of the co_await: the compiler mishandles those that own something.
    Engine::WaitUntil answeredOrGone([answered, ui] {
        const Tarn::UIDialogManager& dialogs = ui->DialogManager();
        return *answered || (!dialogs.IsDialogUp() && !dialogs.IsDialogsOnStack());
    });
    co_await answeredOrGone;
}

Engine::Routine Game::ShowXPromoAd() {
    Tarn::TarnUI* ui = TarnUI();
    if (!ui) co_return;
    const bool vaultBird = Engine::SharedRandom().Value() < 0.5f;
    UIDialogXPromo::Queue(ui->DialogManager(),
                          vaultBird ? UIDialogXPromo::Setup::Variations::VAULT_BIRD
                                    : UIDialogXPromo::Setup::Variations::REEF_RUNNER,
                          [](Tarn::DialogResult) {});
    co_await ui->DialogManager().CoWaitForDialogClose();
}

} // namespace Game
