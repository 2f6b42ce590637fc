#pragma once
/// The desktop's backend start-up: always available, answered through the main-thread queue. Tests may
/// make it fail or stay silent, to see the time-out.

#include "platform/BackendService.h"
#include "platform/MainThreadQueue.h"

namespace Platform {

class DesktopBackend final : public BackendService {
public:
    enum class Behaviour { Available, Unavailable, Silent };

    explicit DesktopBackend(MainThreadQueue& queue) : m_queue(queue) {}
    void CheckDependencies(std::function<void(bool available, std::string status)> answer) override;
    void SetBehaviour(Behaviour behaviour) { m_behaviour = behaviour; }

private:
    MainThreadQueue& m_queue;
    Behaviour m_behaviour = Behaviour::Available;
};

} // namespace Platform
