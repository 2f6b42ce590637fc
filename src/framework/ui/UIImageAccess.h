#pragma once
/// Reading and writing the colour of an interface object's picture, whichever graphic it carries.

#include "engine/base/Color.h"

namespace Engine {
class Object;
}

namespace Tarn::UIImageAccess {

/// Nothing when the object has no graphic.
void SetColor(Engine::Object* imageObject, Engine::Color color);
/// White without a graphic.
Engine::Color GetColor(const Engine::Object* imageObject);

} // namespace Tarn::UIImageAccess
