#pragma once
/// Local notifications on the phone's notification service (Platform::NotificationService): one
/// channel of high importance from the settings, reminders scheduled by their explicit ids, cancel
/// all, and the system's answer to whether the app's notifications get through.

#include "features/notifications/NotificationFeature.h"
#include "platform/NotificationService.h"

namespace Tarn {

class NotificationsFeaturePlatform final : public NotificationFeature {
public:
    static constexpr int CHANNEL_IMPORTANCE = 4;

    using NotificationFeature::NotificationFeature;

    /// Throws when the channel settings are incomplete.
    void Init() override;
    bool SupportsNotifications() const override { return true; }
    bool NotificationPermissionsGranted() const override;

protected:
    void NotificationClearPending() override;
    void RegisterNotificationsWithOS() override;
    void PlatformSetNotification(int id, const std::string& body, const std::string& action, const std::string& sound,
                                 const std::string& icon, int badgeCount, Engine::TimeSpan timeTillFire) override;

private:
    Platform::NotificationService* m_service = nullptr;
};

} // namespace Tarn
