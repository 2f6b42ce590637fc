#pragma once
/// Remote configuration: once analytics is enabled and the backend is ready, one fetch a run (6-hour
/// cache); on the next frame after it ends the values are activated and each key's value is announced
/// as "OnRemoteConfigItemUpdated_" + key. A table that registers later hears its key's value at once.

#include "framework/core/GameFeature.h"
#include "framework/core/GameFeatureEventCallback.h"

#include <atomic>
#include <string>

namespace Tarn {

class RemoteConfigFeature : public GameFeature {
public:
    using FeatureSlot = RemoteConfigFeature;
    static constexpr double CACHE_HOURS = 6.0;
    static constexpr const char* CHURN_LIKELY = "churn_likely";

    explicit RemoteConfigFeature(FeatureManager& features);
    ~RemoteConfigFeature() override;

    bool LoadSettings() override { return true; }
    void Init() override;
    void Update() override;

    void FetchRemoteConfigFiles() { PlatformFetchConfigs(); }
    void NotifyRemoteValueApplied(const std::string& key);
    virtual std::string GetRemoteStringValue(const std::string& key) const = 0;
    bool GetRemoteValueBool(const std::string& key, bool fallback) const;
    bool GetIsChurnLikely() const { return GetRemoteValueBool(CHURN_LIKELY, false); }
    bool IsReady() const { return m_ready; }
    bool HasRemoteData() const { return m_hasRemoteData; }

protected:
    virtual void PlatformFetchConfigs() = 0;
    virtual void PlatformApplyPendingFetch() = 0;

    void SetReady(bool ready) { m_ready = ready; }
    void SetHasRemoteData() { m_hasRemoteData = true; }
    /// From the fetch's completion, on any thread.
    void MarkFetchEnded() { m_pendingFetchResult.store(true, std::memory_order_seq_cst); }
    void StopListeningForAnalytics();
    bool m_readyForFetch = false;

private:
    void OnAnalyticsEnabled(const std::string&, const void*, const GameFeatureArgs& args);
    void OnRemoteConfigRecieverReady(const std::string&, const void*, const GameFeatureArgs& args);

    bool m_ready = false;
    bool m_hasRemoteData = false;
    std::atomic<bool> m_pendingFetchResult{false};
    bool m_listeningForAnalytics = false;
    bool m_listeningForReceivers = false;
};

} // namespace Tarn
