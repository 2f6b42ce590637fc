#pragma once
/// Links that open the game. Each received link's address reaches the listener on the main thread in a
/// later frame; links that arrive before there is a listener wait for it.

#include <functional>
#include <string>

namespace Platform {

class DeepLinkService {
public:
    virtual ~DeepLinkService() = default;
    /// Replaces the listener; an empty one stops delivery.
    virtual void SetListener(std::function<void(std::string url)> listener) = 0;
};

} // namespace Platform
