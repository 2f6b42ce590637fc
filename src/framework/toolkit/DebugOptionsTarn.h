/*
 * Declares the settings asset as a set of nested records with default values, where a Fields
 * method names the members of a group to a visitor. The switches are mostly plain public data read
 * straight off the group; some groups add small methods that combine or change their values, such
 * as the save block in CoreOptions or the clock offset in TimeOptions. The values live in the
 * asset object itself, one member per group, so all who hold the same asset see the same settings.
 */
#pragma once
/// The debug switches of every framework feature, one group per feature, for development builds and
/// tools. Nothing in the shipped game reads them; their defaults are part of the asset.

#include "framework/core/SettingsAsset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tarn {

// Declared by name only, which is enough for the reference ClearSave takes; the .cpp includes the
// full type.
class GameSave;

class DebugOptionsTarn : public SettingsAsset {
public:
    struct AdManagerOptions : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override;
        bool UseDebugAdIds = false, SpeedUpAdOffers = false;
        std::string PlacementToTest;
        int32_t NumAdsToRun = 5;
        // The four ad formats, interstitial, banner, rewarded and rewarded interstitial, each have
        // a no-fill switch and a disable switch. These are independent flags, and no rule here
        // ranks one above the other.
        bool m_noInterstitials = false, m_staticInterstitialIsShortTimer = false, m_forceInterstitialNoFill = false,
             m_disableIntestitial = false, m_forceBannerNoFill = false, m_disableBanner = false,
             m_forceRewardedNoFill = false, m_disableRewardedVideo = false, m_forceRewardedInterstitialNoFill = false,
             m_disableRewardedInterstitial = false, m_forceHouseAds = false;
        std::vector<std::string> m_additionalTestDevices;
    };
    struct RatingOptions : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override { v.Field("HurryRating", HurryRating); }
        bool HurryRating = false;
    };
    struct CloudSaveOptions : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override;
        bool DisableCloudSave = false, CloudSaveForceWarning = false, CloudSavePreventClientReady = false,
             UseStagingServer = false;
    };
    struct ConsentOptions : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override;
        bool ForcePromptAgeGate = false, ForcePromptTracking = false, ForcePromptTargettedAds = false;
        int32_t ForceSpecialRegion = 0; // the consent feature's special region, UNKNOWN by default
    };
    struct DynamicLinkOptions : Engine::Record {
        // The explicit numbers tie each name to its value, so reordering the names does not change
        // what a number means.
        enum class TestType { INCORRECT_VERSION = 0, NOT_PLAYED_ENOUGH = 1, WRONG_EVENT_ID = 2, CORRECT_EVENT = 3 };
        void Fields(Engine::FieldVisitor& v) override;
        TestType m_dynamicLinkType = TestType::INCORRECT_VERSION;
        std::string m_correctTestEventId;
        std::string m_wrongTestEventId = "wrongEventId";
    };
    struct GameServicesOptions : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("AllowDebugScoreSubmitting", AllowDebugScoreSubmitting);
        }
        bool AllowDebugScoreSubmitting = false;
    };
    struct LeagueOptions : Engine::Record {
        enum class DebugEventType {
            LEAGUE_COMPLETE_PROMOTION = 0,
            LEAGUE_COMPLETE_STAY = 1,
            LEAGUE_COMPLETE_DEMOTION = 2,
            LEAGUE_COMPLETE_PROMOTION_UNLOCK = 3
        };
        enum class ServerTarget { CLOUD_SERVER = 0, MANUAL_IP_SERVER = 1, MOCK_SERVER = 2, LOCAL_SERVER = 3 };
        void Fields(Engine::FieldVisitor& v) override;
        ServerTarget Server() const { return m_server; }
        DebugEventType m_debugEvent = DebugEventType::LEAGUE_COMPLETE_PROMOTION;
        bool MakeImmediatelyAvailable = false;
        ServerTarget m_server = ServerTarget::CLOUD_SERVER;
        std::string m_manualIpTarget;
        bool m_clearServerTokenOnPlay = false;
        float RequestTimeout = 15.f;
        // FastLeagues starts off and SimulateOpponentPlay on, though they share one declaration.
        bool FastLeagues = false, SimulateOpponentPlay = true;
    };
    struct NotificationOptions : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("ForceImmediateNotifications", ForceImmediateNotifications);
        }
        bool ForceImmediateNotifications = false;
    };
    struct OnboardingOptions : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("DisableOnboarding", DisableOnboarding);
            v.Field("AlwaysTriggerPoint", AlwaysTriggerPoint);
        }
        bool DisableOnboarding = false;
        std::string AlwaysTriggerPoint;
    };
    struct CoreOptions : Engine::Record {
        static constexpr float FLY_SPEED = 15.f;
        void Fields(Engine::FieldVisitor& v) override;
        // Either flag is enough, so SetPreventSave(false) after ClearSave still gives true: false
        // || true.
        bool PreventSave() const { return m_dontSave || m_clearingSave; }
        void SetPreventSave(bool dontSave) { m_dontSave = dontSave; }
        /// Deletes every stored key and keeps the game from saving from then on.
        void ClearSave(GameSave& save);
        bool IsFastforwarding() const { return m_fastForwarding; }
        bool DisableEditorLogging() const { return m_disableLogging; }
        bool ScreenshotMode() const { return m_screenshotMode; }

        bool Fly = false, FreeStuff = false;
        float SpeedOverride = -1.f;
        bool m_fastForwarding = false;
        // Starts at FLY_SPEED but can be set per asset, so read this member and not the constant
        // for the speed in force.
        float m_flySpeed = FLY_SPEED;
        bool m_dontSave = false;
        bool AlwaysShowWhatsNew = false;
        std::string StartupLanguage;
        bool m_disableLogging = false, m_screenshotMode = false;
        bool UseLiveServer = false, ForceFailedFetch = false;

    private:
        // Starts false in each newly built object; a copy of the group takes the current value
        // along.
        bool m_clearingSave = false;
    };
    struct TestControlOptions : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override { v.Field("m_abortTests", m_abortTests); }
        // Clears a leftover abort request, so it has to come before the first ShouldAbortTests of
        // a run; otherwise an earlier AbortTesting would still be reported to the new one.
        // m_abortTests is also in Fields, so a request can come from the asset's data too.
        void SetTestRunning() { m_abortTests = false; }
        void AbortTesting() { m_abortTests = true; }
        bool ShouldAbortTests() const { return m_abortTests; }
        bool m_abortTests = false;
    };
    struct StoreOptions : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override;
        bool m_debugStore = false, PreventConnection = false;
        float RandomlyFail = 0.f;
        bool m_forceMissingItemPC = false;
        std::string TestItem;
        // Two ranges and a single delay: loading defaults to 0.3 up to 1, buying to 2 up to 4.
        // Keep each minimum at or below its maximum when editing, since the ends are independent
        // values.
        float LoadTimeMin = 0.3f, LoadTimeMax = 1.f, BuyTimeMin = 2.f, BuyTimeMax = 4.f, RestorePurchaseDelay = 2.f;
        float DefautlDummyPrice = 0.99f;
        std::string TestCurrencyCode = "USD";
    };
    struct RemoteConfigOptions : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("DisableLoad", DisableLoad);
            v.Field("ForceChurnLikely", ForceChurnLikely);
        }
        bool DisableLoad = false, ForceChurnLikely = false;
    };
    struct SoundOptions : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override { v.Field("Logging", Logging); }
        bool Logging = false;
    };
    struct TimeOptions : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("TimeOffset", TimeOffset);
            v.Field("m_reduceNetworkMaxTimeToHoldSync", m_reduceNetworkMaxTimeToHoldSync);
        }
        // Steps add up: one hour and one day from zero give 3600 + 86400 = 90000 seconds. There is
        // no step back, so set TimeOffset itself to return to zero.
        void AddOneHour() { TimeOffset += 3600.f; }
        void AddOneDay() { TimeOffset += 86400.f; }
        float GetClockTimeOffsetSeconds() const { return TimeOffset; }
        // Seconds in a float: beyond 2^24 = 16777216, about 194 days, it can no longer hold every
        // whole second.
        float TimeOffset = 0.f;
        bool m_reduceNetworkMaxTimeToHoldSync = false;
    };
    /// Not saved with the asset.
    struct DialogOptions {
        float DialogDebugDelay = 1.f;
    };

    void Fields(Engine::FieldVisitor& v) override;
    /// A spare store group with the defaults.
    static StoreOptions& Iap();

    // The groups are held by value, so each asset object has its own set, and a reference to a
    // group is valid only while the asset lives.
    AdManagerOptions m_ads;
    RatingOptions m_rating;
    CloudSaveOptions m_cloudSave;
    ConsentOptions m_consent;
    DynamicLinkOptions m_dynamicLinks;
    GameServicesOptions m_gameServices;
    LeagueOptions m_leagues;
    NotificationOptions m_notifications;
    OnboardingOptions m_onboarding;
    CoreOptions m_core;
    TestControlOptions m_testControl;
    StoreOptions m_store;
    RemoteConfigOptions m_remoteConfig;
    SoundOptions m_sound;
    TimeOptions m_time;
    DialogOptions m_dialog;
};

} // namespace Tarn
