/*
 * Carries feature dialogs over to the game's UI by translating their flags, buttons and answers.
 * The UI root is fetched anew on each call that needs it, so the object holds no state and one
 * instance can serve every caller. Answers come back through Adapt, which wraps the caller's
 * callback and converts the result with ToAnswer. FindFeatureDialogs is the way in, and prefers a
 * published implementation to this one.
 */
#include "features/common/UIFeatureDialogs.h"

#include "engine/time/DateTime.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameTarn.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIDialogManager.h"

namespace Tarn {

namespace {
DialogAnswer ToAnswer(DialogResult result) {
    switch (result) {
    case DialogResult::YES:
        return DialogAnswer::YES;
    case DialogResult::NO:
        return DialogAnswer::NO;
    case DialogResult::OTHER:
        return DialogAnswer::OTHER;
    }
    // Reached only by a value outside the enumerators, which counts as a refusal.
    return DialogAnswer::NO;
}

// The returned action owns the callback, so it can outlive the call that queued the dialog. An
// empty callback is allowed, and the answer is then dropped.
UIDialogManager::ResultAction Adapt(std::function<void(DialogAnswer)> onResult) {
    return [onResult = std::move(onResult)](DialogResult result) {
        if (onResult) onResult(ToAnswer(result));
    };
}
} // namespace

bool UIFeatureDialogs::IsAvailable() {
    return GameTarn::TarnUI() != nullptr;
}

void UIFeatureDialogs::ShowGeneric(GenericDialog dialog) {
    TarnUI* ui = GameTarn::TarnUI();
    // Without a UI root the request is dropped and onResult does not run, so availability has to
    // be checked beforehand.
    if (!ui) return;
    // Each part is localised on its own: a dialog with a ready-made message clears localiseMessage
    // and passes TITLE | BUTTONS.
    int32_t flags = (dialog.localiseTitle ? UIDialogManager::TITLE : 0) |
                    (dialog.localiseMessage ? UIDialogManager::MESSAGE : 0) |
                    (dialog.localiseButtons ? UIDialogManager::BUTTONS : 0);
    ui->DialogManager().ShowDialogGeneric(std::move(dialog.title), std::move(dialog.message),
                                          Adapt(std::move(dialog.onResult)), std::move(dialog.yes),
                                          std::move(dialog.no), std::move(dialog.other), flags);
}

void UIFeatureDialogs::ShowCustom(const std::string& templateName, const std::string& title,
                                  std::function<void(DialogAnswer)> onResult) {
    if (TarnUI* ui = GameTarn::TarnUI()) ui->DialogManager().ShowCustomDialog(templateName, title, Adapt(onResult));
}

void UIFeatureDialogs::ShowWaiting(bool show) {
    TarnUI* ui = GameTarn::TarnUI();
    if (!ui) return;
    if (show)
        ui->ShowWaitingBlocker();
    else
        ui->HideWaitingBlocker();
}

std::string UIFeatureDialogs::LongDate(int64_t epochMs) {
    return Engine::DateTime::FromUnixMilliseconds(epochMs).ToLongDateString();
}

std::string UIFeatureDialogs::Localise(const std::string& key) {
    return Localisation::Localise(key);
}

FeatureDialogs* FindFeatureDialogs(const FeatureManager& features) {
    FeatureDialogs* published = nullptr;
    // A property that holds null does not end the search; the game's own UI is tried next.
    if (features.GetSharedProperty<FeatureDialogs*>(FeatureDialogs::SHARED_PROPERTY, published) && published)
        return published;
    // Being static, the instance outlives the callers' pointers to it, such as those captured in
    // dialog callbacks.
    static UIFeatureDialogs s_ui;
    return UIFeatureDialogs::IsAvailable() ? &s_ui : nullptr;
}

} // namespace Tarn
