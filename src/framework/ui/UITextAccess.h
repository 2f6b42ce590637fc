#pragma once
/// Reading and writing the text shown by an interface object, whichever text component it carries.

#include <string>
#include <string_view>

namespace Engine {
class Object;
}

namespace Tarn::UITextAccess {

/// Shows `text` on the object's text component; nothing when the object has none.
void SetText(Engine::Object* textObject, std::string_view text);
/// What the object's text component shows; empty without one.
std::string GetText(const Engine::Object* textObject);

} // namespace Tarn::UITextAccess
