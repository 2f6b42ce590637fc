/*
 * Loads one full-screen advert at a time, shows it and reports the outcome to the flow as actions.
 * Load sends the request, and its callback stores the advert's id in m_currentInterstitial. Show
 * and the completion listener work on that id, so they need a load that succeeded. DropAd destroys
 * the held advert and sets the id back to zero.
 */
#include "features/ads/AdSpaceInterstialAdMob.h"

#include "framework/core/Logging.h"

#include <fmt/format.h>

namespace Tarn {

using Platform::AdService;

AdSpaceInterstialAdMob::~AdSpaceInterstialAdMob() {
    DropAd();
}

// Holding an id is not enough: the service is asked on each call whether the advert can still be
// shown.
bool AdSpaceInterstialAdMob::IsAdInstanceValidToShow() const {
    return m_currentInterstitial && Service() && Service()->CanShow(m_currentInterstitial);
}

void AdSpaceInterstialAdMob::DropAd() {
    if (m_currentInterstitial && Service()) Service()->Destroy(m_currentInterstitial);
    m_currentInterstitial = 0;
}

void AdSpaceInterstialAdMob::Load() {
    DropAd();
    AdSpaceAdMob::Load();
    if (!Service()) {
        Logging::LogError("interstitial ad failed to load an ad with error : no advert service on this device");
        PerformAction(ActionType::AD_FAILED);
        return;
    }
    Service()->Load(AdService::Format::Interstitial, UnitId(), GetAdRequest(),
                    Life().GuardAs<AdService::LoadResult>([this](AdService::LoadResult result) {
                        if (!result.ad) {
                            Logging::LogError("interstitial ad failed to load an ad with error : " + result.error);
                            PerformAction(ActionType::AD_FAILED);
                            return;
                        }
                        Logging::LogAlways("Interstitial ad loaded with response : " + result.response);
                        // Another request may have been answered since Load dropped the old
                        // advert. If advert 5 is held when 6 arrives, 5 is destroyed here; a plain
                        // overwrite would lose its id.
                        DropAd();
                        m_currentInterstitial = result.ad;
                        PerformAction(ActionType::AD_READY);
                    }));
}

void AdSpaceInterstialAdMob::Show() {
    if (!IsAdInstanceValidToShow()) {
        Logging::LogError(
            fmt::format("Show called for {0} but it is no longer loaded, or the ad instance was destroyed "
                        "before it was shown",
                        ToString(AdType())));
        // The base Show is skipped on this path, and the unusable advert is dropped, so nothing
        // counts as ready until another load succeeds.
        PerformAction(ActionType::CANCEL_AD);
        DropAd();
        return;
    }
    // The empty callback fills the place where the rewarded formats pass their reward handler.
    Service()->Show(m_currentInterstitial, {});
    AdSpaceAdMob::Show();
}

void AdSpaceInterstialAdMob::ListenForCompletionEvents() {
    if (!m_currentInterstitial || !Service()) return;
    AdService::FullScreenListener listener;
    listener.onClosed = Life().Guard([this] { HandleOnAdClosed(); });
    listener.onOpened = Life().Guard([this] { HandleOnAdOpened(); });
    // The impression callback carries no amount, so the payment is reported without a value.
    listener.onImpression = Life().Guard([this] { HandleOnAdPaid(std::nullopt); });
    // Without this the flow would wait out the opening time-out while the game holds still.
    listener.onFailedToShow = Life().GuardAs<std::string>([this](std::string error) {
        Logging::LogError("interstitial ad failed to show with error : " + error);
        PerformAction(ActionType::AD_FAILED);
    });
    Service()->SetListener(m_currentInterstitial, std::move(listener));
}

void AdSpaceInterstialAdMob::StopListeningForCompletionEvents() {
    if (m_currentInterstitial && Service()) Service()->SetListener(m_currentInterstitial, {});
}

} // namespace Tarn
