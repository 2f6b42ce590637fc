/*
 * Fills a dialog from its setup record: the base class goes first, then title and body are
 * written, with the localise flags tested separately for each.
 */
#include "framework/ui/UIDialogNotifications.h"

#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/Localisation.h"

namespace Tarn {

void UIDialogNotifications::Fields(Engine::FieldVisitor& v) {
    UIDialogBase::Fields(v);
    Engine::LinkRef(v, "m_body", m_body);
}

void UIDialogNotifications::SetUpDialog(UIDialogManager::UIDialogSetupBase& setup) {
    UIDialogBase::SetUpDialog(setup);
    // Needs a Setup of this class; the reference cast throws std::bad_cast for another kind. Flags
    // of 5 (TITLE and BUTTONS) localise the title and leave the body as given.
    auto& notification = dynamic_cast<Setup&>(setup);
    SetTitleText(notification.title, (notification.localiseFlags & UIDialogManager::TITLE) != 0);
    SetBodyText(notification.body, (notification.localiseFlags & UIDialogManager::MESSAGE) != 0);
    SetupBackButton(setup);
}

void UIDialogNotifications::SetBodyText(const std::string& body, bool localise) {
    if (!m_body) return;
    m_body->SetActive(!body.empty());
    ExtensionsUI::SetTextNonLocalised(m_body.Get(), localise ? Localisation::Localise(body) : body);
}

} // namespace Tarn
