/*
 * Links the ad spaces to the AdMob binding: it builds requests that respect the player's tracking
 * limits, names the network behind an advert and passes paid events to the provider.
 */
#include "features/ads/AdSpaceAdMob.h"

#include "features/ads/AdProviderAdMob.h"

#include <stdexcept>

namespace Tarn {

AdSpaceAdMob::AdSpaceAdMob(AdProviderFeature& provider) : AdSpace(provider) {
    // The service is fetched only once, so the binding must have it before making its spaces. Any
    // other provider leaves m_service unassigned here.
    if (auto* binding = dynamic_cast<AdProviderAdMob*>(&provider)) m_service = binding->Service();
}

void AdSpaceAdMob::HandleOnAdPaid(std::optional<Platform::AdService::AdValue> value) {
    if (auto* binding = dynamic_cast<AdProviderAdMob*>(&Provider()))
        binding->HandleAdPaidEvent(CurrentAdNetwork(), value);
}

Platform::AdService::Request AdSpaceAdMob::GetAdRequest() const {
    Platform::AdService::Request request;
    // The limits are read for each request, so a changed answer applies from the next one. "npa"
    // set to "1" asks for non-personalized ads.
    if (Provider().GetAdLimiting() & AdLimitingFlags::DO_NOT_TRACK) request.extras["npa"] = "1";
    return request;
}

std::string AdSpaceAdMob::NetworkOf(Platform::AdService::AdId ad) const {
    // No advert, no service and an empty answer all end as NO_AD_NETWORK, so callers need no check
    // for an empty name.
    std::string network = ad && m_service ? m_service->ResponseNetwork(ad) : std::string();
    if (network.empty()) network.assign(NO_AD_NETWORK);
    return network;
}

namespace {
[[noreturn]] void NotImplemented() {
    throw std::logic_error("Adverts: the offer wall is not implemented");
}
} // namespace

std::string AdSpaceOfferWall::CurrentAdNetwork() const {
    NotImplemented();
}
bool AdSpaceOfferWall::IsAdInstanceValidToShow() const {
    NotImplemented();
}
void AdSpaceOfferWall::ListenForReadyEvents() {
    NotImplemented();
}
void AdSpaceOfferWall::StopListeningForReadyEvents() {
    NotImplemented();
}
void AdSpaceOfferWall::ListenForCompletionEvents() {
    NotImplemented();
}
void AdSpaceOfferWall::StopListeningForCompletionEvents() {
    NotImplemented();
}

} // namespace Tarn
