/*
 * Routes creation, enabling, the language event and SetTerm into LocaliseNow, which looks the term
 * up and writes the text.
 */
#include "framework/ui/UILocalise.h"

#include "engine/scene/Object.h"
#include "framework/ui/LanguageLibrary.h"
#include "framework/ui/LocalisationFacade.h"
#include "framework/ui/UITextAccess.h"

namespace Tarn {

void UILocalise::Fields(Engine::FieldVisitor& v) {
    v.Field("m_term", m_term);
}

void UILocalise::OnCreate() {
    if (IsEnabled()) LocaliseNow();
}

void UILocalise::OnEnable() {
    // Guards against a second subscription if enabling runs twice; OnDisable clears the flag so
    // the next enable subscribes again.
    if (!m_listening) {
        LanguageLibrary::Shared().OnLocalise().Subscribe(*this, [this] { LocaliseNow(); });
        m_listening = true;
    }
    LocaliseNow();
}

void UILocalise::OnDisable() {
    LanguageLibrary::Shared().OnLocalise().Unsubscribe(*this);
    m_listening = false;
}

void UILocalise::SetTerm(std::string term) {
    m_term = std::move(term);
    LocaliseNow(true);
}

void UILocalise::LocaliseNow(bool force) {
    if (!force && !IsEnabled()) return;
    // An empty term leaves the present text as it is.
    if (m_term.empty()) return;
    UITextAccess::SetText(&GetObject(), LocalisationFacadeBase::Localise(m_term));
}

} // namespace Tarn
