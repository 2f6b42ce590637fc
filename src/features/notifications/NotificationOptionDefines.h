#pragma once
/// The options screen's notifications toggle: the player option "notifications" (0 to 1), read and
/// written by the notification feature's own handler.

#include "features/notifications/NotificationFeature.h"
#include "framework/core/OptionDefine.h"

namespace Tarn {

struct NotificationOptionDefines {
    static OptionDefine NOTIFICATIONS() {
        return OptionDefine::Create(NotificationFeature::NOTIFICATIONS_OPTION,
                                    NotificationFeature::NotificationToggleHandler::CLASS_NAME, 0, 1,
                                    [](const std::string&) { return true; });
    }
};

} // namespace Tarn
