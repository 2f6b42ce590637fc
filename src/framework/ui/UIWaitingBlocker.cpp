/*
 * Covers the screen while something runs, with an optional countdown. Show stores the time-out
 * settings and starts the timer, UpdateElement takes the frame time off it, and TimeOut swaps the
 * waiting visuals for the message and buttons. Timing out does not hide the blocker: that takes a
 * call to Hide, which the button reaches through the UI root.
 */
#include "framework/ui/UIWaitingBlocker.h"

#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UITextAccess.h"

#include <cmath>
#include <string>

namespace Tarn {

using States = UIElementStateDefines;

void UIWaitingBlocker::Fields(Engine::FieldVisitor& v) {
    UIElement::Fields(v);
    Engine::LinkRef(v, "m_buttons", m_buttons);
    Engine::LinkRef(v, "m_loadingIcon", m_loadingIcon);
    Engine::LinkRef(v, "m_bodyText", m_bodyText);
    Engine::LinkRef(v, "m_loadingText", m_loadingText);
}

// Replacing the settings drops those of an earlier wait, so showing without a time-out also stops
// the old countdown.
void UIWaitingBlocker::Show(UIElementEventCallback onComplete, std::optional<TimeoutConfig> timeout) {
    m_timeOutConfig = std::move(timeout);
    m_hasTimedOut = false;
    if (m_timeOutConfig) m_timeOutTimer = m_timeOutConfig->timeout;
    SetState(States::SHOWN(), std::move(onComplete));
    if (!m_loadingText) return;
    m_loadingText->SetActive(m_timeOutConfig.has_value());
    if (m_timeOutConfig) ShowSecondsLeft();
}

// The fraction is cut off, not rounded: 9.98 seconds left reads "9", and the last second reads
// "0".
void UIWaitingBlocker::ShowSecondsLeft() {
    UITextAccess::SetText(m_loadingText.Get(), std::to_string(static_cast<int>(std::trunc(m_timeOutTimer))));
}

void UIWaitingBlocker::UpdateElement(float dt) {
    UIElement::UpdateElement(dt);
    if (!m_timeOutConfig || m_hasTimedOut || !m_loadingText) return;
    // The wait is measured in game time, unlike the blocker's own animation.
    m_timeOutTimer -= GetScene().Time().DeltaTime();
    if (m_timeOutTimer > 0.f) {
        ShowSecondsLeft();
        return;
    }
    // Clamped so that TimeLeft does not report a negative rest after a long frame.
    m_timeOutTimer = 0.f;
    ShowSecondsLeft();
    TimeOut();
}

// Reads m_timeOutConfig unchecked, so call it only while a time-out is set, as UpdateElement makes
// sure.
void UIWaitingBlocker::TimeOut() {
    m_hasTimedOut = true;
    if (m_buttons) m_buttons->SetActive(true);
    if (m_loadingIcon) m_loadingIcon->SetActive(false);
    if (m_loadingText) m_loadingText->SetActive(false);
    if (m_bodyText) ExtensionsUI::SetTextNonLocalised(m_bodyText.Get(), m_timeOutConfig->message);
}

void UIWaitingBlocker::Hide(UIElementEventCallback onComplete) {
    SetState(States::HIDDEN(), std::move(onComplete));
    if (m_timeOutConfig && m_timeOutConfig->onDismiss) m_timeOutConfig->onDismiss();
}

void UIWaitingBlocker::OnClickButton() {
    if (TarnUI* ui = UI()) ui->HideWaitingBlocker();
}

} // namespace Tarn
