/*
 * Connects a language's label and code to the standard button on the same object, and passes a
 * click on to the function given to Init.
 */
#include "game/ui/common/UIButtonLanguage.h"

#include "engine/canvas/UIImage.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "framework/ui/ExtensionsUI.h"
#include "game/ui/common/UIButtonMowing.h"

namespace Game {

void UIButtonLanguage::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_language", m_language);
}

void UIButtonLanguage::Init(std::string languageCode, const std::string& text, ChooseLanguage choose) {
    m_parent = std::move(choose);
    m_code = std::move(languageCode);
    // A language's name is written in that language, whatever the current one.
    Tarn::ExtensionsUI::SetTextNonLocalised(m_language.Get(), text);
    // Lets Init run again on a reused entry; a second subscription would report one tap twice.
    if (m_button) m_button->OnClicked().Unsubscribe(*this);
    m_button = GetObject().GetComponent<UIButtonMowing>();
    if (m_button) m_button->OnClicked().Subscribe(*this, [this] { OnClick(); });
}

void UIButtonLanguage::OnClick() {
    if (m_parent) m_parent(m_code);
}

void UIButtonLanguage::SetSelected(bool selected) {
    // Before Init there is no button to ask, so the object's own image is used.
    Engine::UIImage* image = m_button ? m_button->Image() : GetObject().GetComponent<Engine::UIImage>();
    if (!image) return;
    // Ignoring raycasts is what stops the chosen language being tapped again.
    image->SetRaycastTarget(!selected);
    image->SetColor(selected ? HIGHLIGHTED_COLOR : ORIGINAL_COLOR);
}

} // namespace Game
