#pragma once
/// The privacy feature: the player's stated age, the two consent answers (tracking, also called server
/// connect, and targeted adverts) and the privacy region, kept as one saved record. From them it decides
/// whether the player is treated as a child, whether a prompt is still needed and whether tracking and
/// targeted adverts are allowed; it answers the adverts' query "AdLimiting" and announces every change
/// on the bus.
///
/// At each start it settles the region from three checks in a fixed priority (an ad service's region
/// endpoint, the store's currency, the device's region): the first known answer wins, a later check
/// waits until the earlier ones have answered or timed out (30 s), and when none knows, the region of
/// an earlier run stays.
///
/// What the advert feature hears (subscribe on the bus, from Init on):
///   "OnAgeChanged" (AgeEventArgs)                   rebuild the request configuration (child tags)
///   "OnTargettedAdsConsentChanged" (BoolEventArgs)  pass the targeted-adverts answer to the networks
/// and asks, whenever it needs them: GetAdLimiting() or the query "AdLimiting" (an int of AdLimitingFlags),
/// IsUserInGDPR(), IsPromptRequiredTargettedAds().

#include "features/consent/ConsentSettings.h"
#include "features/consent/ConsentState.h"
#include "framework/core/GameFeature.h"
#include "framework/core/GameFeatureArgs.h"
#include "framework/core/StateSaveContainer.h"
#include "framework/ui/ConsentPrompts.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace Tarn {

struct AgeEventArgs : GameFeatureArgs {
    explicit AgeEventArgs(int32_t a = 0) : age(a) {}
    int32_t age;
};

class ConsentFeature : public GameFeature, public ConsentPrompts {
public:
    using FeatureSlot = ConsentFeature;

    enum class ConsentStateType : int32_t { UNKNOWN = 0, YES = 1, NO = 2 };
    enum class SpecialRegions : int32_t { UNKNOWN = 0, GLOBAL = 1, GDPR = 2 };
    enum AdLimitingFlags : int32_t { NONE = 0, DO_NOT_TRACK = 1, CHILD_DIRECTED = 2 };
    enum ConsentOptions : int32_t {
        NO_OPTIONS = 0,
        AGE_GATE_ONLY_REQUIRED_IN_GDPR = 1,
        DISABLE_ALL_CONSENT = 2,
        DEFAULT_OPTIONS_ANDROID = 0,
        DEFAULT_OPTIONS_IOS = 1
    };

    static constexpr int32_t AGE_MIN_GLOBAL = 13;
    static constexpr int32_t AGE_MIN_GDPR = 16;
    /// Name under which option definitions refer to the consent switches' handler.
    static constexpr const char* TOGGLE_HANDLER_CLASS = "Tarn::ConsentFeature::ConsentToggleHandler";

    class GdprCheckTask;
    class ConsentToggleHandler;

    struct SpecialRegionEventArgs : GameFeatureArgs {
        explicit SpecialRegionEventArgs(SpecialRegions r = SpecialRegions::UNKNOWN) : region(r) {}
        SpecialRegions region;
    };

    explicit ConsentFeature(FeatureManager& featureManager);
    ~ConsentFeature() override;

    bool LoadSettings() override;
    void Init() override;
    void Update() override;
    void UpdateLoading() override;

    // ---- Questions ----
    const ConsentState& State() const;
    int32_t Options() const;
    int32_t GetAge() const { return State().age; }
    bool HasValidAge() const { return State().HasValidAge(); }
    bool IsOverGlobalConsentAge() const { return GetAge() > AGE_MIN_GLOBAL - 1; }
    bool IsOverGDPRConsentAge() const { return GetAge() > AGE_MIN_GDPR - 1; }
    bool IsUserInGDPR() const override { return SpecialRegion() == SpecialRegions::GDPR; }
    SpecialRegions SpecialRegion() const { return static_cast<SpecialRegions>(State().specialRegions); }
    ConsentStateType CurrentAdvertisingState() const { return static_cast<ConsentStateType>(State().targettedAds); }
    ConsentStateType CurrentTrackingState() const { return static_cast<ConsentStateType>(State().tracking); }
    bool IsChildTreated() const override;
    bool IsPromptRequiredAgeGate() const;
    bool IsPromptRequiredTracking() const;
    bool IsPromptRequiredTargettedAds() const;
    bool IsTrackingAllowed() const;
    bool IsTargetedAdsAllowed() const;
    bool IsGameServicesLoginAllowed() const;
    bool IsAutomaticGameServicesLoginAllowed() const;
    AdLimitingFlags GetAdLimiting() const;
    static std::string CategoriseAge(int32_t age);

    // ---- Changes ----
    void SetAge(int32_t age);
    void SetConsentServerConnect(ConsentStateType state);
    void SetConsentTargettedAds(ConsentStateType state);
    void OverrideConsentServerConnectIfUnrequested(ConsentStateType state);
    void OverrideConsentTargettedAdsIfUnrequested(ConsentStateType state);
    void OverridAgeIfNotSet(int32_t age);
    void SetUserSpecialRegion(SpecialRegions region);

    const ConsentSettings& Settings() const;

    // ---- The framework's dialogs ----
    std::shared_ptr<UIDialogManager::UIDialogSetupBase> MakeAgeGateRequest(bool firstTime,
                                                                           UIDialogManager::ResultAction) override;
    std::shared_ptr<UIDialogManager::UIDialogSetupBase> MakeConsentRequest(Variations variation,
                                                                           UIDialogManager::ResultAction) override;

private:
    ConsentState& MutableState();
    void WriteState();
    bool IsConsentDisabled() const { return (Options() & DISABLE_ALL_CONSENT) != 0; }
    bool IsAllowed(ConsentStateType answer) const;
    bool IsPromptRequired(ConsentStateType answer) const;
    void UpdateCheckTasks();
    FeatureValue QueryAdLimiting(const GameFeatureArgs*) const { return GetAdLimiting(); }

    const ConsentSettings* m_settings = nullptr;
    std::unique_ptr<StateSaveContainer<ConsentState>> m_saveStateContainer;
    ConsentState m_unsaved; // answers while there is no record; never written
    std::deque<std::unique_ptr<GdprCheckTask>> m_gdprCheckPriorityQueue;
    bool m_published = false;
};

} // namespace Tarn
