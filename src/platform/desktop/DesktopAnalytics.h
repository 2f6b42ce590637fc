#pragma once
/// Analytics written as one JSON line an event (analytics.jsonl), only while collection is on; it
/// starts off. User properties are kept and written with each event, never by themselves, so a player
/// who does not allow tracking leaves no line at all. The file is bounded.

#include "platform/AnalyticsService.h"

#include <filesystem>
#include <map>

namespace Platform {

class DesktopAnalytics final : public AnalyticsService {
public:
    static constexpr size_t MAX_BYTES = 1 << 20;

    explicit DesktopAnalytics(std::filesystem::path file) : m_file(std::move(file)) {}

    void SetCollectionEnabled(bool enabled) override { m_enabled = enabled; }
    bool IsCollectionEnabled() const { return m_enabled; }
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override { m_properties[name] = value; }

private:
    std::filesystem::path m_file;
    bool m_enabled = false;
    std::map<std::string, std::string> m_properties;
};

} // namespace Platform
