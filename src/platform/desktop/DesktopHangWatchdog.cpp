/*
 * Runs a thread that compares the time since the last beat with the threshold and tells the
 * listener when it is exceeded. Beat, Suspend and Resume only change state under the mutex that
 * the thread holds while it looks, so the two sides meet nowhere else.
 */
#include "platform/desktop/DesktopHangWatchdog.h"

#include <fmt/format.h>

namespace Platform {

namespace {
// How often the watchdog looks, as a share of the threshold.
constexpr double CHECKS_PER_THRESHOLD = 10.0;
} // namespace

DesktopHangWatchdog::DesktopHangWatchdog(Listener& listener, double thresholdSeconds)
    : m_listener(listener), m_threshold(thresholdSeconds), m_lastBeat(Clock::now()) {
    // Started in the body, once every member that Run reads is initialised.
    m_thread = std::thread([this] { Run(); });
}

DesktopHangWatchdog::~DesktopHangWatchdog() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock, so the change can't slip in between Run's check and its wait and
        // leave join waiting for a full step.
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void DesktopHangWatchdog::Beat() {
    std::lock_guard lock(m_mutex);
    m_lastBeat = Clock::now();
    ++m_beats;
    m_reported = false;
}

void DesktopHangWatchdog::Suspend() {
    std::lock_guard lock(m_mutex);
    m_suspended = true;
}

void DesktopHangWatchdog::Resume() {
    std::lock_guard lock(m_mutex);
    m_suspended = false;
    // Without a fresh start time, the suspended period would count as silence and be reported as a
    // hang.
    m_lastBeat = Clock::now();
    m_reported = false;
}

void DesktopHangWatchdog::Run() {
    // With the default of 5 s the step is 0.5 s, so a hang is noticed up to about half a second
    // after the threshold has passed.
    auto step = std::chrono::duration_cast<Clock::duration>(m_threshold / CHECKS_PER_THRESHOLD);
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        m_wake.wait_for(lock, step);
        if (m_stopping || m_suspended || m_reported) continue;
        std::chrono::duration<double> silent = Clock::now() - m_lastBeat;
        if (silent < m_threshold) continue;
        // Set before the lock is released, so a Beat during the listener's call can re-arm the
        // watchdog without being overwritten.
        m_reported = true;
        std::string error = fmt::format("The main thread has not finished a frame for {:.1f} s", silent.count());
        std::string trace = fmt::format("main thread: blocked after frame {}", m_beats);
        // The listener may log or queue; it must not call back into the watchdog's lock.
        lock.unlock();
        m_listener.OnHangDetected(error, trace);
        lock.lock();
    }
}

} // namespace Platform
