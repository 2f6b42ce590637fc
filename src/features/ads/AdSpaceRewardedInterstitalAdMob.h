#pragma once
/// The rewarded interstitial: a full-screen advert between yards that pays a reward. A new load drops the advert held
/// before it.

#include "features/ads/AdSpaceRewardedAdMob.h"

namespace Tarn {

class AdSpaceRewardedInterstitalAdMob final : public AdSpaceRewardedAdMob {
public:
    using AdSpaceRewardedAdMob::AdSpaceRewardedAdMob;
    ~AdSpaceRewardedInterstitalAdMob() override;

    AdOfferTypes AdType() const override { return AdOfferTypes::REWARDED_INTERSTITIAL; }
    std::string CurrentAdNetwork() const override { return NetworkOf(m_currentRewardedInterstitialAd); }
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
    Platform::AdService::AdId m_currentRewardedInterstitialAd = 0;
};

} // namespace Tarn
