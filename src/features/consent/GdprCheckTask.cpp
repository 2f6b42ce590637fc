/*
 * Finds the player's privacy region from three independent sources, each a check that ends with
 * GDPR, GLOBAL or UNKNOWN. The ad service check starts a query when built and polls it each frame,
 * the store check waits for the store's loaded event, and the device check answers while it is
 * being built. The base class holds the result and the time-out, and ReportResult ends a check
 * early. Ranking the checks against each other is left to their owner.
 */
#include "features/consent/GdprCheckTask.h"

#include "engine/records/JsonValue.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/Logging.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace Tarn {

namespace {
using Regions = ConsentFeature::SpecialRegions;

// Entries must be upper case, because codes are raised to upper case before the lookup and then
// compared exactly. The array size must match the number of entries: a larger one would add empty
// entries, which match an empty code.
constexpr std::array<std::string_view, 15> GDPR_CURRENCIES = {"BGN", "CZK", "DKK", "EUR", "GBP", "HRK", "HUF", "IEP",
                                                              "ITL", "MTL", "PLN", "ROL", "SEK", "SKK", "TRY"};

// The region codes of ConsentFeature.GdprCountries, in their order after NONE.
constexpr std::array<std::string_view, 44> GDPR_COUNTRIES = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
    "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "GF", "PF",
    "TF", "EL", "UK", "IS", "LI", "NO", "CH", "AL", "BA", "MK", "XK", "ME", "RS", "TR"};

constexpr const char* QUERY_FAILED = "Failed to QueryRegionFromGoogleAdService. ";

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

template <size_t N>
bool Contains(const std::array<std::string_view, N>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}
} // namespace

void ConsentFeature::GdprCheckTask::Update(float seconds) {
    if (m_isComplete) return;
    // The time-out is tested before polling, so an answer that arrives in the last frame is not
    // read. With frames of 0.5 s, the 60th update brings 30 down to 0 and completes the check with
    // its result still UNKNOWN.
    m_timeLeft -= seconds;
    if (m_timeLeft <= 0.f) {
        m_isComplete = true;
        return;
    }
    Poll();
}

void ConsentFeature::GdprCheckTask::ReportResult(SpecialRegions result) {
    // Overwrites an earlier result without asking, so callers that can fire late must test
    // IsComplete first.
    m_result = result;
    m_isComplete = true;
}

// ---- Ad service ----

ConsentFeature::GdprCheckTask::GoogleAdService::GoogleAdService(Platform::RegionService* service, bool online) {
    if (!online) {
        ReportResult(Regions::UNKNOWN);
        return;
    }
    // Without an address there is nothing to wait for: the store and the device answer instead.
    if (!service || !service->HasRegionEndpoint()) {
        Logging::LogAlways("Consent: no region endpoint is set; the store or the device decides the region");
        ReportResult(Regions::UNKNOWN);
        return;
    }
    m_queryHandle = service->QueryAdServiceRegion();
    // A missing query does not complete the check: Poll returns at once each frame until the
    // time-out ends it.
    if (!m_queryHandle)
        Logging::LogError(std::string(QUERY_FAILED) + "Invalid request, HttpResponseMessage task is null");
}

void ConsentFeature::GdprCheckTask::GoogleAdService::Poll() {
    if (!m_queryHandle || !m_queryHandle->IsDone()) return;
    const Platform::RegionService::Reply& reply = m_queryHandle->Result();
    if (!reply.answered) {
        // A request that never reached the service ends by the time-out, as one that hangs would.
        Logging::LogError(std::string(QUERY_FAILED) + reply.error);
        // Dropping the query makes later polls return early, so the error is logged once and not
        // in every frame.
        m_queryHandle.reset();
        return;
    }
    // The reply is a reference obtained from the query, so it is read before the query is
    // released.
    SpecialRegions region = ReadReply(reply);
    m_queryHandle.reset();
    ReportResult(region);
}

ConsentFeature::SpecialRegions
ConsentFeature::GdprCheckTask::GoogleAdService::ReadReply(const Platform::RegionService::Reply& reply) {
    // An unsuccessful reply gives UNKNOWN without a log line, unlike the empty and malformed
    // bodies below.
    if (!reply.IsSuccess()) return Regions::UNKNOWN;
    if (reply.body.empty()) {
        Logging::LogError(std::string(QUERY_FAILED) + "responseBody is null");
        return Regions::UNKNOWN;
    }
    std::optional<Engine::JsonValue> json = Engine::JsonValue::Parse(reply.body);
    const Engine::JsonValue* inRegion = json && json->IsObject() ? json->Find("is_request_in_eea_or_unknown") : nullptr;
    // Only a real JSON boolean counts: true gives GDPR, false gives GLOBAL, and the string "true"
    // is logged as invalid and gives UNKNOWN.
    if (!inRegion || !inRegion->IsBool()) {
        Logging::LogError(std::string(QUERY_FAILED) +
                          "Json for GoogleAdServiceResult was invalid. Json: " + reply.body);
        return Regions::UNKNOWN;
    }
    return inRegion->AsBool() ? Regions::GDPR : Regions::GLOBAL;
}

// ---- Store currency ----

ConsentFeature::GdprCheckTask::StoreCurrency::StoreCurrency(FeatureManager& features) : m_features(features) {
    // The answer comes through this event and not through Poll, so the check has to exist before
    // the store reports that it has loaded.
    m_features.ListenForGameFeatureEvent(GameFeatureEventTypes::IAP::OnStoreLoaded,
                                         GameFeatureEventCallback::Bind(*this, &StoreCurrency::OnStoreLoaded));
    m_listening = true;
}

ConsentFeature::GdprCheckTask::StoreCurrency::~StoreCurrency() {
    // The callback is bound to this object and must not stay registered after it is gone. The
    // feature manager is held by reference and has to outlive the check.
    if (m_listening)
        m_features.StopListeningForGameFeatureEvent(
            GameFeatureEventTypes::IAP::OnStoreLoaded,
            GameFeatureEventCallback::Bind(*this, &StoreCurrency::OnStoreLoaded));
}

void ConsentFeature::GdprCheckTask::StoreCurrency::OnStoreLoaded(const std::string&, const void*,
                                                                 const GameFeatureArgs& args) {
    // The event can come after the time-out or more than once; without this test it would change a
    // result that may already have been used.
    if (IsComplete()) return;
    const auto* loaded = args.GetArgsAsValidType<StoreLoadedEventArgs>();
    ReportResult(loaded ? RegionOfCurrency(loaded->currencyCode) : Regions::UNKNOWN);
}

ConsentFeature::SpecialRegions ConsentFeature::GdprCheckTask::StoreCurrency::RegionOfCurrency(const std::string& code) {
    // An empty code is no answer, while an unlisted one is: "eur" is raised to "EUR" and gives
    // GDPR, "USD" gives GLOBAL, and "" gives UNKNOWN.
    if (code.empty()) return Regions::UNKNOWN;
    return Contains(GDPR_CURRENCIES, Upper(code)) ? Regions::GDPR : Regions::GLOBAL;
}

// ---- Device region ----

ConsentFeature::GdprCheckTask::DeviceRegionCode::DeviceRegionCode(const std::string& regionCode) {
    // Reports during construction, so this check is complete before its first Update and never
    // waits for the time-out.
    ReportResult(IsGdprCountry(regionCode) ? Regions::GDPR : Regions::GLOBAL);
}

bool ConsentFeature::GdprCheckTask::DeviceRegionCode::IsGdprCountry(const std::string& regionCode) {
    return Contains(GDPR_COUNTRIES, Upper(regionCode));
}

} // namespace Tarn
