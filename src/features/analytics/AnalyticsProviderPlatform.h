#pragma once
/// Analytics on the backend's analytics service (Platform::AnalyticsService). Collection follows the
/// tracking answer from the moment the backend is ready; "OnAnalyticsEnabled" tells remote configuration.

#include "features/analytics/AnalyticsFeature.h"
#include "platform/LifeToken.h"

#include "platform/AnalyticsService.h"

namespace Tarn {

class BackendStartup;

class AnalyticsProviderPlatform final : public AnalyticsFeature {
public:
    using AnalyticsFeature::AnalyticsFeature;
    ~AnalyticsProviderPlatform() override;

    void Init() override;
    void Update() override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void LogModifyCurrency(const std::string& currencyCode, int64_t change, const std::string& itemId) override;
    /// Sets a user property once the backend is ready; before, nothing.
    void SetUserProperty(const std::string& name, const std::string& value);
    bool CanSendEvents() const;

protected:
    void InitCustomListeners() override;
    void HandleAdEvent(const std::string& eventName, const void* sender, const GameFeatureArgs& args) override;

private:
    void StartPlatform();
    void Send(const std::string& name, const Platform::AnalyticsService::Parameters& parameters);
    void OnTrackingAllowedChanged(const std::string&, const void*, const GameFeatureArgs& args);

    Platform::AnalyticsService* m_service = nullptr;
    BackendStartup* m_backend = nullptr;
    bool m_started = false;
    bool m_listeningForTracking = false;
    Platform::LifeToken m_life;
};

} // namespace Tarn
