/*
 * Connects the rewarded video format to the advert service. Load replaces the held advert, Show
 * hands the service a reward handler, and the completion listener passes the other events to the
 * flow. Both depend on the id that the load callback stored. The base class combines the reward
 * with the close to decide the result.
 */
#include "features/ads/AdSpaceRewardedVideoAdMob.h"

#include "framework/core/Logging.h"

namespace Tarn {

using Platform::AdService;

AdSpaceRewardedVideoAdMob::~AdSpaceRewardedVideoAdMob() {
    DropAd();
}

bool AdSpaceRewardedVideoAdMob::IsAdInstanceValidToShow() const {
    // The service has the last word, so an advert that is still held can stop being valid.
    return m_currentRewardedAd && Service() && Service()->CanShow(m_currentRewardedAd);
}

void AdSpaceRewardedVideoAdMob::DropAd() {
    if (m_currentRewardedAd && Service()) Service()->Destroy(m_currentRewardedAd);
    m_currentRewardedAd = 0;
}

void AdSpaceRewardedVideoAdMob::Load() {
    DropAd();
    AdSpaceRewardedAdMob::Load();
    // Without a service no callback would ever come, so the failure is reported here for the flow
    // to act on.
    if (!Service()) {
        Logging::LogError("Rewarded ad failed to load an ad with error : no advert service on this device");
        PerformAction(ActionType::AD_FAILED);
        return;
    }
    Service()->Load(AdService::Format::Rewarded, UnitId(), GetAdRequest(),
                    Life().GuardAs<AdService::LoadResult>([this](AdService::LoadResult result) {
                        if (!result.ad) {
                            Logging::LogError("Rewarded ad failed to load an ad with error : " + result.error);
                            PerformAction(ActionType::AD_FAILED);
                            return;
                        }
                        Logging::LogAlways("Rewarded ad loaded with response : " + result.response);
                        // Covers two loads in flight: if the first answer stored advert 3, the
                        // second destroys 3 before it stores 4.
                        DropAd();
                        m_currentRewardedAd = result.ad;
                        PerformAction(ActionType::AD_READY);
                    }));
}

void AdSpaceRewardedVideoAdMob::Show() {
    // Clears the last show's reward before the service can report a new one; in the reverse order
    // an early report would be lost.
    BeginShow();
    if (Service() && m_currentRewardedAd)
        Service()->Show(m_currentRewardedAd, Life().Guard([this] { OnRewardEarned(); }));
    AdSpaceRewardedAdMob::Show();
}

void AdSpaceRewardedVideoAdMob::ListenForCompletionEvents() {
    if (!m_currentRewardedAd || !Service()) return;
    AdService::FullScreenListener listener;
    listener.onOpened = Life().Guard([this] { HandleOnAdOpened(); });
    // The close and the reward arrive through separate callbacks, in either order; the base
    // class's short wait joins them.
    listener.onClosed = Life().Guard([this] { HandleOnAdClosed(); });
    listener.onPaid = Life().GuardAs<AdService::AdValue>([this](AdService::AdValue value) { HandleOnAdPaid(value); });
    listener.onFailedToShow = Life().GuardAs<std::string>([this](std::string error) {
        Logging::LogError("Rewarded ad failed to show with error : " + error);
        PerformAction(ActionType::AD_FAILED);
    });
    Service()->SetListener(m_currentRewardedAd, std::move(listener));
}

void AdSpaceRewardedVideoAdMob::StopListeningForCompletionEvents() {
    if (m_currentRewardedAd && Service()) Service()->SetListener(m_currentRewardedAd, {});
}

} // namespace Tarn
