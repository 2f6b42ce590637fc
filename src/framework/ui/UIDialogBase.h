#pragma once
/// Base of every modal dialog: up to three buttons (0 answers YES, 1 NO, 2 OTHER) and a title. The
/// dialog manager builds it from a template, initialises it (the buttons wired, the object
/// deactivated) and sets it up from its request: the title shown, the SHOWN transitions played, and
/// the buttons made interactive only once the show has finished. A click hides the dialog and hands
/// the answer to the request's callback at once, while the hide plays; when the hide has finished,
/// OnClosed runs, the dialog counts as complete, and the manager destroys it and shows the next.
///
/// Every dialog template therefore carries a SHOWN transition that takes time, and a timed HIDDEN one
/// on the dialog's own object.

#include "engine/scene/Ref.h"
#include "framework/ui/DialogResult.h"
#include "framework/ui/UIDialogManager.h"
#include "framework/ui/UIElement.h"

#include <memory>
#include <string>

namespace Engine {
class Object;
}

namespace Tarn {

class UIButton;

class UIDialogBase : public UIElement {
public:
    virtual bool IsComplete() const { return m_isComplete; }
    virtual void ShowTitleText();
    virtual void HideTitleText();
    virtual void ApplyFinalTextToTitle(const std::string& finalText);
    virtual void ShowDialog();
    /// The hide has finished; the dialog is about to count as complete.
    virtual void OnClosed() {}
    virtual void HideDialog();
    virtual void InitDialog(UIDialogManager& parent);
    /// Registers the first of buttons 1, 0, 2 that is active and enabled as the back button.
    virtual void SetupBackButton(UIDialogManager::UIDialogSetupBase& setup);
    /// Every dialog calls the base first.
    virtual void SetUpDialog(UIDialogManager::UIDialogSetupBase& setup) { SetUpDialogCommon(setup); }

    void UpdateElement(float dt) override;

    /// Showing, or still playing its hide.
    bool IsShowing() const;
    /// An empty title hides the title text.
    void SetTitleText(const std::string& titleTerm, bool localise);
    void SetButtonsInteractive(bool interactive);
    void SetUpDialogCommon(UIDialogManager::UIDialogSetupBase& setup);
    /// For dialogs that wire their own buttons: hides, then answers.
    void OnClick(DialogResult result);
    /// Hides without an answer.
    void Dismiss() { HideDialog(); }
    UIDialogManager::DialogIds GetDialogId() const;
    UIButton* Button(int index) const;
    const std::shared_ptr<UIDialogManager::UIDialogSetupBase>& Setup() const { return m_setup; }
    void SetSetup(std::shared_ptr<UIDialogManager::UIDialogSetupBase> setup) { m_setup = std::move(setup); }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    Engine::Ref<UIButton> m_button0;
    Engine::Ref<UIButton> m_button1;
    Engine::Ref<UIButton> m_button2;
    Engine::Ref<Engine::Object> m_title;

    bool m_isComplete = false;
    UIDialogManager::ResultAction m_action;
    UIDialogManager* m_parent = nullptr;
    Engine::Ref<UIButton> m_backButton;
    std::shared_ptr<UIDialogManager::UIDialogSetupBase> m_setup;
};

} // namespace Tarn
