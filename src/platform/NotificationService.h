#pragma once
/// The phone's local notifications: one channel, notifications scheduled by explicit id, cancel all.

#include <cstdint>
#include <string>

namespace Platform {

class NotificationService {
public:
    struct Channel {
        std::string id, name, description;
        int importance = 3;
    };
    struct Notification {
        int id = 0;
        std::string channelId;
        std::string title;
        std::string body;
        std::string smallIcon;
        /// Local wall-clock time to fire at, in epoch seconds of the local reading.
        int64_t fireAtLocalSeconds = 0;
    };

    virtual ~NotificationService() = default;
    virtual void RegisterChannel(const Channel& channel) = 0;
    /// Replaces a scheduled notification of the same id.
    virtual void Schedule(const Notification& notification) = 0;
    /// Cancels every scheduled notification and removes the shown ones.
    virtual void CancelAll() = 0;
    /// Whether the system lets this app's notifications of the channel through; false when unknown.
    virtual bool AreEnabled(const std::string& channelId) const = 0;
};

} // namespace Platform
