#pragma once
/// Crash reporting on the backend's crash reporter (Platform::CrashReporter), once the backend is ready.

#include "features/crashreporting/CrashReportingFeature.h"
#include "platform/LifeToken.h"

namespace Platform {
class CrashReporter;
}

namespace Tarn {

class BackendStartup;

class CrashReportingPlatform final : public CrashReportingFeature {
public:
    using CrashReportingFeature::CrashReportingFeature;

    void Init() override;
    void Update() override;
    void ReportLog(const std::string& text) override;
    void ReportException(const std::exception_ptr& exception) override;
    void SetUserID(const std::string& userId) override;

private:
    bool Ready() const;

    Platform::CrashReporter* m_reporter = nullptr;
    BackendStartup* m_backend = nullptr;
    Platform::LifeToken m_life;
};

} // namespace Tarn
