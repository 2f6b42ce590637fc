/*
 * Keeps an on/off state in step with a graphic, a group and listeners. Clicks and both public
 * setters end in Set, which settles the new value with the group before showing it and firing the
 * event. The group calls back into Set on its other toggles, so one change can nest others.
 */
#include "engine/canvas/Toggle.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/ToggleGroup.h"
#include "engine/scene/Links.h"

namespace Engine {

void Toggle::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("m_isOn", m_isOn);
    LinkRef(v, "m_group", m_group);
    LinkRef(v, "m_graphic", m_graphic);
}

void Toggle::OnCreate() {
    ShowState();
}

void Toggle::OnEnable() {
    if (ToggleGroup* group = m_group.Get()) {
        group->Register(*this);
        if (m_isOn) group->NotifyToggleOn(*this, false);
    }
    ShowState();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* group = m_group.Get()) group->Unregister(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.Get()) old->Unregister(*this);
    m_group = group;
    if (group && IsActiveAndEnabled()) {
        group->Register(*this);
        if (m_isOn) group->NotifyToggleOn(*this, true);
    }
}

Graphic* Toggle::CheckGraphic() const {
    return m_graphic.Get();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    m_graphic = graphic;
    ShowState();
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_isOn) return;
    // Written before the group is asked, since AnyTogglesOn reads it: when this toggle turns on,
    // the others can go off without being forced back on.
    m_isOn = on;
    ToggleGroup* group = m_group.Get();
    if (group && IsActiveAndEnabled()) {
        if (m_isOn || (!group->AnyTogglesOn() && !group->AllowsSwitchOff())) {
            m_isOn = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowState();
    // A refused switch-off has put m_isOn back to true, so it differs from `on` and no event goes
    // out.
    if (notify && m_isOn == on) m_valueChanged.Invoke(m_isOn);
}

void Toggle::ShowState() {
    if (Graphic* g = m_graphic.Get()) g->SetEnabled(m_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!m_isOn);
}

} // namespace Engine
