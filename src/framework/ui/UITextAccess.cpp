/*
 * Both functions look the UIText component up afresh on each call and keep nothing; given a null
 * object, writing is skipped and reading gives an empty string.
 */
#include "framework/ui/UITextAccess.h"

#include "engine/canvas/UIText.h"
#include "engine/scene/Object.h"

namespace Tarn::UITextAccess {

void SetText(Engine::Object* textObject, std::string_view text) {
    if (!textObject) return;
    if (auto* ui = textObject->GetComponent<Engine::UIText>()) ui->SetText(std::string(text));
}

std::string GetText(const Engine::Object* textObject) {
    if (!textObject) return {};
    auto* ui = textObject->GetComponent<Engine::UIText>();
    return ui ? ui->Text() : std::string();
}

} // namespace Tarn::UITextAccess
