/*
 * Collects calls under a mutex and runs them outside it.
 */
#include "platform/MainThreadQueue.h"

namespace Platform {

void MainThreadQueue::Post(std::function<void()> call) {
    // An empty function would throw when pumped.
    if (!call) return;
    std::lock_guard lock(m_mutex);
    m_posted.push_back(std::move(call));
}

size_t MainThreadQueue::Pump() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(m_mutex);
        // Taking the whole list here lets a running call post again without deadlock.
        due.swap(m_posted);
    }
    for (auto& call : due)
        call();
    return due.size();
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(m_mutex);
    return m_posted.size();
}

} // namespace Platform
