#pragma once
/// The banner: one view, made at the first fetch and kept for the run. Once its content has loaded the
/// view stays loaded, so a banner the game hid is READY again at once and shows without a new load.

#include "features/ads/AdSpaceAdMob.h"
#include "features/ads/AdSpaceConfig.h"

namespace Tarn {

class AdSpaceBannerAdMob final : public AdSpaceAdMob {
public:
    using AdSpaceAdMob::AdSpaceAdMob;
    ~AdSpaceBannerAdMob() override;

    AdOfferTypes AdType() const override { return AdOfferTypes::BANNER; }
    bool MuteAudioOnShow() const override { return false; }
    std::string CurrentAdNetwork() const override { return NO_AD_NETWORK; }
    bool IsAdInstanceValidToShow() const override { return m_currentBannerAd != 0; }
    void Prepare() override;
    void Load() override;
    void Show() override;
    void Complete() override;

    /// The configured position, the bottom when it names none.
    static Platform::AdService::BannerPosition GetAdPosition(AdInfo::AdPosition position);
    bool IsContentLoaded() const { return m_isContentLoaded; }

protected:
    void ListenForReadyEvents() override;
    void StopListeningForReadyEvents() override;
    void ListenForCompletionEvents() override;
    void StopListeningForCompletionEvents() override;

private:
    Platform::AdService::AdId m_currentBannerAd = 0;
    bool m_isContentLoaded = false;
};

} // namespace Tarn
