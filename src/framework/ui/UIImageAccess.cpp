#include "framework/ui/UIImageAccess.h"

#include "engine/scene/Object.h"

namespace Tarn::UIImageAccess {

void SetColor(Engine::Object* imageObject, Engine::Color color) {
    (void)imageObject;
    (void)color;
}

Engine::Color GetColor(const Engine::Object* imageObject) {
    (void)imageObject;
    return Engine::Colors::WHITE;
}

} // namespace Tarn::UIImageAccess
