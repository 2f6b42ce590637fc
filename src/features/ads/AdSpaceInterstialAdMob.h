#pragma once
/// The interstitial: a full-screen advert between yards. A new load drops the advert held before it. An
/// advert that fails to show is reported at once.

#include "features/ads/AdSpaceAdMob.h"

namespace Tarn {

class AdSpaceInterstialAdMob final : public AdSpaceAdMob {
public:
    using AdSpaceAdMob::AdSpaceAdMob;
    ~AdSpaceInterstialAdMob() override;

    AdOfferTypes AdType() const override { return AdOfferTypes::INTERSTITIAL; }
    std::string CurrentAdNetwork() const override { return NetworkOf(m_currentInterstitial); }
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
    Platform::AdService::AdId m_currentInterstitial = 0;
};

} // namespace Tarn
