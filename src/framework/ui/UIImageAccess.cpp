/*
 * Reads and writes an object's colour through its Graphic component, tolerating a null object or a
 * missing component: writing then does nothing, and reading gives white.
 */
#include "framework/ui/UIImageAccess.h"

#include "engine/canvas/Graphic.h"
#include "engine/scene/Object.h"

namespace Tarn::UIImageAccess {

void SetColor(Engine::Object* imageObject, Engine::Color color) {
    if (!imageObject) return;
    if (auto* graphic = imageObject->GetComponent<Engine::Graphic>()) graphic->SetColor(color);
}

Engine::Color GetColor(const Engine::Object* imageObject) {
    auto* graphic = imageObject ? imageObject->GetComponent<Engine::Graphic>() : nullptr;
    return graphic ? graphic->GetColor() : Engine::Colors::WHITE;
}

} // namespace Tarn::UIImageAccess
