/*
 * Turns moments of play into named events with parameters and hands them to the analytics feature
 * that the caller passes in. The events go through the two Log helpers, which drop them when the
 * feature is null; LevelComplete makes that check once itself because it sends several things. The
 * bucket helpers build event names out of numbers, and the van helper picks a name by offer type
 * or gives null when there is nothing to send. No state is kept between calls.
 */
#include "game/flow/AnalyticsExtensions.h"

#include "features/analytics/AnalyticsFeature.h"
#include "features/analytics/AnalyticsProviderPlatform.h"

#include <fmt/format.h>

namespace Game {

namespace {
constexpr const char* PARAM_ID = "id";
constexpr const char* PARAM_SET = "set";
constexpr const char* PARAM_LEVEL = "level";
constexpr const char* PARAM_TIME = "time";
constexpr const char* PARAM_EFFICIENCY = "efficiency";
constexpr const char* PARAM_NUMBER = "number";
constexpr const char* PARAM_RESULT = "result";

void Log(Tarn::AnalyticsFeature* analytics, const std::string& name) {
    if (analytics) analytics->LogEvent(name);
}

void Log(Tarn::AnalyticsFeature* analytics, const std::string& name, const Tarn::AnalyticsFeature::Parameters& p) {
    if (analytics) analytics->LogEvent(name, p);
}
} // namespace

void AnalyticsExtensions::DriverChanged(Tarn::AnalyticsFeature* analytics, const std::string& riderName) {
    Log(analytics, DRIVER_CHANGED, {{PARAM_ID, riderName}});
}

void AnalyticsExtensions::StartedControlTute(Tarn::AnalyticsFeature* analytics) {
    Log(analytics, TUTORIAL_BEGIN);
}

void AnalyticsExtensions::FinishedControlTute(Tarn::AnalyticsFeature* analytics) {
    Log(analytics, TUTORIAL_COMPLETE);
}

void AnalyticsExtensions::OnLevelUp(Tarn::AnalyticsFeature* analytics, int level) {
    Log(analytics, LEVEL_UP, {{PARAM_LEVEL, static_cast<int32_t>(level)}});
}

void AnalyticsExtensions::ModifyCurrency(Tarn::AnalyticsFeature* analytics, const std::string& code, int delta) {
    // A positive delta is an earning and a negative one a spending. The currency code itself is
    // the parameter's name and the delta keeps its sign, so spending 50 of "coins" sends coins =
    // -50.
    if (delta == 0) return;
    Log(analytics, delta > 0 ? EARN_CURRENCY : SPEND_CURRENCY, {{code, static_cast<int32_t>(delta)}});
}

void AnalyticsExtensions::LevelComplete(Tarn::AnalyticsFeature* analytics, int level, float time, float efficiency) {
    if (!analytics) return;
    analytics->LogEvent(
        LEVEL_COMPLETE,
        {{PARAM_TIME, time}, {PARAM_EFFICIENCY, efficiency}, {PARAM_NUMBER, static_cast<int32_t>(level)}});
    // The second event carries the number in its name, with no parameters, and follows the
    // detailed one.
    analytics->LogEvent(LevelBucketEvent(level));
    SetUserProperty(analytics, PROPERTY_LEVEL, std::to_string(level));
}

std::string AnalyticsExtensions::LevelBucketEvent(int level) {
    // Level 49 still gets a name of its own, "lvl_complete_49".
    if (level < LEVEL_BUCKET_SINGLE) return LEVEL_COMPLETE_BUCKET + std::to_string(level);
    if (level >= LEVEL_BUCKET_TOP) return fmt::format("{}{}+", LEVEL_COMPLETE_BUCKET, LEVEL_BUCKET_TOP);
    // Integer division rounds down to the start of the bucket: 137 / 50 * 50 = 100, which gives
    // "lvl_complete_100-149". Level 50 opens the first range, "50-99", and 499 falls in the last,
    // "450-499".
    const int from = level / LEVEL_BUCKET_SIZE * LEVEL_BUCKET_SIZE;
    return fmt::format("{}{}-{}", LEVEL_COMPLETE_BUCKET, from, from + LEVEL_BUCKET_SIZE - 1);
}

void AnalyticsExtensions::XpromoInterstitialStart(Tarn::AnalyticsFeature* analytics) {
    Log(analytics, XPROMO_START);
}

void AnalyticsExtensions::XpromoInterstitialClick(Tarn::AnalyticsFeature* analytics) {
    Log(analytics, XPROMO_CLICK);
}

const char* AnalyticsExtensions::VanResultEvent(VanOfferInfo::VanOfferTypes type) {
    using Types = VanOfferInfo::VanOfferTypes;
    // Both offers here that report as in-app purchases share one event. NONE and TOTAL fall to the
    // default and give null.
    switch (type) {
    case Types::NO_ADS_SPECIAL:
    case Types::GEM_PACKS:
        return VAN_RESULT_IAP;
    case Types::MOWER_PARTS:
        return VAN_RESULT_PART;
    case Types::CONSUMABLES:
        return VAN_RESULT_GADGET;
    default:
        return nullptr;
    }
}

void AnalyticsExtensions::ReportVanOfferResult(Tarn::AnalyticsFeature* analytics, VanOfferInfo::VanOfferTypes type,
                                               bool accepted) {
    // The null name for a type without an event ends the report here, before a std::string would
    // be built from it.
    if (const char* event = VanResultEvent(type)) Log(analytics, event, {{PARAM_RESULT, accepted}});
}

void AnalyticsExtensions::ReportVanPurchase(Tarn::AnalyticsFeature* analytics, const std::string& itemId) {
    if (!itemId.empty()) Log(analytics, VAN_PURCHASE, {{PARAM_ID, itemId}});
}

void AnalyticsExtensions::CritterTapped(Tarn::AnalyticsFeature* analytics, const std::string& critterId) {
    Log(analytics, CRITTER_TAPPED, {{PARAM_ID, critterId}});
}

std::string AnalyticsExtensions::StreetCompleteEvent(int street) {
    // Street 49 gives "street_complete_49"; 50 and above share "street_complete_50+".
    return street >= STREET_BUCKET_TOP ? fmt::format("{}{}+", STREET_COMPLETE, STREET_BUCKET_TOP)
                                       : STREET_COMPLETE + std::to_string(street);
}

void AnalyticsExtensions::StreetComplete(Tarn::AnalyticsFeature* analytics, int street) {
    Log(analytics, StreetCompleteEvent(street));
}

void AnalyticsExtensions::ItemEquipped(Tarn::AnalyticsFeature* analytics, const std::string& itemId,
                                       const std::string& setId) {
    Log(analytics, SELECT_CONTENT, {{PARAM_SET, setId}, {PARAM_ID, itemId}});
}

void AnalyticsExtensions::SetUserProperty(Tarn::AnalyticsFeature* analytics, const std::string& name,
                                          const std::string& value) {
    // Only a provider of the platform type keeps user properties. The cast gives null for another
    // kind of feature and for a null pointer, so both are passed over silently.
    if (auto* platform = dynamic_cast<Tarn::AnalyticsProviderPlatform*>(analytics))
        platform->SetUserProperty(name, value);
}

} // namespace Game
