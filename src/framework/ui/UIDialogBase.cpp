/*
 * Runs a dialog from set-up to completion through two states, SHOWN and HIDDEN, whose callbacks
 * switch the buttons on and mark the dialog complete. InitDialog must come first, since it wires
 * the buttons and stores the manager that UpdateElement reports to. The answer goes out as soon as
 * the hide starts, while completion waits for the hide to end.
 */
#include "framework/ui/UIDialogBase.h"

#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "framework/core/Logging.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIButton.h"

namespace Tarn {

using States = UIElementStateDefines;

void UIDialogBase::Fields(Engine::FieldVisitor& v) {
    UIElement::Fields(v);
    Engine::LinkRef(v, "m_button0", m_button0);
    Engine::LinkRef(v, "m_button1", m_button1);
    Engine::LinkRef(v, "m_button2", m_button2);
    Engine::LinkRef(v, "m_title", m_title);
}

UIButton* UIDialogBase::Button(int index) const {
    switch (index) {
    case 0:
        return m_button0.Get();
    case 1:
        return m_button1.Get();
    case 2:
        return m_button2.Get();
    default:
        return nullptr;
    }
}

void UIDialogBase::InitDialog(UIDialogManager& parent) {
    m_parent = &parent;
    // Indexed by button number: button 1 answers NO.
    static constexpr DialogResult RESULTS[] = {DialogResult::YES, DialogResult::NO, DialogResult::OTHER};
    for (int i = 0; i < 3; ++i) {
        UIButton* button = Button(i);
        if (!button) continue;
        DialogResult result = RESULTS[i];
        button->OnClicked().Subscribe(*this, [this, result] {
            // Hiding first makes the buttons non-interactive, and UIButton ignores clicks in that
            // condition, so a second tap during the hide gives no second answer.
            HideDialog();
            if (m_action) m_action(result);
        });
    }
    GetObject().SetActive(false);
}

void UIDialogBase::SetUpDialogCommon(UIDialogManager::UIDialogSetupBase& setup) {
    SetTitleText(setup.title, (setup.localiseFlags & UIDialogManager::TITLE) != 0);
    ShowDialog();
    // A setup stored earlier through SetSetup is kept. shared_from_this needs the request to be
    // owned by a shared_ptr.
    if (!m_setup) m_setup = setup.shared_from_this();
    m_action = setup.action;
    // This runs after ShowDialog, so the SHOWN callback has to arrive later than this call. A show
    // that finished at once would have its buttons switched off again here.
    SetButtonsInteractive(false);
}

void UIDialogBase::SetTitleText(const std::string& titleTerm, bool localise) {
    if (titleTerm.empty()) {
        HideTitleText();
        return;
    }
    ShowTitleText();
    ApplyFinalTextToTitle(localise ? Localisation::Localise(titleTerm) : titleTerm);
}

void UIDialogBase::ShowTitleText() {
    if (m_title) m_title->SetActive(true);
}

void UIDialogBase::HideTitleText() {
    if (m_title) m_title->SetActive(false);
}

void UIDialogBase::ApplyFinalTextToTitle(const std::string& finalText) {
    ExtensionsUI::SetTextNonLocalised(m_title.Get(), finalText);
}

void UIDialogBase::ShowDialog() {
    SetButtonsInteractive(false);
    GetObject().SetActive(true);
    m_isComplete = false;
    SetState(States::SHOWN(), [](UIElement& self) { static_cast<UIDialogBase&>(self).SetButtonsInteractive(true); });
}

void UIDialogBase::SetButtonsInteractive(bool interactive) {
    // Disabled buttons are skipped, because SetInteractive(true) would make them interactive while
    // still disabled.
    for (int i = 0; i < 3; ++i)
        if (UIButton* button = Button(i); button && button->IsButtonEnabled()) button->SetInteractive(interactive);
}

void UIDialogBase::SetupBackButton(UIDialogManager::UIDialogSetupBase&) {
    // NO is tried first, so the back key declines where it can; with only button 0 active it
    // answers YES. The dialog's object must already be active, or no button counts as active in
    // the hierarchy.
    for (int i : {1, 0, 2}) {
        UIButton* button = Button(i);
        if (button && button->GetObject().IsActiveInHierarchy() && button->IsButtonEnabled()) {
            m_backButton = button;
            if (TarnUI* ui = UI()) ui->RegisterBackButton(button);
            return;
        }
    }
}

void UIDialogBase::HideDialog() {
    if (!IsShowing()) {
        Logging::LogError("UIDialogBase: Dismissing dialog that is not showing");
        return;
    }
    SetButtonsInteractive(false);
    if (m_backButton)
        if (TarnUI* ui = UI()) ui->UnregisterBackButton(m_backButton.Get());
    SetState(States::HIDDEN(), [](UIElement& self) {
        auto& dialog = static_cast<UIDialogBase&>(self);
        dialog.OnClosed();
        dialog.m_isComplete = true;
    });
}

bool UIDialogBase::IsShowing() const {
    if (m_currentState == States::SHOWN()) return true;
    // While the hide plays, SHOWN is the last state rather than the current one, so the dialog
    // still counts as showing.
    return m_lastState == States::SHOWN() && !AreAllTransitionsComplete();
}

void UIDialogBase::OnClick(DialogResult result) {
    HideDialog();
    if (m_action) m_action(result);
}

UIDialogManager::DialogIds UIDialogBase::GetDialogId() const {
    return m_setup ? m_setup->id : UIDialogManager::DialogIds::NONE;
}

void UIDialogBase::UpdateElement(float dt) {
    UIElement::UpdateElement(dt);
    // Completion is reported from the update, not from the hide callback, so the dialog is not
    // destroyed while that callback runs. Keep this call last, as the manager destroys a completed
    // dialog.
    if (IsComplete() && m_parent) m_parent->NotifyDialogComplete();
}

} // namespace Tarn
