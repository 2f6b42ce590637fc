#pragma once
/// An on/off switch: a click flips it, its graphic (a check mark, a knob) shows only while it is on, and
/// ValueChanged tells of every change, whether a click or code made it. SetIsOnWithoutNotify changes it
/// silently. In a group, turning one on turns the others off, and the last one on stays on unless the group
/// allows none.

#include "engine/canvas/Selectable.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
public:
    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Event<bool>& ValueChanged() { return m_valueChanged; }

    ToggleGroup* Group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* CheckGraphic() const;
    void SetCheckGraphic(Graphic* graphic);

    uint32_t HandledPointerEvents() const override { return Selectable::HandledPointerEvents() | POINTER_CLICK; }
    void OnPointerClick(PointerEventData&) override;

    void Fields(FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowState();

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_graphic;
    Event<bool> m_valueChanged;
};

} // namespace Engine
