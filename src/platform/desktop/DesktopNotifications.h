#pragma once
/// Local notifications on the desktop: the schedule lives in a file of the installation
/// (notifications.json, replaced atomically at every change), and ShowDue, called by the app every
/// frame even while the game is in the background, shows each one that has come due with notify-send,
/// started without a shell, then drops it. The file stays small: at most MAX_SCHEDULED reminders (the
/// soonest kept) with texts cut to MAX_TEXT_BYTES.

#include "platform/NotificationService.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Platform {

class DesktopNotifications final : public NotificationService {
public:
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    /// `launcher` starts a program without a shell; the default is SpawnDetached.
    explicit DesktopNotifications(std::filesystem::path file, Launcher launcher = {});

    void RegisterChannel(const Channel& channel) override;
    void Schedule(const Notification& notification) override;
    void CancelAll() override;
    bool AreEnabled(const std::string& channelId) const override;

    /// Shows what is due at the local time given (epoch seconds of the local reading); answers how many.
    int ShowDue(int64_t nowLocalSeconds);
    /// As a user switching the app's notifications off in the system settings.
    void SetSystemEnabled(bool enabled) { m_systemEnabled = enabled; }
    const std::vector<Notification>& Scheduled() const { return m_scheduled; }

    static constexpr const char* APP_NAME = "Greenstripe";
    static constexpr size_t MAX_SCHEDULED = 32;
    static constexpr size_t MAX_TEXT_BYTES = 240;

private:
    void Load();
    void Save() const;
    void Add(Notification notification);

    std::filesystem::path m_file;
    Launcher m_launcher;
    std::map<std::string, Channel> m_channels;
    std::vector<Notification> m_scheduled;
    bool m_systemEnabled = true;
};

} // namespace Platform
