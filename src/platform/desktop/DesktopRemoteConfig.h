#pragma once
/// Remote values read from a file of the installation (remote-config.json): an object whose members are
/// the keys; a text value is taken as it is, any other value as its JSON text. A fetch reads the file in
/// a later frame; no file means no remote values; a malformed one is a failed fetch, logged.

#include "platform/MainThreadQueue.h"
#include "platform/RemoteConfigService.h"

#include <filesystem>
#include <map>

namespace Platform {

class DesktopRemoteConfig final : public RemoteConfigService {
public:
    DesktopRemoteConfig(MainThreadQueue& queue, std::filesystem::path file) : m_queue(queue), m_file(std::move(file)) {}

    void Fetch(double cacheHours, std::function<void(bool cancelled, bool faulted)> done) override;
    FetchStatus LastFetchStatus() const override { return m_status; }
    FailureReason LastFailureReason() const override { return m_reason; }
    int64_t ThrottledUntil() const override { return 0; }
    void Activate() override { m_active = m_fetched; }
    std::vector<std::string> Keys() const override;
    std::optional<std::string> GetString(const std::string& key) const override;

private:
    void ReadFile();

    MainThreadQueue& m_queue;
    std::filesystem::path m_file;
    FetchStatus m_status = FetchStatus::Failure;
    FailureReason m_reason = FailureReason::None;
    std::map<std::string, std::string> m_fetched;
    std::map<std::string, std::string> m_active;
};

} // namespace Platform
