/*
 * Connects the general advert feature to the device's advert service. Init lets the base set up
 * timing and spaces, fills in the consent checks, sends consent and request tags, and then asks
 * the backend to start; its answer starts the service once. Later changes of age or consent send
 * the tags or the network switches again. The service pointer may be null, in which case the calls
 * to it are skipped and the rest of the feature still runs.
 */
#include "features/ads/AdProviderAdMob.h"

#include "features/ads/AdSpaceBannerAdMob.h"
#include "features/ads/AdSpaceInterstialAdMob.h"
#include "features/ads/AdSpaceRewardedInterstitalAdMob.h"
#include "features/ads/AdSpaceRewardedVideoAdMob.h"
#include "features/common/FeatureServices.h"
#include "features/crashreporting/BackendStartup.h"
#include "framework/core/AnalyticsEventTypes.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/Logging.h"

namespace Tarn {

using Platform::AdService;

AdProviderAdMob::AdProviderAdMob(FeatureManager& featureManager) : AdProviderFeature(featureManager) {
    const Platform::PlatformServices* services = FindPlatformServices(featureManager);
    m_service = services ? services->ads : nullptr;
}

AdProviderAdMob::~AdProviderAdMob() {
    // Nothing was subscribed if Init never ran.
    if (m_listeningAge)
        Features().StopListeningForGameFeatureEvent(
            GameFeatureEventTypes::Consent::OnAgeChanged,
            GameFeatureEventCallback::Bind(*this, &AdProviderAdMob::OnAgeChanged));
}

void AdProviderAdMob::Init() {
    AdProviderFeature::Init();
    // Must come before the consent and tag steps below, which read the checks it fills in.
    BindConsent();
    if (!m_service) Logging::LogError("Adverts : This device has no advert service");
    // Never asked: the networks start from "no consent". A stored answer is passed on when it next changes.
    if (!m_isAdvertisingAnswerKnown || !m_isAdvertisingAnswerKnown()) SetConsentTargettedAds(false);
    UpdateRequestConfiguration();
    m_backend = &BackendStartup::For(Features());
    // Started whatever the backend answers: adverts do not depend on it.
    m_backend->InitCommon(m_life.GuardAs<bool>([this](bool) { InitialiseAdMobCore(); }), this);
    Features().ListenForGameFeatureEvent(GameFeatureEventTypes::Consent::OnAgeChanged,
                                         GameFeatureEventCallback::Bind(*this, &AdProviderAdMob::OnAgeChanged));
    m_listeningAge = true;
}

void AdProviderAdMob::Update() {
    // The backend is null until Init has fetched it. The same pointer that went with InitCommon is
    // passed here.
    if (m_backend) m_backend->Update(this);
    AdProviderFeature::Update();
}

void AdProviderAdMob::InitialiseAdMobCore() {
    if (m_serviceStarted || !m_service) return;
    // Set before the call, so another backend answer cannot start the service a second time.
    // Without a service the flag stays false.
    m_serviceStarted = true;
    m_service->Initialize(m_life.GuardAs<std::string>([this](std::string status) { m_adMobInitStatus = status; }));
}

// Fills only the checks that are still empty, so one given from outside before Init keeps its
// place.
void AdProviderAdMob::BindConsent() {
    const ConsentFeature* consent = Features().GetFeature<ConsentFeature>();
    if (!consent) return;
    // The consent feature lives as long as the feature manager, which outlives this feature.
    if (!m_isUserInGdpr) m_isUserInGdpr = [consent] { return consent->IsUserInGDPR(); };
    if (!m_isAdvertisingAnswerKnown) {
        m_isAdvertisingAnswerKnown = [consent] {
            return consent->CurrentAdvertisingState() != ConsentFeature::ConsentStateType::UNKNOWN;
        };
    }
    if (!HasConsentPromptCheck()) SetConsentPromptCheck([consent] { return consent->IsPromptRequiredTargettedAds(); });
}

void AdProviderAdMob::UpdateRequestConfiguration() {
    // The limiting answer is a set of bits, so other flags may be set beside this one.
    bool child = (GetAdLimiting() & AdLimitingFlags::CHILD_DIRECTED) != 0;
    ApplyRequestTags(m_isUserInGdpr && m_isUserInGdpr(), child);
}

void AdProviderAdMob::ApplyRequestTags(bool userInGdpr, bool childDirected) {
    AdService::RequestConfiguration configuration;
    // At most one tag is set. A child in the GDPR region gets only the age-of-consent tag, a child
    // elsewhere only the child-directed one, and an adult in either region gets none.
    if (childDirected && userInGdpr)
        configuration.tagForUnderAgeOfConsent = true;
    else if (childDirected)
        configuration.tagForChildDirectedTreatment = true;
    if (m_service) m_service->SetRequestConfiguration(configuration);
}

void AdProviderAdMob::SetConsentTargettedAds(bool state) {
    if (!m_service) return;
    // The networks take the answer in different forms, some of them inverted. A yes sends (true,
    // false, false), (true, "false") and (true, true); a no sends (false, true, true), (false,
    // "true") and (false, false).
    m_service->SetFirstNetworkConsent(state, !state, !state);
    m_service->SetSecondNetworkConsent(state, state ? "false" : "true");
    m_service->SetThirdNetworkConsent(state, state);
}

void AdProviderAdMob::DisableAds() {
    Logging::LogAlways("Adverts : Adverts disabled for this run");
    // Cancelling alone would not last, as a space could be asked to prepare again. The callbacks
    // below make IsOfferTypeEnabled false for the four types, which stops ShowAd and PrepareAd,
    // and they replace any callback set earlier.
    for (AdSpace* space : GetRegisteredAdSpaces())
        space->PerformAction(AdSpace::ActionType::CANCEL_AD);
    SetCustomOfferReadyCallback(AdOfferTypes::INTERSTITIAL, [] { return false; });
    SetCustomOfferReadyCallback(AdOfferTypes::BANNER, [] { return false; });
    SetCustomOfferReadyCallback(AdOfferTypes::REWARDED, [] { return false; });
    SetCustomOfferReadyCallback(AdOfferTypes::REWARDED_INTERSTITIAL, [] { return false; });
}

void AdProviderAdMob::SetMuted(bool muted) {
    if (m_service) m_service->SetMuted(muted);
}

void AdProviderAdMob::HandleAdPaidEvent(const std::string& network, std::optional<AdService::AdValue> value) {
    // Without a value no event is sent.
    if (!value) return;
    using Keys = AnalyticsEventTypes::AdPaidEventParams;
    CustomAnalyticsEventArgs args;
    // Passed on in millionths of the currency unit: 1500000 stands for 1.5.
    args.parameters[Keys::KEY_VALUEMICRO] = value->valueMicros;
    args.parameters[Keys::KEY_CURRENCY] = value->currencyCode;
    args.parameters[Keys::KEY_PRECISION] = static_cast<int32_t>(value->precision);
    args.parameters[Keys::KEY_NETWORK] = network;
    Features().BroadcastGameFeatureEvent(AnalyticsEventTypes::EVENT_PAID_IMPRESSION, this, args);
}

// Runs from the base's Init and again after a settings reload, so it must stay repeatable.
void AdProviderAdMob::SetupAdSpaces() {
    MakeAdSpace<AdSpaceRewardedVideoAdMob>();
    MakeAdSpace<AdSpaceInterstialAdMob>();
    MakeAdSpace<AdSpaceBannerAdMob>();
    MakeAdSpace<AdSpaceRewardedInterstitalAdMob>();
}

} // namespace Tarn
