#pragma once
/// An ad space driven by the phone's advert service (Platform::AdService). The formats below it hold the
/// service's advert object and turn its callbacks into the flow's actions; a callback that arrives after
/// the space is gone, or while it has no state, does nothing.

#include "features/ads/AdSpace.h"
#include "platform/AdService.h"
#include "platform/LifeToken.h"

#include <optional>
#include <string>

namespace Tarn {

class AdProviderAdMob;

class AdSpaceAdMob : public AdSpace {
public:
    static constexpr const char* NO_AD_NETWORK = "unknown";

    explicit AdSpaceAdMob(AdProviderFeature& provider);

    bool IsReadyToShow() const override { return IsAdInstanceValidToShow() && AdSpace::IsReadyToShow(); }

    /// The network that filled the current advert, NO_AD_NETWORK without one.
    virtual std::string CurrentAdNetwork() const = 0;
    virtual bool IsAdInstanceValidToShow() const = 0;
    virtual void HandleOnAdClosed() { PerformAction(ActionType::CLOSE_AD); }
    virtual void HandleOnAdPaid(std::optional<Platform::AdService::AdValue> value);

    void HandleOnAdLoaded() { PerformAction(ActionType::AD_READY); }
    void HandleOnAdOpened() { PerformAction(ActionType::AD_SHOWN); }
    /// A request carrying "npa" = "1" while the player's answers limit tracking.
    Platform::AdService::Request GetAdRequest() const;

protected:
    Platform::AdService* Service() const { return m_service; }
    const Platform::LifeToken& Life() const { return m_life; }
    std::string NetworkOf(Platform::AdService::AdId ad) const;

private:
    Platform::AdService* m_service = nullptr;
    Platform::LifeToken m_life;
};

/// The formats nothing creates here: an offer wall has no service behind it.
class AdSpaceOfferWall final : public AdSpaceAdMob {
public:
    using AdSpaceAdMob::AdSpaceAdMob;
    AdOfferTypes AdType() const override { return AdOfferTypes::OFFER_WALL; }
    std::string CurrentAdNetwork() const override;
    bool IsAdInstanceValidToShow() const override;

protected:
    void ListenForReadyEvents() override;
    void StopListeningForReadyEvents() override;
    void ListenForCompletionEvents() override;
    void StopListeningForCompletionEvents() override;
};

} // namespace Tarn
