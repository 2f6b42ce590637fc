/*
 * Builds a message dialog from a request: the panel is created from the template, initialised,
 * then filled with title, body and button labels. Empty text decides the layout, since a body or
 * button without text is hidden. The back button is chosen last, from the buttons left visible.
 */
#include "framework/ui/UIDialogGeneric.h"

#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "framework/core/Logging.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIButton.h"

namespace Tarn {

void UIDialogGeneric::Fields(Engine::FieldVisitor& v) {
    UIDialogBase::Fields(v);
    Engine::LinkRef(v, "m_txtButton0", m_txtButton0);
    Engine::LinkRef(v, "m_txtButton1", m_txtButton1);
    Engine::LinkRef(v, "m_txtButton2", m_txtButton2);
    Engine::LinkRef(v, "m_body", m_body);
}

UIDialogBase* UIDialogGeneric::UIDialogSetupGeneric::CreateDialoge(UIDialogManager& manager) {
    if (m_template.empty()) {
        Logging::LogError("UIDialogGeneric: no generic dialog template; it should be assigned in the TarnUI");
        return nullptr;
    }
    UIDialogGeneric* dialog = manager.UI().AddPanel<UIDialogGeneric>(m_template);
    if (!dialog) return nullptr;
    dialog->InitDialog(manager);
    // Stored before the set-up, so SetUpDialogCommon finds a setup in place and keeps it.
    dialog->SetSetup(shared_from_this());
    dialog->SetUpDialog(*this);
    return dialog;
}

void UIDialogGeneric::SetUpDialog(UIDialogManager::UIDialogSetupBase& setup) {
    UIDialogBase::SetUpDialog(setup);
    // All buttons start hidden, so a request of another type, which returns early below, shows
    // none until a derived dialog turns some on.
    for (int i = 0; i < 3; ++i)
        if (UIButton* button = Button(i)) button->GetObject().SetActive(false);
    auto* generic = dynamic_cast<UIDialogSetupGeneric*>(&setup);
    if (!generic) return;
    if (generic->title.empty()) SetTitleText(generic->title, false);
    // Each kind of text has its own flag: with only MESSAGE set, the body is looked up as a term
    // and the labels are shown as written.
    auto show = [&](Engine::Object* text, const std::string& value, int32_t flag) {
        ExtensionsUI::SetTextNonLocalised(text,
                                          (generic->localiseFlags & flag) ? Localisation::Localise(value) : value);
    };
    if (m_body) {
        m_body->SetActive(!generic->body.empty());
        show(m_body.Get(), generic->body, UIDialogManager::MESSAGE);
    }
    const std::string* labels[] = {&generic->buttonYes, &generic->buttonNo, &generic->buttonOther};
    Engine::Object* texts[] = {m_txtButton0.Get(), m_txtButton1.Get(), m_txtButton2.Get()};
    for (int i = 0; i < 3; ++i) {
        show(texts[i], *labels[i], UIDialogManager::BUTTONS);
        if (UIButton* button = Button(i)) button->GetObject().SetActive(!labels[i]->empty());
    }
    // Must follow the loop above, because only active buttons qualify. With just a yes label,
    // button 0 becomes the back button.
    SetupBackButton(setup);
}

} // namespace Tarn
