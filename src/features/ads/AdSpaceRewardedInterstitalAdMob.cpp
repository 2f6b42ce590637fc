/*
 * Connects the rewarded interstitial format to the advert service, leaving the closing rule to the
 * rewarded base class. Load requests an advert and its callback keeps the id; Show passes a reward
 * handler with that id. The completion listener turns opening, closing, payment and a failed show
 * into the flow's actions. An id of zero means that no advert is held.
 */
#include "features/ads/AdSpaceRewardedInterstitalAdMob.h"

#include "framework/core/Logging.h"

namespace Tarn {

using Platform::AdService;

AdSpaceRewardedInterstitalAdMob::~AdSpaceRewardedInterstitalAdMob() {
    DropAd();
}

bool AdSpaceRewardedInterstitalAdMob::IsAdInstanceValidToShow() const {
    // Validity rests on a held id and a present service; the service is not asked about the advert
    // itself.
    return m_currentRewardedInterstitialAd && Service();
}

void AdSpaceRewardedInterstitalAdMob::DropAd() {
    if (m_currentRewardedInterstitialAd && Service()) Service()->Destroy(m_currentRewardedInterstitialAd);
    m_currentRewardedInterstitialAd = 0;
}

void AdSpaceRewardedInterstitalAdMob::Load() {
    // The old advert goes before the request, so after a failed load the space holds none and is
    // not valid to show.
    DropAd();
    AdSpaceRewardedAdMob::Load();
    if (!Service()) {
        Logging::LogError(
            "Rewarded interstitial ad failed to load an ad with error : no advert service on this device");
        PerformAction(ActionType::AD_FAILED);
        return;
    }
    Service()->Load(AdService::Format::RewardedInterstitial, UnitId(), GetAdRequest(),
                    Life().GuardAs<AdService::LoadResult>([this](AdService::LoadResult result) {
                        if (!result.ad) {
                            Logging::LogError("Rewarded interstitial ad failed to load an ad with error : " +
                                              result.error);
                            PerformAction(ActionType::AD_FAILED);
                            return;
                        }
                        Logging::LogAlways("Rewarded interstitial ad loaded with response : " + result.response);
                        // An overlapping load may have stored its advert already. Destroying it
                        // before the id is replaced keeps at most one advert held by this space.
                        DropAd();
                        m_currentRewardedInterstitialAd = result.ad;
                        PerformAction(ActionType::AD_READY);
                    }));
}

void AdSpaceRewardedInterstitalAdMob::Show() {
    // Must come before the service's Show: a reward left from the previous advert would let this
    // one close as rewarded, and clearing later could wipe out a new report.
    BeginShow();
    if (Service() && m_currentRewardedInterstitialAd)
        Service()->Show(m_currentRewardedInterstitialAd, Life().Guard([this] { OnRewardEarned(); }));
    AdSpaceRewardedAdMob::Show();
}

void AdSpaceRewardedInterstitalAdMob::ListenForCompletionEvents() {
    // The listener belongs to one advert id, so it can be set only after a load has stored one,
    // and each new advert needs its own.
    if (!m_currentRewardedInterstitialAd || !Service()) return;
    AdService::FullScreenListener listener;
    listener.onOpened = Life().Guard([this] { HandleOnAdOpened(); });
    listener.onClosed = Life().Guard([this] { HandleOnAdClosed(); });
    listener.onPaid = Life().GuardAs<AdService::AdValue>([this](AdService::AdValue value) { HandleOnAdPaid(value); });
    listener.onFailedToShow = Life().GuardAs<std::string>([this](std::string error) {
        Logging::LogError("Rewarded interstitial ad failed to show with error : " + error);
        PerformAction(ActionType::AD_FAILED);
    });
    Service()->SetListener(m_currentRewardedInterstitialAd, std::move(listener));
}

void AdSpaceRewardedInterstitalAdMob::StopListeningForCompletionEvents() {
    if (m_currentRewardedInterstitialAd && Service()) Service()->SetListener(m_currentRewardedInterstitialAd, {});
}

} // namespace Tarn
