/*
 * Sends analytics events to the platform service, holding back whatever arrives before the backend
 * is ready or while tracking is not allowed. Init finds the service and registers with the shared
 * backend start-up, Update drives that start-up, and its ready callback runs StartPlatform. From
 * then on the logging methods build their parameters, ask CanSendEvents and hand the result to
 * Send. Events that fail the check are dropped, not queued. A change of the tracking answer
 * switches collection on the service and is broadcast to other features.
 */
#include "features/analytics/AnalyticsProviderPlatform.h"

#include "features/ads/AdOfferTypes.h"
#include "features/common/FeatureServices.h"
#include "features/crashreporting/BackendStartup.h"
#include "framework/core/AnalyticsEventTypes.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/Logging.h"
#include "platform/AnalyticsService.h"

#include <exception>
#include <map>

namespace Tarn {

// Init may never have run, so the listener is removed only when m_listeningForTracking says it was
// added. The binding is rebuilt from the same object and method that InitCustomListeners used.
AnalyticsProviderPlatform::~AnalyticsProviderPlatform() {
    if (m_listeningForTracking)
        Features().StopListeningForGameFeatureEvent(
            GameFeatureEventTypes::Consent::OnTrackingAllowedChanged,
            GameFeatureEventCallback::Bind(*this, &AnalyticsProviderPlatform::OnTrackingAllowedChanged));
}

void AnalyticsProviderPlatform::Init() {
    AnalyticsFeature::Init();
    const Platform::PlatformServices* services = FindPlatformServices(Features());
    m_service = services ? services->analytics : nullptr;
    m_backend = &BackendStartup::For(Features());
    m_backend->InitCommon(m_life.GuardAs<bool>([this](bool ready) {
        // The m_started test keeps a repeated ready report from setting the properties and
        // announcing the start a second time.
        if (ready && !m_started) StartPlatform();
    }),
                          this);
}

void AnalyticsProviderPlatform::Update() {
    // Before Init there is no backend, so an early Update does nothing. The pointer passed here is
    // the same one Init registered with InitCommon.
    if (m_backend) m_backend->Update(this);
}

void AnalyticsProviderPlatform::InitCustomListeners() {
    AnalyticsFeature::InitCustomListeners();
    Features().ListenForGameFeatureEvent(
        GameFeatureEventTypes::Consent::OnTrackingAllowedChanged,
        GameFeatureEventCallback::Bind(*this, &AnalyticsProviderPlatform::OnTrackingAllowedChanged));
    m_listeningForTracking = true;
}

// Without a service this returns with m_started still false, so nothing is announced and
// CanSendEvents stays false.
void AnalyticsProviderPlatform::StartPlatform() {
    if (!m_service) return;
    // Set before OnReadyToGo and the broadcast, because CanSendEvents requires it: events logged
    // from either would otherwise be dropped.
    m_started = true;
    bool enabled = IsTrackingAllowed();
    m_service->SetCollectionEnabled(enabled);
    SetUserProperty("OrlVersion", std::to_string(GetUserData().currentGameVersion));
    SetUserProperty("OrlVersionFirst", std::to_string(GetUserData().firstGameVersion));
    SetUserProperty("IsTester", "0");
    OnReadyToGo();
    // The second argument is true for this start-up announcement and false for the later ones from
    // OnTrackingAllowedChanged.
    AnalyticsEventTypes::AnalyticsEnabledEventArgs args(enabled, true);
    Features().BroadcastGameFeatureEvent(GameFeatureEventTypes::Analytics::OnAnalyticsEnabled, this, args);
}

void AnalyticsProviderPlatform::OnTrackingAllowedChanged(const std::string&, const void*, const GameFeatureArgs& args) {
    const auto* allowed = args.GetArgsAsValidType<BoolEventArgs>();
    if (!allowed) return;
    // Before the start the service is left alone, since StartPlatform reads the current answer
    // itself. The broadcast below goes out in both cases.
    if (m_service && m_started) m_service->SetCollectionEnabled(allowed->value);
    AnalyticsEventTypes::AnalyticsEnabledEventArgs announced(allowed->value, false);
    Features().BroadcastGameFeatureEvent(GameFeatureEventTypes::Analytics::OnAnalyticsEnabled, this, announced);
}

// The tracking answer is asked anew at each call, so a withdrawn consent stops the very next
// event. The m_service test also covers Send, which uses the pointer unchecked.
bool AnalyticsProviderPlatform::CanSendEvents() const {
    return m_service && m_started && m_backend && m_backend->IsReadyToGo() && IsTrackingAllowed();
}

void AnalyticsProviderPlatform::SetUserProperty(const std::string& name, const std::string& value) {
    // A property set too early is dropped, not kept for later, which is why StartPlatform sets its
    // own once the backend has reported ready.
    if (m_service && m_backend && m_backend->IsReadyToGo()) m_service->SetUserProperty(name, value);
}

void AnalyticsProviderPlatform::LogEvent(const std::string& name) {
    if (CanSendEvents()) Send(name, {});
}

// Callers must have passed CanSendEvents first. A standard exception from the service is logged
// and ends here, so a failed event does not interrupt the game code that logged it.
void AnalyticsProviderPlatform::Send(const std::string& name,
                                     const Platform::AnalyticsService::Parameters& parameters) {
    try {
        m_service->LogEvent(name, parameters);
    } catch (const std::exception& e) {
        Logging::LogError("Failed to LogEvent " + name + ". " + e.what());
    }
}

void AnalyticsProviderPlatform::HandleAdEvent(const std::string& eventName, const void*, const GameFeatureArgs& args) {
    const auto* advert = args.GetArgsAsValidType<AdEventArgs>();
    if (!advert) return;
    static const std::map<std::string, std::string> s_names = {
        {GameFeatureEventTypes::Ads::OnAdLoaded, "ad_load"},
        {GameFeatureEventTypes::Ads::OnAdShown, "ad_shown"},
        {GameFeatureEventTypes::Ads::OnSlotShown, "ad_slot_shown"},
        {GameFeatureEventTypes::Ads::OnAdComplete, "ad_complete"},
    };
    // Paid adverts are not in the name table and would vanish silently at the lookup below; this
    // test makes the wrong routing show up in the log.
    if (eventName == GameFeatureEventTypes::Ads::OnAdPaid) {
        Logging::LogError("This event should be using HandleAdEarningsEvent");
        return;
    }
    auto name = s_names.find(eventName);
    if (name == s_names.end()) return;
    Platform::AnalyticsService::Parameters parameters = {{"ad_format", std::string(ToString(advert->adOfferType))}};
    if (const auto* space = args.GetArgsAsValidType<AdSpaceArgs>())
        parameters.emplace_back("ad_unit_name", space->unitId);
    // The result and slot are added only when the arguments also carry an offer. A completed offer
    // in slot "shop" goes out as "ad_complete" with ad_format, result and ad_slot_name "shop".
    if (const auto* offer = args.GetArgsAsValidType<AdOfferArgs>()) {
        parameters.emplace_back("result", std::string(ToString(offer->showResult)));
        if (!offer->slotId.empty()) parameters.emplace_back("ad_slot_name", offer->slotId);
    }
    if (CanSendEvents()) Send(name->second, parameters);
}

void AnalyticsProviderPlatform::LogModifyCurrency(const std::string& currencyCode, int64_t change,
                                                  const std::string& itemId) {
    // A zero change is neither earned nor spent, so it sends nothing. A change of 50 goes out as
    // "earn_virtual_currency" with the value 50.
    if (!CanSendEvents() || change == 0) return;
    Platform::AnalyticsService::Parameters parameters = {{"value", change}, {"virtual_currency_name", currencyCode}};
    if (!itemId.empty()) parameters.emplace_back("item_id", itemId);
    Send(change > 0 ? "earn_virtual_currency" : "spend_virtual_currency", parameters);
}

// Values reach the service as double, int64_t or string: an int32_t 7 becomes an int64_t 7, true
// becomes "True" and an empty any becomes "null". The type must match exactly, so a uint32_t
// counts as unsupported.
void AnalyticsProviderPlatform::LogEvent(const std::string& name, const Parameters& parameters) {
    Platform::AnalyticsService::Parameters converted;
    for (const auto& [key, value] : parameters) {
        const std::type_info& type = value.type();
        if (type == typeid(double))
            converted.emplace_back(key, std::any_cast<double>(value));
        else if (type == typeid(float))
            converted.emplace_back(key, static_cast<double>(std::any_cast<float>(value)));
        else if (type == typeid(int32_t))
            converted.emplace_back(key, static_cast<int64_t>(std::any_cast<int32_t>(value)));
        else if (type == typeid(int64_t))
            converted.emplace_back(key, std::any_cast<int64_t>(value));
        else if (!value.has_value())
            converted.emplace_back(key, std::string("null"));
        else if (type == typeid(std::string))
            converted.emplace_back(key, std::any_cast<std::string>(value));
        else if (type == typeid(const char*))
            converted.emplace_back(key, std::string(std::any_cast<const char*>(value)));
        else if (type == typeid(bool))
            converted.emplace_back(key, std::string(std::any_cast<bool>(value) ? "True" : "False"));
        else {
            // An unsupported value keeps its key with an empty string, so the rest of the event
            // survives. Conversion runs before CanSendEvents, so the error is logged even when the
            // event is not sent.
            Logging::LogError("Failed to ConvertParam " + key + ". unsupported value type");
            converted.emplace_back(key, std::string());
        }
    }
    if (CanSendEvents()) Send(name, converted);
}

} // namespace Tarn
