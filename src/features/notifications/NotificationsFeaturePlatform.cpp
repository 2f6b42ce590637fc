/*
 * Connects the notification feature to the phone's notification service, which Init looks up once
 * and keeps as a plain pointer. Without a service, cancelling and scheduling do nothing and
 * permission reads as not granted. Registering with the system only writes a log line here.
 */
#include "features/notifications/NotificationsFeaturePlatform.h"

#include "features/common/FeatureServices.h"
#include "framework/core/Logging.h"

#include <stdexcept>

namespace Tarn {

// The service is fetched before the base Init, which already calls NotificationClearPending; with
// m_service still null, old reminders would survive the start. The channel check reads Settings(),
// so LoadSettings must have succeeded first.
void NotificationsFeaturePlatform::Init() {
    if (const Platform::PlatformServices* services = FindPlatformServices(Features()))
        m_service = services->notifications;
    NotificationFeature::Init();
    const NotificationSettings::Android& channel = Settings().AndroidSettings();
    if (channel.channelId.empty() || channel.channelName.empty() || channel.channelDescription.empty())
        throw std::runtime_error("Notifications: Channel settings are invalid. All params need to be set. See Tarn "
                                 "mananger/Misc");
    if (m_service)
        m_service->RegisterChannel(
            {channel.channelId, channel.channelName, channel.channelDescription, CHANNEL_IMPORTANCE});
}

bool NotificationsFeaturePlatform::NotificationPermissionsGranted() const {
    // A device that cannot say counts as one that blocks them.
    return m_service && m_service->AreEnabled(Settings().AndroidSettings().channelId);
}

void NotificationsFeaturePlatform::NotificationClearPending() {
    if (m_service) m_service->CancelAll();
}

void NotificationsFeaturePlatform::RegisterNotificationsWithOS() {
    Logging::LogAlways("Notifications - Registering With ANDROID");
}

// The sound and badge count are not passed on to the service.
void NotificationsFeaturePlatform::PlatformSetNotification(int id, const std::string& body, const std::string& action,
                                                           const std::string&, const std::string& icon, int,
                                                           Engine::TimeSpan timeTillFire) {
    if (!m_service) return;
    Engine::DateTime now = NowLocal();
    int64_t nowSeconds = (now.Ticks() - Engine::UNIX_EPOCH_TICKS) / Engine::TICKS_PER_SECOND;
    Platform::NotificationService::Notification n;
    n.id = id;
    n.channelId = Settings().AndroidSettings().channelId;
    n.title = action;
    n.body = body;
    n.smallIcon = icon;
    // Turns the wait into an absolute time in whole seconds on the local clock, dropping
    // fractions: a wait of 90.7 seconds adds 90.
    n.fireAtLocalSeconds = nowSeconds + timeTillFire.Ticks() / Engine::TICKS_PER_SECOND;
    m_service->Schedule(n);
}

} // namespace Tarn
