/*
 * Pointer events and the enabled and interactive flags are turned into SetState calls, with
 * follow-up steps passed as callbacks for when a state has played. A press remembers the current
 * state, and its release returns there by way of RELEASED. The flags change before the state does,
 * so input is refused or accepted at once, whatever the animation is doing.
 */
#include "framework/ui/UIButtonBase.h"

#include "engine/scene/Object.h"
#include "framework/core/Logging.h"
#include "framework/ui/Sound.h"

namespace Tarn {

using States = UIElementStateDefines;

void UIButtonBase::Fields(Engine::FieldVisitor& v) {
    UIElement::Fields(v);
    v.Field("m_updatePressedState", m_updatePressedState);
    v.Field("m_onClickSound", m_onClickSound);
}

void UIButtonBase::InitElement() {
    UIElement::InitElement();
    // A repeated call keeps the flags as Disable or SetInteractive left them.
    if (m_initialized) return;
    m_enabled = true;
    m_interactive = true;
    m_initialized = true;
}

void UIButtonBase::SetTreeState(const UIElementState& state, UIElement& sourceElement) {
    if (&sourceElement != this) return;
    UIElement::SetTreeState(state, sourceElement);
}

void UIButtonBase::OnPointerDown(Engine::PointerEventData&) {
    if (!m_interactive || !m_updatePressedState) return;
    if (!m_currentState)
        Logging::LogError("UIButtonBase [" + GetObject().Name() +
                          "]: m_currentState was null when OnPointerDown was called and that shouldn't be a valid "
                          "state");
    m_stateBeforePress = m_currentState;
    m_pressTaken = true;
    SetState(States::PRESSED());
}

void UIButtonBase::OnPointerUp(Engine::PointerEventData&) {
    if (!m_interactive || !m_updatePressedState || !m_pressTaken) return;
    // Cleared here so that a second release without a new press does nothing.
    m_pressTaken = false;
    if (!m_stateBeforePress) {
        Logging::LogError("UIButtonBase [" + GetObject().Name() +
                          "]: m_stateBeforePress is null, setting to m_initialState of " + m_initialState.Name() +
                          " as a fallback. This probably shouldn't be possible and it likely caused by another "
                          "error, it means that m_currentState was null when OnPointerDown was called and that "
                          "shouldn't be a valid state");
        m_stateBeforePress = m_initialState;
    }
    // Copied for the callback, because a later press may overwrite the member before RELEASED has
    // played. Pressed from ENABLED, the button goes PRESSED, RELEASED, ENABLED.
    UIElementState back = m_stateBeforePress;
    SetState(States::RELEASED(), [back](UIElement& self) { self.SetState(back); });
}

void UIButtonBase::OnPointerClick(Engine::PointerEventData&) {
    if (m_interactive) Sound::Play(&m_onClickSound);
}

void UIButtonBase::Disable() {
    m_enabled = false;
    m_interactive = false;
    SetState(States::DISABLED());
}

void UIButtonBase::Enable() {
    m_enabled = true;
    m_interactive = true;
    SetState(States::ENABLED());
}

void UIButtonBase::SetInteractive(bool interactive) {
    m_interactive = interactive;
    if (interactive) {
        SetState(m_enabled ? States::ENABLED() : States::DISABLED());
    } else if (m_currentState != States::DISABLED()) {
        SetState(States::NON_INTERACTIVE());
    }
}

void UIButtonBase::Hide() {
    if (m_currentState == States::HIDDEN()) return;
    // Turns pointer input off before the hide starts; the NON_INTERACTIVE state this may set is
    // replaced by HIDDEN on the next line.
    SetInteractive(false);
    SetState(States::HIDDEN(), [](UIElement& self) { self.GetObject().SetActive(false); });
}

void UIButtonBase::Show() {
    GetObject().SetActive(true);
    // SetInteractive picks the final state from m_enabled, so a button disabled earlier ends in
    // DISABLED.
    SetState(States::ENABLED(), [](UIElement& self) { static_cast<UIButtonBase&>(self).SetInteractive(true); });
}

} // namespace Tarn
