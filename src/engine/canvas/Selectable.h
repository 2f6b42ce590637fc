#pragma once
/// The base of widgets the player presses: it knows whether it may be used (its own flag and the canvas groups
/// above it), and whether the pointer is over it or pressing it. What a state looks like is for those who
/// build on it; StateChanged tells them when it changes.

#include "engine/canvas/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Engine {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component, public PointerHandler {
public:
    /// Its own flag and every canvas group above it.
    bool IsInteractable() const;
    bool InteractableSelf() const { return m_interactable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return m_pressed && m_hovered && IsInteractable(); }
    bool IsHovered() const { return m_hovered; }
    SelectionState State() const;
    Event<SelectionState>& StateChanged() { return m_stateChanged; }

    uint32_t HandledPointerEvents() const override { return POINTER_DOWN | POINTER_UP | POINTER_ENTER | POINTER_EXIT; }
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void OnPointerEnter(PointerEventData&) override;
    void OnPointerExit(PointerEventData&) override;

    void Fields(FieldVisitor& v) override { v.Field("m_interactable", m_interactable); }

protected:
    void OnDisable() override;

private:
    void Notify(SelectionState before);

    bool m_interactable = true;
    bool m_pressed = false;
    bool m_hovered = false;
    Event<SelectionState> m_stateChanged;
};

} // namespace Engine
