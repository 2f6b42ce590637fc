#pragma once
/// The mobile backend's start-up check, which must pass before its analytics, crash reports, remote
/// values and links are used. The answer may come on any thread.

#include <functional>
#include <string>

namespace Platform {

class BackendService {
public:
    virtual ~BackendService() = default;
    /// Answers (available, the status's name) once, from any thread; it may never answer.
    virtual void CheckDependencies(std::function<void(bool available, std::string status)> answer) = 0;
};

} // namespace Platform
