#pragma once
/// Analytics: turns framework events (screens, onboarding steps, paid advert impressions, the custom
/// events of its settings) into analytics events, keeps the lifetime advert revenue with its threshold
/// events, and sends nothing before the backend is ready or while tracking is not allowed. Whether it
/// is allowed is the query "IsTrackingAllowed" when the game answers it, else the consent feature's
/// answer; without either, tracking is not allowed (so a child, or a player who declined or has not
/// yet passed the age gate, leaves no analytics line).

#include "features/analytics/AnalyticsConfig.h"
#include "framework/core/AnalyticsState.h"
#include "framework/core/GameFeature.h"
#include "framework/core/GameFeatureEventCallback.h"
#include "framework/core/StateSaveContainer.h"

#include <any>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Tarn {

class AnalyticsFeature : public GameFeature {
public:
    using FeatureSlot = AnalyticsFeature;
    using Parameters = std::map<std::string, std::any>;

    struct UserData {
        std::string userId;
        int32_t firstGameVersion = 0;
        int32_t currentGameVersion = 0;
    };

    using GameFeature::GameFeature;
    ~AnalyticsFeature() override;

    bool LoadSettings() override;
    void Init() override;

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    /// A change of a currency as the store of the backend sees it; the game sends its own currency events.
    virtual void LogModifyCurrency(const std::string& currencyCode, int64_t change, const std::string& itemId) = 0;
    bool IsTrackingAllowed() const;
    void ListenForCustomEvent(const std::string& name);
    void StopListeningForCustomEvent(const std::string& name);
    void StopListeningForCustomEvents();
    void UpdateUserData();
    const UserData& GetUserData() const { return m_userData; }
    float AdsLtv() const { return m_saveStateContainer ? m_saveStateContainer->State().adsLtv : 0.f; }

protected:
    virtual void InitCustomListeners();
    /// The advert events: loads, shows of a timing slot and completions, each with its ad type.
    virtual void HandleAdEvent(const std::string& eventName, const void* sender, const GameFeatureArgs& args) = 0;
    virtual void OnAnalyticsEvent(const std::string& eventName, const void* sender, const GameFeatureArgs& args);
    virtual void OnAdEarningsEvent(const std::string& eventName, const void* sender, const GameFeatureArgs& args);
    virtual void OnReadyToGo() {}

private:
    struct Subscription {
        const char* event;
        void (AnalyticsFeature::*handler)(const std::string&, const void*, const GameFeatureArgs&);
    };
    void Subscribe(bool listen);
    void OnOnboardingStep(const std::string&, const void*, const GameFeatureArgs& args);
    void OnScreenOpened(const std::string&, const void*, const GameFeatureArgs& args);
    void OnAnalyticsEventSlot(const std::string& e, const void* s, const GameFeatureArgs& a) {
        OnAnalyticsEvent(e, s, a);
    }
    void OnAdEarningsSlot(const std::string& e, const void* s, const GameFeatureArgs& a) { OnAdEarningsEvent(e, s, a); }
    void OnAdEventSlot(const std::string& e, const void* s, const GameFeatureArgs& a) { HandleAdEvent(e, s, a); }

    UserData m_userData;
    const AnalyticsConfig* m_settings = nullptr;
    std::set<std::string> m_trackedCustomEvents;
    std::unique_ptr<StateSaveContainer<AnalyticsState>> m_saveStateContainer;
    bool m_subscribed = false;
};

} // namespace Tarn
