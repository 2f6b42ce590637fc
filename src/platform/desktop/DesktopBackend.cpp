/*
 * Answers the start-up check with a result fixed by the chosen behaviour.
 */
#include "platform/desktop/DesktopBackend.h"

namespace Platform {

void DesktopBackend::CheckDependencies(std::function<void(bool available, std::string status)> answer) {
    if (m_behaviour == Behaviour::Silent || !answer) return;
    // Read before posting, so a later SetBehaviour does not alter an answer already queued.
    bool available = m_behaviour == Behaviour::Available;
    m_queue.Post([answer, available] { answer(available, available ? "Available" : "UnavailableOther"); });
}

} // namespace Platform
