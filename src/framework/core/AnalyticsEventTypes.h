/*
 * Holds analytics event names and parameter keys as compile-time C strings, plus an argument type
 * that can travel over the feature event bus. The constants need no instance and no definition in
 * a source file. They are plain pointers, so == between two of them compares addresses; compare
 * the text through std::string or std::string_view.
 */
#pragma once
/// The analytics vocabulary shared by the analytics module and the game's analytics calls.

#include "framework/core/GameFeatureArgs.h"

namespace Tarn {

struct AnalyticsEventTypes {
    static constexpr const char* TARGETTED_ADS_ACCEPT = "ad_target_accept";
    static constexpr const char* TARGETTED_ADS_DECLINE = "ad_target_decline";
    // The trailing underscore marks a stem rather than a whole word. AGE_VERIFIED,
    // "onb_age_verified", starts with the same four characters, so a match on this stem picks it
    // up too.
    static constexpr const char* EVENT_ONBOARD_STEP_COMPLETE = "onb_";
    static constexpr const char* EVENT_LEVEL_COMPLETE = "lvl_complete";
    // Differs from EVENT_LEVEL_COMPLETE by the last underscore alone, so a prefix match on
    // "lvl_complete" catches both families while an exact match keeps them apart.
    static constexpr const char* EVENT_LEVEL_COMPLETE_RANGE = "lvl_complete_";
    static constexpr const char* EVENT_SCREEN_OPENED = "screen_opened_";
    static constexpr const char* AGE_VERIFIED = "onb_age_verified";
    static constexpr const char* GAME_STATE_ENTERED = "game_state_entered";
    static constexpr const char* GAME_STATE_EXITED = "game_state_exited";
    static constexpr const char* INTERNET_STATE_TRUE = "internetState_true";
    static constexpr const char* INTERNET_STATE_FALSE = "internetState_false";
    static constexpr const char* REWARDED_AVAILABLE = "rewarded_available";
    static constexpr const char* REWARDED_OPT_IN = "rewarded_opt_in";
    static constexpr const char* REWARDED_COMPLETED = "rewarded_completed";
    static constexpr const char* REWARDED_FAILED = "rewarded_failed";
    static constexpr const char* AD_LOAD = "ad_load";
    static constexpr const char* AD_COMPLETE = "ad_complete";
    static constexpr const char* AD_SHOWN = "ad_shown";
    static constexpr const char* AD_SLOT_SHOWN = "ad_slot_shown";
    static constexpr const char* EVENT_PAID_IMPRESSION = "paid_ad_impression";
    static constexpr const char* ADS_LTV_THRESHOLD = "ads_ltv_thresh_";
    static constexpr const char* EARN_VIRTUAL_CURRENCY = "earn_virtual_currency";
    static constexpr const char* SPEND_VIRTUAL_CURRENCY = "spend_virtual_currency";
    static constexpr const char* TUTORIAL_BEGIN = "tutorial_begin";
    static constexpr const char* TUTORIAL_COMPLETE = "tutorial_complete";
    static constexpr const char* SELECT_CONTENT = "select_content";

    struct AdPaidEventParams {
        static constexpr const char* KEY_VALUEMICRO = "valuemicros";
        static constexpr const char* KEY_CURRENCY = "currency";
        static constexpr const char* KEY_PRECISION = "precision";
        static constexpr const char* KEY_NETWORK = "network";
    };

    // Must be built by name when broadcast: a bare `true` selects the bool overload of
    // BroadcastGameFeatureEvent and listeners then receive BoolEventArgs. Default construction
    // means disabled and not triggered on init.
    struct AnalyticsEnabledEventArgs : GameFeatureArgs {
        AnalyticsEnabledEventArgs(bool e = false, bool onInit = false) : enabled(e), triggeredOnInit(onInit) {}
        bool enabled;
        bool triggeredOnInit;
    };
};

} // namespace Tarn
