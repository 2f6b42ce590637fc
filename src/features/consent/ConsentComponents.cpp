/*
 * Registers the privacy dialogs and their callable methods by name. The strings are what templates
 * refer to, so renaming one here breaks the templates that use it, even though the code still
 * compiles.
 */
#include "features/consent/ConsentComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "features/consent/UIDialogAgeGate.h"
#include "features/consent/UIDialogConsent.h"

namespace Tarn::ConsentComponents {

void Register(Engine::ComponentRegistry& c) {
    c.Add<UIDialogAgeGate>("UIDialogAgeGate")
        .Method("SubtractAge", &UIDialogAgeGate::SubtractAge)
        .Method("AddAge", &UIDialogAgeGate::AddAge)
        .Method("OnAgeSliderMove", &UIDialogAgeGate::OnAgeSliderMove)
        .Method("Dismiss", &UIDialogBase::Dismiss);
    c.Add<UIDialogConsent>("UIDialogConsent").Method("Dismiss", &UIDialogBase::Dismiss);
}

} // namespace Tarn::ConsentComponents
