#pragma once
/// The desktop's hang watchdog: a thread that wakes a few times a second and reports when the main
/// thread has not beaten for the threshold. One report per hang; the next beat re-arms it.

#include "platform/HangWatchdog.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Platform {

class DesktopHangWatchdog final : public HangWatchdog {
public:
    static constexpr double DEFAULT_THRESHOLD_SECONDS = 5.0;

    explicit DesktopHangWatchdog(Listener& listener, double thresholdSeconds = DEFAULT_THRESHOLD_SECONDS);
    ~DesktopHangWatchdog() override;

    void Beat() override;
    void Suspend() override;
    void Resume() override;

private:
    using Clock = std::chrono::steady_clock;
    void Run();

    Listener& m_listener;
    std::chrono::duration<double> m_threshold;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    Clock::time_point m_lastBeat;
    unsigned long long m_beats = 0;
    bool m_suspended = false;
    bool m_reported = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace Platform
