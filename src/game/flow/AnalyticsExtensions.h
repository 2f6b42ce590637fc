#pragma once
/// The game's analytics events: one operation per event, each spelling its name, its parameters and its
/// buckets once, as the analytics service receives them. These names reach outside the game and stay as they
/// are. Each takes the analytics feature when the caller has one; without it nothing is sent. The screens
/// opened and the onboarding steps reach analytics as framework events, and the game server's failed fetches
/// are reported by its client.

#include "game/economy/VanOfferInfo.h"

#include <string>

namespace Tarn {
class AnalyticsFeature;
}

namespace Game {

class AnalyticsExtensions {
public:
    static constexpr const char* DRIVER_CHANGED = "onb_driver";
    static constexpr const char* TUTORIAL_BEGIN = "tutorial_begin";
    static constexpr const char* TUTORIAL_COMPLETE = "tutorial_complete";
    static constexpr const char* LEVEL_UP = "level_up";
    static constexpr const char* EARN_CURRENCY = "earn_virtual_currency";
    static constexpr const char* SPEND_CURRENCY = "spend_virtual_currency";
    static constexpr const char* LEVEL_COMPLETE = "lvl_complete";
    static constexpr const char* LEVEL_COMPLETE_BUCKET = "lvl_complete_";
    static constexpr const char* XPROMO_START = "xpromo_start";
    static constexpr const char* XPROMO_CLICK = "xpromo_click";
    static constexpr const char* VAN_RESULT_IAP = "van_result_iap";
    static constexpr const char* VAN_RESULT_PART = "van_result_part";
    static constexpr const char* VAN_RESULT_GADGET = "van_result_gadget";
    static constexpr const char* VAN_PURCHASE = "van_purchase";
    static constexpr const char* CRITTER_TAPPED = "critter_tapped";
    static constexpr const char* STREET_COMPLETE = "street_complete_";
    static constexpr const char* SELECT_CONTENT = "select_content";
    /// The user properties that the events keep up to date.
    static constexpr const char* PROPERTY_LEVEL = "lvl_complete";
    static constexpr const char* PROPERTY_RIDER = "Rider";
    /// Level numbers are counted one by one below this, in fifties below LEVEL_BUCKET_TOP, then all as one.
    static constexpr int LEVEL_BUCKET_SINGLE = 50;
    static constexpr int LEVEL_BUCKET_SIZE = 50;
    static constexpr int LEVEL_BUCKET_TOP = 500;
    static constexpr int STREET_BUCKET_TOP = 50;

    static void DriverChanged(Tarn::AnalyticsFeature* analytics, const std::string& riderName);
    static void StartedControlTute(Tarn::AnalyticsFeature* analytics);
    static void FinishedControlTute(Tarn::AnalyticsFeature* analytics);
    static void OnLevelUp(Tarn::AnalyticsFeature* analytics, int level);
    /// Nothing for a change of 0.
    static void ModifyCurrency(Tarn::AnalyticsFeature* analytics, const std::string& code, int delta);
    /// The event with the lawn's figures, then the bucket of its number; the number becomes a user property.
    static void LevelComplete(Tarn::AnalyticsFeature* analytics, int level, float time, float efficiency);
    static void XpromoInterstitialStart(Tarn::AnalyticsFeature* analytics);
    static void XpromoInterstitialClick(Tarn::AnalyticsFeature* analytics);
    /// Nothing for an offer type without its own event.
    static void ReportVanOfferResult(Tarn::AnalyticsFeature* analytics, VanOfferInfo::VanOfferTypes type,
                                     bool accepted);
    /// Nothing for an empty id.
    static void ReportVanPurchase(Tarn::AnalyticsFeature* analytics, const std::string& itemId);
    static void CritterTapped(Tarn::AnalyticsFeature* analytics, const std::string& critterId);
    static void StreetComplete(Tarn::AnalyticsFeature* analytics, int street);
    static void ItemEquipped(Tarn::AnalyticsFeature* analytics, const std::string& itemId, const std::string& setId);
    /// Sets a user property where the analytics service keeps them.
    static void SetUserProperty(Tarn::AnalyticsFeature* analytics, const std::string& name, const std::string& value);

    /// The bucket event that follows "lvl_complete" for a level number.
    static std::string LevelBucketEvent(int level);
    static std::string StreetCompleteEvent(int street);
    /// The van's event for an offer type, or null.
    static const char* VanResultEvent(VanOfferInfo::VanOfferTypes type);
};

} // namespace Game
