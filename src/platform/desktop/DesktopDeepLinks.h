#pragma once
/// Links handed to the game on the desktop: "--link URL" at start and the driver's "link". Each reaches
/// the listener in a later frame; links that come before a listener wait for it.

#include "platform/DeepLinkService.h"
#include "platform/MainThreadQueue.h"

#include <vector>

namespace Platform {

class DesktopDeepLinks final : public DeepLinkService {
public:
    explicit DesktopDeepLinks(MainThreadQueue& queue) : m_queue(queue) {}

    void SetListener(std::function<void(std::string url)> listener) override;
    void Deliver(const std::string& url);

private:
    MainThreadQueue& m_queue;
    std::function<void(std::string)> m_listener;
    std::vector<std::string> m_waiting;
};

} // namespace Platform
