#pragma once
/// The advert feature: it loads "adSettings", owns one space per ad type and the offer timing, answers
/// the game's questions (is a rewarded advert ready, which offer is due at a placement), shows and
/// cancels adverts, keeps the game's readiness check per type and raises the advert events on the
/// feature bus. A binding derives it and connects the spaces to an ads service.
///
/// A show with a completion callback hears only the completion of the type it asked for; a type the
/// game has no enabled offer for answers AD_FAILED at once.

#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "features/ads/AdMobConfig.h"
#include "features/ads/AdOfferTimingConfig.h"
#include "features/ads/AdOfferTypes.h"
#include "features/ads/AdSpace.h"
#include "features/common/FeatureDialogs.h"
#include "framework/core/GameFeature.h"
#include "framework/core/GameFeatureEventCallback.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarn {

class ITimeManager;

class AdProviderFeature : public GameFeature {
public:
    using FeatureSlot = AdProviderFeature;
    using AdSelectionType = AdOfferTimingConfig::AdSelectionType;
    using TimingSlot = AdOfferTimingConfig::TimingSlot;
    /// The game's offer dialog: it is handed a callback for the player's answer.
    using DoOfferDelegate = std::function<void(std::function<void(DialogAnswer)> onAnswer)>;
    /// Asks the player for targeted-ads consent; it is handed a callback to call once answered.
    using ConsentDelegate = std::function<void(std::function<void()> onAnswered)>;

    explicit AdProviderFeature(FeatureManager& featureManager);
    ~AdProviderFeature() override;

    // ---- life cycle ----
    bool LoadSettings() override;
    void PreInit() override;
    void Init() override;
    void Update() override;
    bool IsInit() const { return m_inited; }

    virtual std::string ProviderName() const = 0;
    virtual void ShowDebug(bool on);
    virtual void SetupCustomCallbacks() {}
    virtual void ShowAdapterStatus() {}
    virtual std::vector<AdSpace*> GetRegisteredAdSpaces() const;
    virtual AdSpace* GetAdSpace(AdOfferTypes adType) const;
    virtual const AdSpaceConfig* GetAdSpaceConfig(AdOfferTypes adType) const;
    virtual std::optional<Engine::DateTime> GetTimeAdWasLastShown(AdOfferTypes adType) const;
    virtual std::optional<Engine::DateTime> GetTimeAdWasLastPrepared(AdOfferTypes adType) const;
    virtual bool HasAdLoadEnded(float maxDuration, AdOfferTypes adType) const;
    virtual float GetTimeUntilAdTimesOut(AdOfferTypes adType) const;
    /// Passes the targeted-ads answer to the ads service's networks.
    virtual void SetConsentTargettedAds(bool state) = 0;
    virtual void DisableAds() = 0;
    virtual void SetMuted(bool) {}
    virtual bool OnPressedBackButton() { return false; }
    virtual void PlatformOnLeavingApp() = 0;
    virtual void PlatformOnReturningToApp() = 0;

    // ---- spaces and the game's checks ----
    void RegisterAdSpace(std::unique_ptr<AdSpace> adSpace);
    void SetCustomOfferReadyCallback(AdOfferTypes adType, std::function<bool()> callback);
    bool CheckOfferReadyCustom(AdOfferTypes adType) const;
    bool IsOfferTypeEnabled(AdOfferTypes adType) const;
    /// The query "AdLimiting" (AdLimitingFlags), NONE when nobody answers it.
    int GetAdLimiting() const;
    bool IsChildDirected() const { return (GetAdLimiting() & AdLimitingFlags::CHILD_DIRECTED) != 0; }
    bool IsChineseMainlandUser() const { return m_isChineseMainlandUser; }

    // ---- questions ----
    bool IsReadyToShow(AdOfferTypes adType) const;
    bool IsAdLoaded(AdOfferTypes adType) const { return IsReadyToShow(adType); }
    bool IsShowingAd(AdOfferTypes adType) const;
    bool IsPreparingAd(AdOfferTypes adType) const;
    bool IsAdSpaceEnabled(AdOfferTypes adType) const;
    bool HasOfferId(const std::string& id) const;
    bool IsOfferDue(const std::string& offerId);
    TimingSlot* GetNextAdOffer(const std::string& placementSlot,
                               AdSelectionType selectionType = AdSelectionType::FIRST_IN_LIST);
    TimingSlot* GetNextReadyAdOffer(const std::string& placementSlot,
                                    AdSelectionType selectionType = AdSelectionType::FIRST_IN_LIST) {
        return GetNextAdOffer(placementSlot, selectionType);
    }
    AdOfferTimingConfig& Offers() { return m_settings->Offers(); }
    const AdMobConfig& Settings() const { return *m_settings; }

    // ---- actions ----
    void ShowAd(AdOfferTypes adType);
    /// `onComplete` hears the completion of this type only, then is dropped.
    void ShowAd(AdOfferTypes adType, std::function<void(const AdOfferArgs&)> onComplete);
    void ShowAd(AdOfferTypes adType, std::function<void(bool completed)> onComplete);
    void CancelAd(AdOfferTypes adType);
    void PrepareAd(AdOfferTypes adType);
    void PrepareAd(const std::vector<AdOfferTypes>& adTypes);
    void PrepareAllAds();
    void HideBannerAd();
    void TriggerAdCompleteEvent(AdOfferTypes adType, AdShowResult showResult);
    void TriggerCustomAdEvent(const AdSpace& adSpace, const std::string& eventType);
    void ListenForGameFeatureEvent(const std::string& eventType, const GameFeatureEventCallback& callback);
    void StopListeningForGameFeatureEvent(const std::string& eventType, const GameFeatureEventCallback& callback);

    // ---- slot-driven showing (the game drives its offers itself) ----
    bool ShowAdOffer(TimingSlot* timingSlot, std::function<void(const AdOfferArgs&)> onComplete);
    Engine::Routine CoShowAdOffer(TimingSlot* timingSlot, std::function<void(const AdOfferArgs&)> onComplete);
    Engine::Routine TryShowAdSlot(std::string placementSlot, DoOfferDelegate doOffer, AdSelectionType selectionType);
    Engine::Routine TryShowAdSlot(std::string placementSlot, std::function<void(const AdOfferArgs&)> onComplete,
                                  ConsentDelegate askConsent);
    /// Whether the targeted-ads consent prompt is still owed; the consent feature answers it.
    bool HasConsentPromptCheck() const { return static_cast<bool>(m_isPromptRequiredTargettedAds); }
    void SetConsentPromptCheck(std::function<bool()> isPromptRequiredTargettedAds) {
        m_isPromptRequiredTargettedAds = std::move(isPromptRequiredTargettedAds);
    }

    // ---- time ----
    Engine::DateTime NowSystem() const;
    /// Scaled and unscaled seconds of this frame; the running scene's unless a clock is set.
    float ScaledDeltaTime() const;
    float UnscaledDeltaTime() const;
    void SetFrameClock(std::function<float()> scaledSeconds, std::function<float()> unscaledSeconds) {
        m_scaledDelta = std::move(scaledSeconds);
        m_unscaledDelta = std::move(unscaledSeconds);
    }
    bool IsInTestSuiteMode() const { return m_testSuite; }

protected:
    virtual void OnSettingsReloaded(const std::string&, const void*, const GameFeatureArgs& args);
    virtual void OnTargettedAdsConsentChanged(const std::string&, const void*, const GameFeatureArgs& args);
    /// Makes and registers the spaces; a new set replaces the registered one type by type.
    virtual void SetupAdSpaces() = 0;

    template <class S>
    void MakeAdSpace() {
        auto space = std::make_unique<S>(*this);
        space->Begin();
        RegisterAdSpace(std::move(space));
    }

private:
    struct PendingCompletion {
        AdOfferTypes adType;
        std::function<void(const AdOfferArgs&)> onComplete;
    };

    void OnAdComplete(const std::string&, const void*, const GameFeatureArgs& args);
    void ListenOnce(AdOfferTypes adType, std::function<void(const AdOfferArgs&)> onComplete);
    void InitTiming();

    AdMobConfig* m_settings = nullptr;
    AdMobConfig m_missingSettings;
    ITimeManager* m_time = nullptr;
    std::map<AdOfferTypes, std::unique_ptr<AdSpace>> m_adSpaces;
    // Replaced spaces may still be inside one of their own calls; they go at the next update.
    std::vector<std::unique_ptr<AdSpace>> m_replacedSpaces;
    std::map<AdOfferTypes, std::function<bool()>> m_customOfferCallbacks;
    std::vector<PendingCompletion> m_pendingCompletions;
    std::function<bool()> m_isPromptRequiredTargettedAds;
    std::function<float()> m_scaledDelta;
    std::function<float()> m_unscaledDelta;
    bool m_inited = false;
    bool m_isChineseMainlandUser = false;
    bool m_testSuite = false;
    bool m_subscribedSettings = false;
    bool m_subscribedConsent = false;
    bool m_subscribedComplete = false;
};

} // namespace Tarn
