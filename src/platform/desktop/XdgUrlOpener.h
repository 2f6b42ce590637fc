#pragma once
/// Opens addresses with xdg-open, started directly (never through a shell, so nothing in an address is
/// ever run as a command). The child is not waited for. An empty address opens nothing: a sheet says
/// that no address is set (drawn by whoever sets the presenter; logged either way).

#include "platform/UrlOpener.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform {

class XdgUrlOpener final : public UrlOpener {
public:
    bool OpenUrl(const std::string& url) override;
    /// The desktop has no per-app settings page; the game's data folder is the nearest thing.
    bool OpenAppSettings() override;

    void SetAppSettingsTarget(std::string path) { m_appSettingsTarget = std::move(path); }
    void SetNoAddressPresenter(std::function<void(const std::string& message)> presenter) {
        m_noAddress = std::move(presenter);
    }

    static constexpr const char* NO_ADDRESS = "No address is set for this link yet.";

private:
    std::string m_appSettingsTarget;
    std::function<void(const std::string&)> m_noAddress;
};

/// Starts a program with its arguments, without a shell; false when it could not be started.
bool SpawnDetached(const std::vector<std::string>& argv);

} // namespace Platform
