#pragma once
/// Settings of the local notifications ("notificationSettings"): the icon and sound of a reminder, the
/// texts of the permission prompt and the phone's notification channel.

#include "framework/core/SettingsAsset.h"

#include <string>

namespace Tarn {

class NotificationSettings : public SettingsAsset {
public:
    static constexpr const char* RESOURCE_PATH = "notificationSettings";

    struct Android : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("channelId", channelId);
            v.Field("channelName", channelName);
            v.Field("channelDescription", channelDescription);
        }
        std::string channelId = "1";
        std::string channelName = "general";
        std::string channelDescription = "general";
    };

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("icon", icon);
        v.Field("defaultSound", defaultSound);
        v.Field("dialogTitle", dialogTitle);
        v.Field("dialogBody", dialogBody);
        v.Field("android", android);
    }

    const Android& AndroidSettings() const { return android; }

    std::string icon = "notify_icon";
    std::string defaultSound = "notification_sound";
    std::string dialogTitle = "GAME/NOTIFICATIONS_PROMPT_TITLE";
    std::string dialogBody = "GAME/NOTIFICATIONS_PROMPT_BODY";
    Android android;
};

} // namespace Tarn
