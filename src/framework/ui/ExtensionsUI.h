#pragma once
/// Putting words into texts on screen: by term, so that the text follows the language from then on,
/// or as they are, so that a later language change leaves them alone.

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

} // namespace Tarn::ExtensionsUI
