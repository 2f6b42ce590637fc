#pragma once
/// Local notifications: providers register by id (chests, the daily reward ...); when the app is left,
/// everything pending is cancelled and each provider is asked for at most one reminder, which is moved
/// into the day hours (08:00 to 21:59) and handed to the phone; when the app comes back they are
/// cancelled again. It also keeps the player's permission state in the player options and binds the
/// notifications toggle of the options screen.

#include "engine/time/DateTime.h"
#include "features/notifications/NotificationInfo.h"
#include "features/notifications/NotificationSettings.h"
#include "framework/core/GameFeature.h"
#include "framework/core/GameFeatureEventCallback.h"
#include "framework/core/PlayerOptionsData.h"
#include "framework/core/UIOptionHandler.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tarn {

class PlayerOptions;

struct NotificationConsentArgs : GameFeatureArgs {
    explicit NotificationConsentArgs(NotificationState s = NotificationState::UNREQUESTED) : notificationState(s) {}
    NotificationState notificationState;
};

class NotificationFeature : public GameFeature {
public:
    using FeatureSlot = NotificationFeature;
    using Provider = std::function<std::optional<NotificationInfo>()>;

    struct NotificationRegistration {
        int priority = 0;
        int id = 0;
        Provider SetNotification;
        std::optional<NotificationInfo> currentNotification;
    };

    /// The options screen's notifications toggle.
    class NotificationToggleHandler final : public UIOptionHandler {
    public:
        static constexpr const char* CLASS_NAME = "Tarn::NotificationFeature::NotificationToggleHandler";
        explicit NotificationToggleHandler(NotificationFeature& feature) : m_feature(feature) {}
        void Init(const OptionDefine& option, UIOptionToggle* toggle) override;
        bool IsToggleType() const override { return true; }
        int32_t GetOptionState() const override;
        bool OnUIValueChanged(int32_t value) override;

    private:
        NotificationFeature& m_feature;
    };

    static constexpr int MIN_PUSH_HOUR = 8;
    static constexpr int MAX_PUSH_HOUR = 21;
    static constexpr const char* NOTIFICATIONS_OPTION = "notifications";

    using GameFeature::GameFeature;
    ~NotificationFeature() override;

    bool LoadSettings() override;
    void Init() override;

    void RegisterNotification(int id, int priority, Provider provider);
    bool HasNotificationId(int id) const;
    void SetNotificationState(NotificationState state);
    void SetNotificationsEnabledFromPrompt(NotificationState state) { SetNotificationState(state); }
    void SetNotificationsEnabledFromToggle(bool enable);
    void ShowNotificationsHowTo();
    NotificationState State() const;
    bool AreNotificationsActive() const { return State() == NotificationState::ACCEPTED; }
    bool HaveNotificationsBeenRequested() const { return State() != NotificationState::UNREQUESTED; }
    const NotificationSettings& Settings() const { return *m_settings; }

    /// The wait that moves a reminder due at `now + wait` into the day hours: late ones to 08:00 the next
    /// morning, early ones to 08:00 the same morning.
    static Engine::TimeSpan MoveIntoDayHours(Engine::DateTime nowLocal, Engine::TimeSpan wait);

    virtual bool SupportsNotifications() const { return false; }
    virtual bool NotificationPermissionsGranted() const { return true; }

protected:
    virtual void NotificationClearPending() {}
    virtual void NotificationClearCurrent() {}
    virtual void RegisterNotificationsWithOS() {}
    virtual void PlatformSetNotification(int id, const std::string& body, const std::string& action,
                                         const std::string& sound, const std::string& icon, int badgeCount,
                                         Engine::TimeSpan timeTillFire) = 0;
    /// The device's local clock.
    Engine::DateTime NowLocal() const;

private:
    void OnLeavingApp(const std::string&, const void*, const GameFeatureArgs&);
    void OnReturningToApp(const std::string&, const void*, const GameFeatureArgs&) { NotificationClearPending(); }
    std::unique_ptr<GameFeatureArgs> ProvideReady() { return std::make_unique<NullEventArgs>(); }
    void SetupLocalNotifications();
    Tarn::PlayerOptions* Options() const;

    const NotificationSettings* m_settings = nullptr;
    std::vector<NotificationRegistration> m_registrations;
    bool m_listening = false;
};

} // namespace Tarn
