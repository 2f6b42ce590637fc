/*
 * Passes hang reports between threads: onANRTriggered logs and queues them under a mutex, and
 * DeliverPending drains the queue and broadcasts each as an exception event.
 */
#include "framework/core/ARNCallback.h"

#include "framework/core/ANRException.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/Logging.h"

namespace Tarn {

void ARNCallback::onANRTriggered(const std::string& error, const std::string& stackTrace) {
    Logging::LogError("ANR detected from watchdog!: " + error);
    Logging::LogError("ANR Stack Trace:\n" + stackTrace);
    std::lock_guard lock(m_mutex);
    m_pending.emplace_back(error, stackTrace);
}

void ARNCallback::DeliverPending() {
    std::vector<std::pair<std::string, std::string>> reports;
    {
        std::lock_guard lock(m_mutex);
        // The lock covers only the swap, so a slow listener can't block the reporting thread;
        // reports arriving meanwhile wait for the next call.
        reports.swap(m_pending);
    }
    for (auto& [error, trace] : reports) {
        ExceptionEventArgs args(std::make_exception_ptr(ANRException(error, trace)));
        m_featureManager.BroadcastGameFeatureEvent(GameFeatureEventTypes::Analytics::OnExceptionReported, this, args);
    }
}

} // namespace Tarn
