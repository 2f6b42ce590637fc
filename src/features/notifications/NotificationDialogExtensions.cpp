/*
 * Fills a dialog setup with the texts from the notification settings and queues it. The answer
 * arrives later through a callback, which passes it to the feature and then saves the game.
 */
#include "features/notifications/NotificationDialogExtensions.h"

#include "features/notifications/NotificationFeature.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/ui/UIDialogNotifications.h"

namespace Tarn {

void NotificationDialogExtensions::ShowNotificationsDialog(UIDialogManager& dialogs) {
    NotificationFeature* feature = GameTarn::GetRequiredFeature<NotificationFeature>();
    if (!feature) return;
    auto setup = std::make_shared<UIDialogNotifications::Setup>();
    setup->title = feature->Settings().dialogTitle;
    setup->body = feature->Settings().dialogBody;
    // Captures nothing and looks both objects up when the answer comes, so no pointer is held
    // meanwhile. Every result but YES counts as a decline.
    setup->action = [](DialogResult result) {
        if (NotificationFeature* f = GameTarn::GetFeature<NotificationFeature>())
            f->SetNotificationsEnabledFromPrompt(result == DialogResult::YES
                                                     ? NotificationState::ACCEPTED
                                                     : NotificationState::DECLINED_NEVER_REQUESTED);
        if (GameTarn* game = GameTarn::InstanceTarn()) game->SaveGame(true);
    };
    dialogs.QueueDialog(std::move(setup));
}

} // namespace Tarn
