#pragma once
/// The notifications prompt: asks whether the game may send reminders, keeps the answer and saves.

namespace Tarn {

class UIDialogManager;

class NotificationDialogExtensions {
public:
    static void ShowNotificationsDialog(UIDialogManager& dialogs);
};

} // namespace Tarn
