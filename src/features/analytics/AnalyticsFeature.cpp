/*
 * Listens to framework events and forwards them to the analytics log, while keeping a saved
 * running total of advert revenue. LoadSettings has to run before Init, because the custom
 * listeners come from the settings and the revenue total lives in the state container. Init fills
 * in the user data before it subscribes. The fixed events come from one table and the custom ones
 * from m_trackedCustomEvents, so that both can be taken off again.
 */
#include "features/analytics/AnalyticsFeature.h"

#include "features/consent/ConsentFeature.h"
#include "framework/core/AnalyticsEventTypes.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/GameQueryKeys.h"
#include "framework/core/SharedFeatureKeys.h"
#include "framework/core/UserInfo.h"

#include <array>
#include <cstdint>

namespace Tarn {

AnalyticsFeature::~AnalyticsFeature() {
    // The flag is set by Subscribe, so a feature that never reached Init does not remove listeners
    // it never added.
    if (m_subscribed) Subscribe(false);
    StopListeningForCustomEvents();
}

bool AnalyticsFeature::LoadSettings() {
    m_settings = &Features().LoadSettings<AnalyticsConfig>(AnalyticsConfig::RESOURCE_PATH);
    m_saveStateContainer = StateSaveContainer<AnalyticsState>::CreateFromSettings(m_settings, Features());
    if (m_saveStateContainer) m_saveStateContainer->LoadState();
    // Without a state container the load counts as failed, since the revenue total would have
    // nowhere to live.
    return m_saveStateContainer != nullptr;
}

void AnalyticsFeature::Init() {
    UpdateUserData();
    Subscribe(true);
    InitCustomListeners();
}

void AnalyticsFeature::Subscribe(bool listen) {
    // Adding and removing walk the same table, so an event added here is also unsubscribed.
    static const std::array<Subscription, 9> s_subscriptions = {{
        {GameFeatureEventTypes::Ads::OnAdLoaded, &AnalyticsFeature::OnAdEventSlot},
        {GameFeatureEventTypes::Ads::OnAdShown, &AnalyticsFeature::OnAdEventSlot},
        {GameFeatureEventTypes::Ads::OnAdComplete, &AnalyticsFeature::OnAdEventSlot},
        {GameFeatureEventTypes::Ads::OnSlotShown, &AnalyticsFeature::OnAdEventSlot},
        {AnalyticsEventTypes::EVENT_PAID_IMPRESSION, &AnalyticsFeature::OnAdEarningsSlot},
        {AnalyticsEventTypes::TARGETTED_ADS_ACCEPT, &AnalyticsFeature::OnAnalyticsEventSlot},
        {AnalyticsEventTypes::TARGETTED_ADS_DECLINE, &AnalyticsFeature::OnAnalyticsEventSlot},
        {AnalyticsEventTypes::EVENT_ONBOARD_STEP_COMPLETE, &AnalyticsFeature::OnOnboardingStep},
        {AnalyticsEventTypes::EVENT_SCREEN_OPENED, &AnalyticsFeature::OnScreenOpened},
    }};
    for (const Subscription& s : s_subscriptions) {
        // Removal builds a new callback from the same object and handler, and relies on it
        // matching the one that was registered.
        GameFeatureEventCallback callback = GameFeatureEventCallback::Bind(*this, s.handler);
        if (listen)
            Features().ListenForGameFeatureEvent(s.event, callback);
        else
            Features().StopListeningForGameFeatureEvent(s.event, callback);
    }
    m_subscribed = listen;
}

void AnalyticsFeature::InitCustomListeners() {
    if (!m_settings) return;
    for (const std::string& name : m_settings->customEventNames)
        ListenForCustomEvent(name);
}

void AnalyticsFeature::ListenForCustomEvent(const std::string& name) {
    // The set lets a name through once. A name listed twice in the settings gets one listener, so
    // its event is not logged twice.
    if (!m_trackedCustomEvents.insert(name).second) return;
    Features().ListenForGameFeatureEvent(
        name, GameFeatureEventCallback::Bind(*this, &AnalyticsFeature::OnAnalyticsEventSlot));
}

void AnalyticsFeature::StopListeningForCustomEvent(const std::string& name) {
    if (m_trackedCustomEvents.erase(name) == 0) return;
    Features().StopListeningForGameFeatureEvent(
        name, GameFeatureEventCallback::Bind(*this, &AnalyticsFeature::OnAnalyticsEventSlot));
}

void AnalyticsFeature::StopListeningForCustomEvents() {
    // Works on a copy because each call erases from m_trackedCustomEvents, which would invalidate
    // both the loop's iterator and the name passed by reference.
    std::set<std::string> names = m_trackedCustomEvents;
    for (const std::string& name : names)
        StopListeningForCustomEvent(name);
}

void AnalyticsFeature::UpdateUserData() {
    UserInfo* info = nullptr;
    // Without user info the existing user data stays untouched, the game version included.
    if (!Features().GetRequiredSharedProperty<UserInfo*>(SharedFeatureKeys::USER_INFO, info) || !info) return;
    m_userData.userId = info->GetUserId();
    m_userData.firstGameVersion = info->GetFirstVersion();
    Features().GetSharedProperty<int32_t>(SharedFeatureKeys::GAME_VERSION, m_userData.currentGameVersion);
}

bool AnalyticsFeature::IsTrackingAllowed() const {
    // The consent answer decides unless the game answers the query itself; without a consent feature
    // nobody has said yes, so nothing is tracked.
    const ConsentFeature* consent = Features().GetFeature<ConsentFeature>();
    bool consented = consent && consent->IsTrackingAllowed();
    return Features().QueryCustomGameData<bool>(GameQueryKeys::Analytics::IsTrackingAllowed, consented);
}

void AnalyticsFeature::OnAnalyticsEvent(const std::string& eventName, const void*, const GameFeatureArgs& args) {
    // Arguments of another type do not suppress the event; it is logged by name without
    // parameters.
    if (const auto* custom = args.GetArgsAsValidType<CustomAnalyticsEventArgs>())
        LogEvent(eventName, custom->parameters);
    else
        LogEvent(eventName);
}

void AnalyticsFeature::OnAdEarningsEvent(const std::string& eventName, const void* sender,
                                         const GameFeatureArgs& args) {
    const auto* custom = args.GetArgsAsValidType<CustomAnalyticsEventArgs>();
    if (custom && m_saveStateContainer) {
        auto it = custom->parameters.find(AnalyticsEventTypes::AdPaidEventParams::KEY_VALUEMICRO);
        // The exact type is tested because any_cast throws on a mismatch. An amount stored as a
        // plain 32-bit int is not added to the total.
        if (it != custom->parameters.end() && it->second.type() == typeid(int64_t)) {
            AnalyticsState& state = m_saveStateContainer->State();
            float previous = state.adsLtv;
            // The amount comes in millionths: 250000 adds 0.25 to the total.
            state.AddAdsLtv(static_cast<float>(std::any_cast<int64_t>(it->second)) * 0.000001f);
            for (const AnalyticsConfig::AdsLtvEventThresholds& t : m_settings->adsLtvThreshholds)
                if (previous < t.val && t.val <= state.adsLtv) {
                    LogEvent(std::string(AnalyticsEventTypes::ADS_LTV_THRESHOLD) + t.eventPostfix);
                    break;
                }
        }
    }
    // The payment itself is logged even when its amount could not be read, and after any threshold
    // event it caused.
    OnAnalyticsEvent(eventName, sender, args);
}

void AnalyticsFeature::OnOnboardingStep(const std::string& eventName, const void*, const GameFeatureArgs& args) {
    // The step's text is joined to the event name, so each step is logged under its own name;
    // other argument types log nothing.
    if (const auto* step = args.GetArgsAsValidType<StringEventArgs>()) LogEvent(eventName + step->value);
}

void AnalyticsFeature::OnScreenOpened(const std::string& eventName, const void*, const GameFeatureArgs& args) {
    if (const auto* screen = args.GetArgsAsValidType<StringEventArgs>()) LogEvent(eventName + screen->value);
}

} // namespace Tarn
