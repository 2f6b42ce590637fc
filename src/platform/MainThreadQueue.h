#pragma once
/// Hands work to the main thread. Anything may post, workers included; the main thread pumps once a
/// frame and runs what was posted before that pump began, oldest first. A call posted while a pump runs
/// waits for the next one, so a stand-in's answer never arrives inside the call that asked for it, nor
/// in the same frame as an answer it caused.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace Platform {

class MainThreadQueue {
public:
    void Post(std::function<void()> call);
    /// Runs the calls posted before this pump began; answers how many ran.
    size_t Pump();
    size_t Pending() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_posted;
};

} // namespace Platform
