#pragma once
/// What the two rewarded formats share: the closing rule. The reward may be reported a moment after the
/// advert closed, so a close without one waits half a second of real time for it. An advert closed
/// without a reward still earns it once it was shown for the anti-stingy time (and "OnForceRewardGiven"
/// says so); otherwise it completes as AD_FAILED, and the game gives nothing.

#include "features/ads/AdSpaceAdMob.h"

#include <optional>

namespace Tarn {

class AdSpaceRewardedAdMob : public AdSpaceAdMob {
public:
    static constexpr float CLOSE_WAIT_SECONDS = 0.5f;

    using AdSpaceAdMob::AdSpaceAdMob;

    void Update() override;
    void Close() override;
    void Complete() override;
    bool WasRewarded() const { return m_wasRewarded; }

protected:
    /// The service's reward report.
    void OnRewardEarned();
    /// Clears the reward before a show.
    void BeginShow() { m_wasRewarded = false; }

private:
    bool m_wasRewarded = false;
    std::optional<float> m_waitToCloseRemaining;
};

} // namespace Tarn
