#pragma once
/// The advert feature on the phone's advert service (Platform::AdService). The service is started once
/// the mobile backend has answered, whatever it answered. Requests carry the age tags worked out from the
/// player's answers; the targeted-ads answer reaches the service's three networks each time it changes,
/// and as "no consent" at a start where it was never given. Paid impressions become the analytics event
/// "paid_ad_impression".
///
/// The consent feature reaches it through three operations: SetConsentTargettedAds (the networks'
/// switches), SetUserInGdprCheck and SetAdvertisingAnswerCheck (what the request tags and the start
/// need). Checks not given before Init are taken from the consent feature; without one the player counts
/// as outside the GDPR region and never asked.

#include "features/ads/AdProviderFeature.h"
#include "platform/AdService.h"
#include "platform/LifeToken.h"

#include <functional>
#include <optional>
#include <string>

namespace Tarn {

class BackendStartup;

class AdProviderAdMob final : public AdProviderFeature {
public:
    static constexpr const char* PROVIDER_NAME = "Admob";

    explicit AdProviderAdMob(FeatureManager& featureManager);
    ~AdProviderAdMob() override;

    void Init() override;
    void Update() override;
    std::string ProviderName() const override { return PROVIDER_NAME; }
    bool IsSupported() const { return true; }

    void SetConsentTargettedAds(bool state) override;
    void DisableAds() override;
    void SetMuted(bool muted) override;
    void PlatformOnLeavingApp() override {}
    void PlatformOnReturningToApp() override {}

    /// Rebuilds the request tags from the ad-limiting answer and the region; at Init and on "OnAgeChanged".
    void UpdateRequestConfiguration();
    /// A child inside the GDPR region is tagged as under the age of consent, a child elsewhere as
    /// child-directed; anyone else is not tagged.
    void ApplyRequestTags(bool userInGdpr, bool childDirected);
    void SetUserInGdprCheck(std::function<bool()> isUserInGdpr) { m_isUserInGdpr = std::move(isUserInGdpr); }
    /// Whether the player has answered the targeted-ads question (YES or NO) in some earlier run.
    void SetAdvertisingAnswerCheck(std::function<bool()> isAnswerKnown) {
        m_isAdvertisingAnswerKnown = std::move(isAnswerKnown);
    }

    void HandleAdPaidEvent(const std::string& network, std::optional<Platform::AdService::AdValue> value);
    Platform::AdService* Service() const { return m_service; }
    const std::string& InitStatus() const { return m_adMobInitStatus; }
    bool IsServiceStarted() const { return m_serviceStarted; }

protected:
    void SetupAdSpaces() override;

private:
    void BindConsent();
    void InitialiseAdMobCore();
    void OnAgeChanged(const std::string&, const void*, const GameFeatureArgs&) { UpdateRequestConfiguration(); }

    Platform::AdService* m_service = nullptr;
    BackendStartup* m_backend = nullptr;
    std::function<bool()> m_isUserInGdpr;
    std::function<bool()> m_isAdvertisingAnswerKnown;
    std::string m_adMobInitStatus;
    bool m_serviceStarted = false;
    bool m_listeningAge = false;
    Platform::LifeToken m_life;
};

} // namespace Tarn
