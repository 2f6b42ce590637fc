/*
 * Holds the texts by which events are raised and subscribed to on the feature bus. The nested
 * structs only group the constants for the reader: the group name is not part of the text, so
 * equal strings in two groups would be one and the same event. Some strings differ from their
 * identifiers, so search logs and literal uses by the value. Code that spells a name out instead
 * of using the constant must be changed along with it.
 */
#pragma once
/// Names of the events on the feature bus. Several are declared for modules that raise them later.

#include <string>

namespace Tarn {

struct GameFeatureEventTypes {
    static constexpr const char* OnFirstPlay = "OnFirstPlay";
    static constexpr const char* OnGameLoaded = "OnGameLoaded";
    static constexpr const char* OnGameSaved = "OnGameSaved";
    static constexpr const char* OnSettingsReloaded = "OnSettingsReloaded";
    static constexpr const char* OnLogScreenOpened = "OnLogScreenOpened";
    static constexpr const char* OnLeavingApp = "OnLeavingApp";
    static constexpr const char* OnReturningToApp = "OnReturningToApp";
    static constexpr const char* OnOnlineStatusChanged = "OnOnlineStatusChanged";
    static constexpr const char* OnQueryItemOwned = "OnQueryItemOwned";

    struct IAP {
        static constexpr const char* OnStoreLoaded = "OnStoreLoaded";
        static constexpr const char* OnRestoreComplete = "OnRestoreComplete";
        static constexpr const char* OnUnexpectedPurchase = "OnUnexpectedPurchase";
    };
    struct Ads {
        static constexpr const char* OnAdShown = "OnAdShown";
        // The text on the bus is OnTimingSlotShown, not the identifier.
        static constexpr const char* OnSlotShown = "OnTimingSlotShown";
        static constexpr const char* OnAdComplete = "OnAdComplete";
        static constexpr const char* OnForceRewardGiven = "OnForceRewardGiven";
        static constexpr const char* OnAdLoaded = "OnAdLoaded";
        static constexpr const char* OnNoFill = "OnNoFill";
        // Listeners using the literal must say OnAdValueReturned.
        static constexpr const char* OnAdPaid = "OnAdValueReturned";
        static constexpr const char* OnAdStateChanged = "OnAdStateChanged";
    };
    struct Notifications {
        static constexpr const char* OnNotificationsReady = "OnNotificationsReady";
        // The text carries the word Notification, which keeps it apart from the consent events
        // further down.
        static constexpr const char* OnConsentChanged = "OnNotificationConsentChanged";
    };
    struct Cloud {
        static constexpr const char* OnCloudSavePointTriggered = "OnCloudSavePointTriggereds";
        static constexpr const char* OnGamesServicesLoginChanged = "OnGamesServicesLoginChanged";
        static constexpr const char* OnGamesServicesLoginError = "OnGamesServicesLoginError";
        static constexpr const char* OnGamesServicesLoginResult = "OnGamesServicesLoginResult";
        static constexpr const char* OnRemoteConfigRecieverReady = "OnRemoteConfigRecieverReady";
        static constexpr const char* OnRemoteConfigUpdated = "OnRemoteConfigUpdated";
        static constexpr const char* OnCloudSaveStatusRequest = "OnCloudSaveStatusRequest";
        static constexpr const char* OnCloudSaveDataSynced = "OnCloudSaveDataSynced";
        static constexpr const char* OnApplyCloudSaveData = "OnApplyCloudSaveData";
        static constexpr const char* OnCloudRestoreComplete = "OnCloudRestoreComplete";
        static constexpr const char* OnCloudDataRecieved = "OnCloudDataRecieved";
        static constexpr const char* OnGameReadyForCloudUpdate = "OnGameReadyForCloudUpdate";
        // Not an event by itself here: the function below completes it with a key.
        static constexpr const char* OnRemoteConfigItemUpdatedPrefix = "OnRemoteConfigItemUpdated";
        // Builds one event name per config key, so a listener can follow a single item. The key
        // "speed" gives "OnRemoteConfigItemUpdated_speed". The key is appended unchanged, so both
        // sides must spell it identically, and an empty key leaves a name ending in the
        // underscore.
        static std::string RemoteConfigItemUpdatedEventName(const std::string& key) {
            return std::string(OnRemoteConfigItemUpdatedPrefix) + "_" + key;
        }
    };
    struct Analytics {
        // The identifier says Query where the text says Check; OnQueryTrackingAllowed below
        // differs in the same way.
        static constexpr const char* OnQueryGameAnalyticsUserData = "OnCheckGameAnalyticsUserData";
        static constexpr const char* OnExceptionReported = "OnExceptionReported";
        // Raised as OnCrashReported, a separate event from OnExceptionReported above.
        static constexpr const char* OnReportError = "OnCrashReported";
        static constexpr const char* OnAnalyticsEnabled = "OnAnalyticsEnabled";
    };
    struct Debug {
        static constexpr const char* OnPostDebugDataToServer = "OnPostDebugDataToServer";
    };
    struct Consent {
        static constexpr const char* OnQueryTrackingAllowed = "OnCheckTrackingAllowed";
        static constexpr const char* OnQueryAdLimitingFlags = "OnQueryAdLimitingFlags";
        static constexpr const char* OnTargettedAdsConsentChanged = "OnTargettedAdsConsentChanged";
        static constexpr const char* OnTrackingConsentChanged = "OnTrackingConsentChanged";
        static constexpr const char* OnTrackingAllowedChanged = "OnTrackingAllowedChanged";
        static constexpr const char* OnAgeChanged = "OnAgeChanged";
        static constexpr const char* OnSpecialRegionChange = "OnSpecialRegionChange";
    };
    struct Leagues {
        static constexpr const char* OnSendMockRequest = "OnSendMockRequest";
    };
    struct Google {
        static constexpr const char* OnFirebaseSetupComplete = "OnFirebaseSetupComplete";
    };
    struct UI {
        // GameTarn::SetupUI broadcasts this as a literal, so the two spellings must stay equal.
        static constexpr const char* OnUIReady = "OnUIReady";
    };
};

} // namespace Tarn
