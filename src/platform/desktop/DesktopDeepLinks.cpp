/*
 * Passes links to the listener through the main-thread queue, and holds those that find no
 * listener until SetListener sets one and delivers them in their order of arrival.
 */
#include "platform/desktop/DesktopDeepLinks.h"

namespace Platform {

void DesktopDeepLinks::SetListener(std::function<void(std::string url)> listener) {
    m_listener = std::move(listener);
    if (!m_listener) return;
    std::vector<std::string> waiting;
    waiting.swap(m_waiting);
    for (const std::string& url : waiting)
        Deliver(url);
}

void DesktopDeepLinks::Deliver(const std::string& url) {
    if (!m_listener) {
        m_waiting.push_back(url);
        return;
    }
    m_queue.Post([this, url] {
        // The listener may have been cleared since the post; the link then waits again.
        if (m_listener)
            m_listener(url);
        else
            m_waiting.push_back(url);
    });
}

} // namespace Platform
