#pragma once
/// The backend's analytics: events with typed parameters, user properties and a collection switch.
/// While collection is off, nothing is recorded.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

class AnalyticsService {
public:
    using Value = std::variant<int64_t, double, std::string>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    virtual ~AnalyticsService() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

} // namespace Platform
