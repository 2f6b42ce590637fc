#pragma once
/// The backend's crash reporter: log lines kept with the next report, non-fatal exceptions, and the user.

#include <string>

namespace Platform {

class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    virtual void Log(const std::string& line) = 0;
    virtual void RecordException(const std::string& type, const std::string& message) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

} // namespace Platform
