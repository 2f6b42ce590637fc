#pragma once
/// Analytics on the backend's analytics service (Platform::AnalyticsService). Collection follows the
/// tracking answer from the moment the backend is ready; "OnAnalyticsEnabled" tells remote configuration.

#include "features/analytics/AnalyticsFeature.h"
#include "platform/LifeToken.h"

namespace Platform {
class AnalyticsService;
}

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
    /// Sets a user property once the backend is ready; before, nothing.
    void SetUserProperty(const std::string& name, const std::string& value);
    bool CanSendEvents() const;

protected:
    void InitCustomListeners() override;

private:
    void StartPlatform();
    void OnTrackingAllowedChanged(const std::string&, const void*, const GameFeatureArgs& args);

    Platform::AnalyticsService* m_service = nullptr;
    BackendStartup* m_backend = nullptr;
    bool m_started = false;
    bool m_listeningForTracking = false;
    Platform::LifeToken m_life;
};

} // namespace Tarn
