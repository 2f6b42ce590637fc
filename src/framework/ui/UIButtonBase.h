#pragma once
/// A pressable element. It keeps two flags, enabled and interactive, and turns them and the pointer
/// into the standard states (PRESSED, RELEASED, ENABLED, DISABLED, NON_INTERACTIVE, HIDDEN) for its
/// authored transitions to animate. A button takes a state only from a SetState on itself: a state
/// pushed from an ancestor (a panel showing or hiding) leaves the button and everything below it
/// as they are. After a release the button goes back to the state it had before the press.

#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/PointerHandler.h"
#include "framework/ui/PlaySoundConfig.h"
#include "framework/ui/UIElement.h"

namespace Tarn {

class UIButtonBase : public UIElement, public Engine::PointerHandler {
public:
    uint32_t HandledPointerEvents() const override {
        return Engine::POINTER_DOWN | Engine::POINTER_UP | Engine::POINTER_CLICK;
    }
    void OnPointerClick(Engine::PointerEventData& event) override;
    void OnPointerDown(Engine::PointerEventData& event) override;
    void OnPointerUp(Engine::PointerEventData& event) override;
    virtual void Disable();
    virtual void Enable();

    void SetTreeState(const UIElementState& state, UIElement& sourceElement) override;

    bool IsDisabled() const { return !m_enabled; }
    bool IsButtonEnabled() const { return m_enabled; }
    bool Interactable() const { return m_interactive; }
    bool IsInit() const { return m_initialized; }
    void SetUpdatePressedState(bool update) { m_updatePressedState = update; }
    bool UpdatesPressedState() const { return m_updatePressedState; }
    /// Interactive: ENABLED (or DISABLED when disabled). Not: NON_INTERACTIVE, unless DISABLED.
    void SetInteractive(bool interactive);
    void SetEnabled(bool enabled) { enabled ? Enable() : Disable(); }
    /// Activates the object, shows it ENABLED and makes it interactive once the show has played.
    void Show();
    /// Non-interactive at once, HIDDEN, and the object deactivated once the hide has played.
    void Hide();

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void InitElement() override;

    bool m_enabled = false;
    bool m_interactive = false;
    bool m_initialized = false;
    bool m_updatePressedState = true;
    UIElementState m_stateBeforePress;
    /// Whether the press that a release ends reached this button: a finger that went down while the button was
    /// not yet taking presses (still showing) lifts without effect.
    bool m_pressTaken = false;
    PlaySoundConfigAdvanced m_onClickSound;
};

} // namespace Tarn
