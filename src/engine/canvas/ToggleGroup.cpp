/*
 * Holds the list of registered toggles and switches the others off when one turns on. Toggles add
 * and remove themselves, and Toggle::Set asks AnyTogglesOn whether it may go off. Switching off
 * goes back through the toggles' own setters, so their graphics and events follow.
 */
#include "engine/canvas/ToggleGroup.h"

#include "engine/canvas/Toggle.h"

#include <algorithm>

namespace Engine {

void ToggleGroup::Register(Toggle& toggle) {
    Ref<Toggle> ref(toggle);
    if (std::find(m_toggles.begin(), m_toggles.end(), ref) == m_toggles.end()) m_toggles.push_back(ref);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    Ref<Toggle> ref(toggle);
    std::erase_if(m_toggles, [&](const Ref<Toggle>& t) { return !t || t == ref; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& t : m_toggles)
        if (Toggle* toggle = t.Get(); toggle && toggle->IsOn()) on.push_back(toggle);
    return on;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Iterates over a copy because a toggle's listeners may register or unregister toggles, which
    // would invalidate iterators into m_toggles.
    std::vector<Ref<Toggle>> toggles = m_toggles;
    for (const Ref<Toggle>& t : toggles)
        if (Toggle* other = t.Get(); other && other != &toggle) {
            if (notify)
                other->SetIsOn(false);
            else
                other->SetIsOnWithoutNotify(false);
        }
}

void ToggleGroup::SetAllTogglesOff() {
    bool allow = m_allowSwitchOff;
    // While this is set, Toggle::Set lets the last toggle go off instead of forcing it back on.
    m_allowSwitchOff = true;
    std::vector<Ref<Toggle>> toggles = m_toggles;
    for (const Ref<Toggle>& t : toggles)
        if (Toggle* toggle = t.Get()) toggle->SetIsOn(false);
    m_allowSwitchOff = allow;
}

} // namespace Engine
