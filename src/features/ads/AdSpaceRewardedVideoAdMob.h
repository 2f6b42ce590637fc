#pragma once
/// The rewarded video: the player watches it for a reward. A new load drops the advert held before it.

#include "features/ads/AdSpaceRewardedAdMob.h"

namespace Tarn {

class AdSpaceRewardedVideoAdMob final : public AdSpaceRewardedAdMob {
public:
    using AdSpaceRewardedAdMob::AdSpaceRewardedAdMob;
    ~AdSpaceRewardedVideoAdMob() override;

    AdOfferTypes AdType() const override { return AdOfferTypes::REWARDED; }
    std::string CurrentAdNetwork() const override { return NetworkOf(m_currentRewardedAd); }
    bool IsAdInstanceValidToShow() const override;
    void Load() override;
    void Show() override;

protected:
    void ListenForReadyEvents() override {}
    void StopListeningForReadyEvents() override {}
    void ListenForCompletionEvents() override;
    void StopListeningForCompletionEvents() override;

private:
    void DropAd();
    Platform::AdService::AdId m_currentRewardedAd = 0;
};

} // namespace Tarn
