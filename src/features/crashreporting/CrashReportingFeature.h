#pragma once
/// Crash reporting: screen changes and reported texts go to the crash reporter's log, reported
/// exceptions (a hang, say) as non-fatal reports. Nothing is queued: before the backend is ready, or
/// when it failed, every call does nothing.

#include "framework/core/GameFeature.h"
#include "framework/core/GameFeatureEventCallback.h"

#include <array>
#include <exception>
#include <string>

namespace Tarn {

class CrashReportingFeature : public GameFeature {
public:
    using FeatureSlot = CrashReportingFeature;
    using GameFeature::GameFeature;
    ~CrashReportingFeature() override;

    bool LoadSettings() override { return true; }
    void Init() override;

    virtual void ReportLog(const std::string& text) = 0;
    virtual void ReportException(const std::exception_ptr& exception) = 0;
    virtual void SetUserID(const std::string& userId) = 0;

private:
    struct Subscription {
        const char* event;
        void (CrashReportingFeature::*handler)(const std::string&, const void*, const GameFeatureArgs&);
    };
    static const std::array<Subscription, 3>& Subscriptions();

    void OnScreenOpened(const std::string&, const void*, const GameFeatureArgs& args);
    void OnExceptionReported(const std::string&, const void*, const GameFeatureArgs& args);
    void OnCrashReported(const std::string&, const void*, const GameFeatureArgs& args);
    bool m_listening = false;
};

} // namespace Tarn
