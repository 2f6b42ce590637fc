#pragma once
/// The bridge from the hang watchdog to the feature bus. A report arrives on the watchdog's thread:
/// it is logged at once (the log is safe from any thread), and its "OnExceptionReported" broadcast is
/// queued for the main thread, which delivers it at its next frame. The bus itself is never touched
/// off the main thread.

#include "platform/HangWatchdog.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Tarn {

class FeatureManager;

class ARNCallback final : public Platform::HangWatchdog::Listener {
public:
    explicit ARNCallback(FeatureManager& featureManager) : m_featureManager(featureManager) {}

    void OnHangStarted() override {}
    void OnHangDetected(const std::string& error, const std::string& stackTrace) override {
        onANRTriggered(error, stackTrace);
    }
    /// From any thread.
    void onANRTriggered(const std::string& error, const std::string& stackTrace);
    void onANRStarted() {}

    /// On the main thread: broadcasts the reports that came in since the last call.
    void DeliverPending();

private:
    FeatureManager& m_featureManager;
    std::mutex m_mutex;
    std::vector<std::pair<std::string, std::string>> m_pending;
};

} // namespace Tarn
