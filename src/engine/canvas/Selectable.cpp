/*
 * Tracks hover and press and derives one selection state from them and from whether use is
 * allowed. The state is computed on demand, not stored, so each setter or pointer handler reads it
 * first, changes its flag and lets Notify compare. The event is therefore raised only when the
 * outcome differs.
 */
#include "engine/canvas/Selectable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Object.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::AllowsInteraction(GetObject());
}

SelectionState Selectable::State() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // A press counts only while hovered, so sliding off a held widget leaves Pressed and sliding
    // back restores it.
    if (IsPressed()) return SelectionState::Pressed;
    if (m_hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Notify(SelectionState before) {
    SelectionState now = State();
    if (now != before) m_stateChanged.Invoke(now);
}

void Selectable::SetInteractable(bool interactable) {
    SelectionState before = State();
    m_interactable = interactable;
    Notify(before);
}

void Selectable::OnPointerDown(PointerEventData&) {
    SelectionState before = State();
    m_pressed = true;
    Notify(before);
}

void Selectable::OnPointerUp(PointerEventData&) {
    SelectionState before = State();
    m_pressed = false;
    Notify(before);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    SelectionState before = State();
    m_hovered = true;
    Notify(before);
}

void Selectable::OnPointerExit(PointerEventData&) {
    SelectionState before = State();
    m_hovered = false;
    Notify(before);
}

// Clears the flags without Notify, so no event is raised.
void Selectable::OnDisable() {
    m_pressed = false;
    m_hovered = false;
}

} // namespace Engine
