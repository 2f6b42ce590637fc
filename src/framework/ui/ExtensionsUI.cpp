/*
 * Decides whether a text follows the language by switching its UILocalise on or off, and measures
 * UI trees by merging rectangles on the way down. The text functions ignore a null object; the
 * measuring ones change nothing in the tree.
 */
#include "framework/ui/ExtensionsUI.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "framework/core/Logging.h"
#include "framework/ui/UILocalise.h"
#include "framework/ui/UITextAccess.h"

#include <algorithm>

namespace Tarn::ExtensionsUI {

void SetLocalisionTerm(Engine::Object* text, std::string_view localisationTerm) {
    if (!text) return;
    if (auto* localise = text->GetComponent<UILocalise>()) {
        // SetTextNonLocalised may have switched it off; without this the text would not follow the
        // language again.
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
        // LocaliseNow may have replaced the value, so it is written again once the component is
        // off.
        UITextAccess::SetText(text, value);
    }
}

Engine::Rect Combine(const Engine::Rect& rect, const Engine::Rect& other) {
    return {std::min(rect.x, other.x), std::min(rect.y, other.y), std::max(rect.width, other.width),
            std::max(rect.height, other.height)};
}

namespace {

void CombineBelow(const Engine::Object& object, Engine::Rect& bounds) {
    for (const Engine::Object* child : object.Children()) {
        if (const Engine::RectTransform* rect = Engine::RectTransform::Of(*child))
            bounds = Combine(bounds, rect->GetRect());
        // Descends even when the child has no rectangle of its own, so rectangles further down
        // still count.
        CombineBelow(*child, bounds);
    }
}

} // namespace

Engine::Rect GetBoundsOfChildrenUI(const Engine::Object& object) {
    const Engine::RectTransform* own = Engine::RectTransform::Of(object);
    const Engine::Vec3 at = object.Position();
    // Without a rectangle, the object's position still takes part in the minima as a start of zero
    // size.
    Engine::Rect bounds = own ? own->GetRect() : Engine::Rect(at.x, at.y, 0.f, 0.f);
    CombineBelow(object, bounds);
    return bounds;
}

} // namespace Tarn::ExtensionsUI
