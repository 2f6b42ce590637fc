/*
 * Stands in for a remote config service by reading a JSON object from a local file. A fetch fills
 * m_fetched, while Keys and GetString read m_active, so a fetch alone doesn't change what they
 * answer.
 */
#include "platform/desktop/DesktopRemoteConfig.h"

#include "platform/desktop/AtomicFile.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

namespace Platform {

// The status is Pending until the posted read has run. The number passed in is ignored, and `done`
// never hears of a cancellation.
void DesktopRemoteConfig::Fetch(double, std::function<void(bool cancelled, bool faulted)> done) {
    m_status = FetchStatus::Pending;
    m_queue.Post([this, done] {
        ReadFile();
        if (done) done(false, m_status != FetchStatus::Success);
    });
}

void DesktopRemoteConfig::ReadFile() {
    m_fetched.clear();
    std::optional<std::string> text = AtomicFile::Read(m_file);
    // No file counts as a successful fetch of no values; only a file that isn't a JSON object
    // fails.
    if (!text) {
        m_status = FetchStatus::Success;
        m_reason = FailureReason::None;
        return;
    }
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Engine::Log::Errorf("Remote config: {} is not a JSON object; no remote values are fetched", m_file.string());
        m_status = FetchStatus::Failure;
        m_reason = FailureReason::Error;
        return;
    }
    // Values are kept as text: a string without its quotes, anything else as JSON, so true becomes
    // "true".
    for (auto it = doc.begin(); it != doc.end(); ++it)
        m_fetched[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
    m_status = FetchStatus::Success;
    m_reason = FailureReason::None;
}

std::vector<std::string> DesktopRemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_active)
        keys.push_back(key);
    return keys;
}

std::optional<std::string> DesktopRemoteConfig::GetString(const std::string& key) const {
    auto it = m_active.find(key);
    if (it == m_active.end()) return std::nullopt;
    return it->second;
}

} // namespace Platform
