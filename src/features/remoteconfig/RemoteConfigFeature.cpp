/*
 * Coordinates the remote fetch and leaves the backend calls to the derived class. A fetch needs
 * both analytics and the backend: when analytics reports first, m_readyForFetch keeps the request
 * for the derived class to pick up. The end of a fetch only sets an atomic flag, and Update clears
 * it and applies the result on the game's frame. Values then go out as one event per key.
 */
#include "features/remoteconfig/RemoteConfigFeature.h"

#include "framework/core/AnalyticsEventTypes.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureEventTypes.h"

namespace Tarn {

RemoteConfigFeature::RemoteConfigFeature(FeatureManager& features) : GameFeature(features) {
    features.ListenForGameFeatureEvent(GameFeatureEventTypes::Analytics::OnAnalyticsEnabled,
                                       GameFeatureEventCallback::Bind(*this, &RemoteConfigFeature::OnAnalyticsEnabled));
    m_listeningForAnalytics = true;
}

RemoteConfigFeature::~RemoteConfigFeature() {
    StopListeningForAnalytics();
    // A feature destroyed before Init has no receiver listener to remove.
    if (m_listeningForReceivers)
        Features().StopListeningForGameFeatureEvent(
            GameFeatureEventTypes::Cloud::OnRemoteConfigRecieverReady,
            GameFeatureEventCallback::Bind(*this, &RemoteConfigFeature::OnRemoteConfigRecieverReady));
}

void RemoteConfigFeature::Init() {
    m_readyForFetch = false;
    Features().ListenForGameFeatureEvent(
        GameFeatureEventTypes::Cloud::OnRemoteConfigRecieverReady,
        GameFeatureEventCallback::Bind(*this, &RemoteConfigFeature::OnRemoteConfigRecieverReady));
    m_listeningForReceivers = true;
}

void RemoteConfigFeature::Update() {
    // The exchange reads and clears the flag in one step, so an end marked by another thread is
    // not lost between the two; several ends before one frame lead to one apply.
    if (m_pendingFetchResult.exchange(false, std::memory_order_seq_cst)) PlatformApplyPendingFetch();
}

void RemoteConfigFeature::StopListeningForAnalytics() {
    // Reached from several places, the destructor among them, so a repeated call does nothing.
    if (!m_listeningForAnalytics) return;
    m_listeningForAnalytics = false;
    Features().StopListeningForGameFeatureEvent(
        GameFeatureEventTypes::Analytics::OnAnalyticsEnabled,
        GameFeatureEventCallback::Bind(*this, &RemoteConfigFeature::OnAnalyticsEnabled));
}

void RemoteConfigFeature::OnAnalyticsEnabled(const std::string&, const void*, const GameFeatureArgs& args) {
    const auto* enabled = args.GetArgsAsValidType<AnalyticsEventTypes::AnalyticsEnabledEventArgs>();
    // A "disabled" report at start-up keeps the listener, so a later event can still start the
    // fetch.
    if (!enabled || (enabled->triggeredOnInit && !enabled->enabled)) return;
    if (m_ready)
        PlatformFetchConfigs();
    else
        m_readyForFetch = true;
    StopListeningForAnalytics();
}

void RemoteConfigFeature::OnRemoteConfigRecieverReady(const std::string&, const void*, const GameFeatureArgs& args) {
    const auto* key = args.GetArgsAsValidType<StringEventArgs>();
    // Before readiness nothing is sent; a table registered that early gets its value when a fetch
    // is applied.
    if (key && m_ready) NotifyRemoteValueApplied(key->value);
}

void RemoteConfigFeature::NotifyRemoteValueApplied(const std::string& key) {
    std::string value = GetRemoteStringValue(key);
    // Empty stands for "no value": no event goes out and the table keeps its fields.
    if (value.empty()) return;
    Features().BroadcastGameFeatureEvent(GameFeatureEventTypes::Cloud::RemoteConfigItemUpdatedEventName(key), this,
                                         value);
}

bool RemoteConfigFeature::GetRemoteValueBool(const std::string& key, bool fallback) const {
    if (!m_ready) return fallback;
    std::string value = GetRemoteStringValue(key);
    // The match is exact: "TRUE" or "yes" gives the fallback.
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    return fallback;
}

} // namespace Tarn
