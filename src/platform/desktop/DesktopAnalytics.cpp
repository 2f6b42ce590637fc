/*
 * Builds one JSON object for each event from the time, the name, the parameters and the user
 * properties held at that moment, and appends it to a size-limited file.
 */
#include "platform/desktop/DesktopAnalytics.h"

#include "platform/desktop/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace Platform {

void DesktopAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    if (!m_enabled) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Visiting the variant stores the value in its own type, so a number stays a number in the
    // JSON instead of becoming text.
    for (const auto& [key, value] : parameters)
        std::visit([&, k = key](const auto& v) { params[k] = v; }, value);
    nlohmann::ordered_json line = {{"time", std::chrono::duration_cast<std::chrono::milliseconds>(
                                                std::chrono::system_clock::now().time_since_epoch())
                                                .count()},
                                   {"event", name},
                                   {"params", params},
                                   {"user", m_properties}};
    AtomicFile::AppendLine(m_file, line.dump(), MAX_BYTES);
}

} // namespace Platform
