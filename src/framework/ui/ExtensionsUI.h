#pragma once
/// Putting words into texts on screen: by term, so that the text follows the language from then on,
/// or as they are, so that a later language change leaves them alone.

#include "engine/render/Rect.h"

#include <string_view>

namespace Engine {
class Object;
}

namespace Tarn::ExtensionsUI {

/// Hands the term to the text's UILocalise, which shows it now and on every language change. A text
/// without one logs an error and shows the term itself.
void SetLocalisionTerm(Engine::Object* text, std::string_view localisationTerm);
/// Shows `value`. With `updateLocalize`, the text's UILocalise (if any) is first let localise once and
/// then switched off, so the value stays through language changes; without, an enabled UILocalise
/// may replace the value at the next change.
void SetTextNonLocalised(Engine::Object* text, std::string_view value, bool updateLocalize = true);

/// The lower of the two x and of the two y minima, with the larger of the two widths and of the two heights.
Engine::Rect Combine(const Engine::Rect& rect, const Engine::Rect& other);
/// The object's rectangle combined with those of everything below it, depth first, each in its own space;
/// a tree without any rectangle gives the object's position with no size.
Engine::Rect GetBoundsOfChildrenUI(const Engine::Object& object);

} // namespace Tarn::ExtensionsUI
