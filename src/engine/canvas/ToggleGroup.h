#pragma once
/// Makes its toggles a choice of one: turning one on turns the rest off (each telling of its change).

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool AllowsSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    /// Turns every toggle off, telling of each change.
    void SetAllTogglesOff();

    void Fields(FieldVisitor& v) override { v.Field("m_allowSwitchOff", m_allowSwitchOff); }

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool notify);

    bool m_allowSwitchOff = false;
    std::vector<Ref<Toggle>> m_toggles;
};

} // namespace Engine
