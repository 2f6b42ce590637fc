#include "framework/ui/ExtensionsUI.h"

#include "engine/scene/Object.h"
#include "framework/core/Logging.h"
#include "framework/ui/UILocalise.h"
#include "framework/ui/UITextAccess.h"

namespace Tarn::ExtensionsUI {

void SetLocalisionTerm(Engine::Object* text, std::string_view localisationTerm) {
    if (!text) return;
    if (auto* localise = text->GetComponent<UILocalise>()) {
        localise->SetEnabled(true);
        localise->SetTerm(std::string(localisationTerm));
        return;
    }
    Logging::LogError("SetLocalisionTerm: Text " + text->Name() + " missing Localize Component");
    UITextAccess::SetText(text, localisationTerm);
}

void SetTextNonLocalised(Engine::Object* text, std::string_view value, bool updateLocalize) {
    if (!text) return;
    UITextAccess::SetText(text, value);
    if (!updateLocalize) return;
    if (auto* localise = text->GetComponent<UILocalise>()) {
        localise->LocaliseNow(true);
        localise->SetEnabled(false);
        UITextAccess::SetText(text, value);
    }
}

} // namespace Tarn::ExtensionsUI
