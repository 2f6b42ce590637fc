/*
 * Binds text names to component classes and their handlers, so that templates and authored events
 * can refer to both. The strings are therefore part of the data: a class or method may be renamed
 * in code as long as its string stays, while changing a string breaks the templates that use it. A
 * new component needs an entry here before a template can name it.
 */
#include "framework/ui/UIComponents.h"

#include "framework/ui/UiOptions.h"
#include "framework/ui/UiScreen.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIActiveTransition.h"
#include "framework/ui/UIAutoBackButton.h"
#include "framework/ui/UIButton.h"
#include "framework/ui/UIColorTransition.h"
#include "framework/ui/UIDialogGeneric.h"
#include "framework/ui/UIDialogNotifications.h"
#include "framework/ui/UIFadeTransition.h"
#include "framework/ui/UILocalise.h"
#include "framework/ui/UIMoveTransition.h"
#include "framework/ui/UIOptionSlider.h"
#include "framework/ui/UIOptionToggle.h"
#include "framework/ui/UIScaleTransition.h"
#include "framework/ui/UISpin.h"
#include "framework/ui/UIStateActions.h"
#include "framework/ui/UIStateSounds.h"
#include "framework/ui/UITallyText.h"
#include "framework/ui/UITimerText.h"
#include "framework/ui/UIWaitingBlocker.h"

namespace Tarn {

void UIComponents::Register(Engine::ComponentRegistry& c) {
    c.Add<TarnUI>("TarnUI");
    c.Add<UIElement>("UIElement");
    c.Add<UiScreen>("UiScreen");
    c.Add<UiOptions>("UiOptions")
        .Method("OnTapPrivacy", &UiOptions::OnTapPrivacy)
        .Method("OnTapSupport", &UiOptions::OnTapSupport)
        .Method("OnTapLanguage", &UiOptions::OnTapLanguage)
        .Method("OnTapCredits", &UiOptions::OnTapCredits)
        .Method("OnTapCloudSave", &UiOptions::OnTapCloudSave);
    // Exposed so that an authored click can raise the waiting blocker without any code of its own.
    c.Add<UIButton>("UIButton").Method("ShowWait", &UIButton::ShowWait);
    c.Add<UIAutoBackButton>("UIAutoBackButton");
    c.Add<UIOptionToggle>("UIOptionToggle");
    c.Add<UIOptionSlider>("UIOptionSlider");
    // Dismiss closes the dialog without calling the request's callback, so it suits a close button
    // that gives no answer.
    c.Add<UIDialogBase>("UIDialogBase").Method("Dismiss", &UIDialogBase::Dismiss);
    c.Add<UIDialogGeneric>("UIDialogGeneric");
    c.Add<UIDialogNotifications>("UIDialogNotifications");
    c.Add<UIWaitingBlocker>("UIWaitingBlocker").Method("OnClickButton", &UIWaitingBlocker::OnClickButton);
    c.Add<UITimerText>("UITimerText");
    c.Add<UILocalise>("UILocalise");
    // This name carries a "Tarn." prefix, unlike the others, and templates have to spell it the
    // same way.
    c.Add<UITallyText>("Tarn.UITallyText");
    c.Add<UIFadeTransition>("UIFadeTransition");
    c.Add<UIMoveTransition>("UIMoveTransition");
    c.Add<UIScaleTransition>("UIScaleTransition");
    c.Add<UISpin>("UISpin");
    // Only the two concrete tints are registered; their base cannot be instantiated, because
    // FindGraphic is pure virtual.
    c.Add<UIImageColorTransition>("UIImageColorTransition");
    c.Add<UITextColorTransition>("UITextColorTransition");
    c.Add<UIActiveTransition>("UIActiveTransition");
    c.Add<UIStateActions>("UIStateActions");
    c.Add<UIStateSounds>("UIStateSounds");
}

} // namespace Tarn
