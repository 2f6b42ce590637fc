/*
 * Decides when a rewarded advert may close and whether it counts as rewarded. Close either
 * finishes at once or starts a countdown, which Update runs down and OnRewardEarned cuts short.
 * Complete then settles the result from m_wasRewarded and the time shown.
 */
#include "features/ads/AdSpaceRewardedAdMob.h"

#include "features/ads/AdProviderFeature.h"
#include "features/ads/AdSpaceConfig.h"
#include "framework/core/GameFeatureEventTypes.h"

namespace Tarn {

void AdSpaceRewardedAdMob::Update() {
    AdSpaceAdMob::Update();
    if (!m_waitToCloseRemaining) return;
    // Real time: a paused game must not hold the close back.
    *m_waitToCloseRemaining -= Provider().UnscaledDeltaTime();
    if (*m_waitToCloseRemaining > 0.f) return;
    m_waitToCloseRemaining.reset();
    // The base version is called because this class's Close would start the wait again while no
    // reward is recorded. With frames of 0.2 s the 0.5 s wait ends on the third.
    AdSpaceAdMob::Close();
}

void AdSpaceRewardedAdMob::OnRewardEarned() {
    m_wasRewarded = true;
    if (m_waitToCloseRemaining) Close();
}

void AdSpaceRewardedAdMob::Close() {
    if (m_wasRewarded) {
        m_waitToCloseRemaining.reset();
        AdSpaceAdMob::Close();
        return;
    }
    if (!m_waitToCloseRemaining) m_waitToCloseRemaining = CLOSE_WAIT_SECONDS;
}

void AdSpaceRewardedAdMob::Complete() {
    m_waitToCloseRemaining.reset();
    std::optional<Engine::DateTime> shown = LastShowTime();
    double secondsShown = shown ? (Now() - *shown).TotalSeconds() : 0.0;
    float antiStingy = Config() ? Config()->antiStingyTime : 10.f;
    // With a limit of 10, an unrewarded advert shown for 12 s is rewarded and one shown for 8 s is
    // not; a failed show never is.
    if (!m_wasRewarded && !ShowFailed() && shown && secondsShown >= antiStingy) {
        m_wasRewarded = true;
        TriggerAdEvent(GameFeatureEventTypes::Ads::OnForceRewardGiven);
    }
    SendCompleteEvent(m_wasRewarded ? AdShowResult::AD_COMPLETED : AdShowResult::AD_FAILED);
    GoToState<AdNotReadyState>();
}

} // namespace Tarn
