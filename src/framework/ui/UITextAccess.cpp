#include "framework/ui/UITextAccess.h"

#include "engine/scene/Object.h"

namespace Tarn::UITextAccess {

void SetText(Engine::Object* textObject, std::string_view text) {
    (void)textObject;
    (void)text;
}

std::string GetText(const Engine::Object* textObject) {
    (void)textObject;
    return {};
}

} // namespace Tarn::UITextAccess
