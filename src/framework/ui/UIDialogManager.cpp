/*
 * Requests enter through QueueDialog at the back of the deque or AddToTopOfStack at the front, and
 * the Show helpers fill a setup record and hand it to QueueDialog. From there PopDialog clears
 * away the current dialog and ShowTopDialog builds the next, so a finished dialog and a new
 * request share one path. The deque holds what still waits, while m_currentDialog refers to a
 * dialog already built and taken off it. GameTarn must be inited before QueueDialog shows
 * anything; until then its requests just collect.
 */
#include "framework/ui/UIDialogManager.h"

#include "engine/scene/Object.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/ui/ConsentPrompts.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIDialogBase.h"
#include "framework/ui/UIDialogGeneric.h"
#include "framework/ui/UIDialogSetupCustom.h"

namespace Tarn {

namespace {
constexpr const char* TERM_OK = "Tarn/OK";
constexpr const char* TERM_YES = "Tarn/YES";
constexpr const char* TERM_NO = "Tarn/NO";
} // namespace

UIDialogManager::UIDialogManager(TarnUI& ui) : m_ui(ui) {}
UIDialogManager::~UIDialogManager() = default;

UIDialogBase* UIDialogManager::CurrentDialog() const {
    return m_currentDialog.Get();
}

bool UIDialogManager::IsDialogUp() const {
    UIDialogBase* dialog = m_currentDialog.Get();
    return dialog && !dialog->IsComplete();
}

// A dialog that exists but is not showing does not hold up a new request, as the PopDialog that
// follows in QueueDialog destroys it first.
bool UIDialogManager::CanShowNow() const {
    GameTarn* root = GameTarn::InstanceTarn();
    if (!root || !root->IsInited() || m_ui.IsShowingWatingBlocker()) return false;
    UIDialogBase* dialog = m_currentDialog.Get();
    return !dialog || !dialog->IsShowing();
}

void UIDialogManager::QueueDialog(std::shared_ptr<UIDialogSetupBase> setup) {
    if (!setup) return;
    m_dialogStack.push_back(std::move(setup));
    if (!CanShowNow()) return;
    // Raised before the build, so when no request yields a dialog, listeners still get DIALOGS_UP
    // followed by DIALOGS_CLEARED from PopDialog.
    Raise(DialogStateChange::DIALOGS_UP);
    PopDialog();
}

void UIDialogManager::AddToTopOfStack(std::shared_ptr<UIDialogSetupBase> setup) {
    if (!setup) return;
    m_dialogStack.push_front(std::move(setup));
    if (!IsDialogUp() && !m_ui.IsShowingWatingBlocker()) PopDialog();
}

// The old dialog goes and the reference is cleared before the next build, because ShowTopDialog
// refuses while an unfinished dialog is current.
bool UIDialogManager::PopDialog() {
    if (UIDialogBase* dialog = m_currentDialog.Get()) dialog->GetObject().DestroyImmediate();
    m_currentDialog.Reset();
    bool shown = ShowTopDialog();
    if (!shown) Raise(DialogStateChange::DIALOGS_CLEARED);
    return shown;
}

bool UIDialogManager::ShowTopDialog() {
    if (IsDialogUp()) return false;
    // A request that cannot be built (its failure is logged) is dropped, and the next one gets its turn.
    while (!m_dialogStack.empty()) {
        // The local pointer keeps the setup alive once it has left the queue, and gives
        // shared_from_this an owner during the build. With A failing and B building, A is dropped
        // and B becomes current in the same call.
        std::shared_ptr<UIDialogSetupBase> setup = std::move(m_dialogStack.front());
        m_dialogStack.pop_front();
        if (UIDialogBase* dialog = setup->CreateDialoge(*this)) {
            m_currentDialog = dialog;
            return true;
        }
    }
    return false;
}

void UIDialogManager::ShowDialogOk(std::string title, std::string body, ResultAction action, int32_t flags) {
    ShowDialogGeneric(std::move(title), std::move(body), std::move(action), TERM_OK, "", "", flags);
}

void UIDialogManager::ShowDialogYesNo(std::string title, std::string body, ResultAction action, int32_t flags,
                                      bool showTopBar) {
    ShowDialogGeneric(std::move(title), std::move(body), std::move(action), TERM_YES, TERM_NO, "", flags, showTopBar);
}

void UIDialogManager::ShowDialogGeneric(std::string title, std::string body, ResultAction action, std::string buttonYes,
                                        std::string buttonNo, std::string buttonOther, int32_t flags, bool showTopBar) {
    // The template path is read from m_genericDialog here, when the request is made, so Init has
    // to run before the first generic request.
    auto setup = std::make_shared<UIDialogGeneric::UIDialogSetupGeneric>(m_genericDialog);
    setup->title = std::move(title);
    setup->body = std::move(body);
    setup->action = std::move(action);
    setup->buttonYes = std::move(buttonYes);
    setup->buttonNo = std::move(buttonNo);
    setup->buttonOther = std::move(buttonOther);
    setup->localiseFlags = flags;
    setup->showTopBar = showTopBar;
    QueueDialog(std::move(setup));
}

void UIDialogManager::ShowCustomDialog(std::string customAsset, std::string titleTerm, ResultAction action) {
    auto setup = std::make_shared<UIDialogSetupCustomDefault>();
    setup->customDialog = std::move(customAsset);
    setup->title = Localisation::Localise(titleTerm);
    setup->action = std::move(action);
    setup->localiseFlags = ALL;
    QueueDialog(std::move(setup));
}

void UIDialogManager::ShowAgeGateDialog(bool isFirstTime, ResultAction action) {
    ConsentPrompts* prompts = ConsentPrompts::Find(GameTarn::FeatureManager());
    // Without the feature the action is discarded uncalled and the log entry is the sole sign of
    // it.
    if (!prompts) {
        Logging::LogError("UIDialogManager: no consent feature, so there is no age gate to show");
        return;
    }
    QueueDialog(prompts->MakeAgeGateRequest(isFirstTime, std::move(action)));
}

void UIDialogManager::ShowConsentDialog(int32_t variation, ResultAction action) {
    ConsentPrompts* prompts = ConsentPrompts::Find(GameTarn::FeatureManager());
    if (!prompts) {
        Logging::LogError("UIDialogManager: no consent feature, so there is no consent dialog to show");
        return;
    }
    QueueDialog(prompts->MakeConsentRequest(static_cast<ConsentPrompts::Variations>(variation), std::move(action)));
}

Engine::Routine UIDialogManager::CoShowCustomDialog(std::string customAsset, std::string titleTerm,
                                                    ResultAction action) {
    ShowCustomDialog(std::move(customAsset), std::move(titleTerm), std::move(action));
    co_await CoWaitForDialogClose();
}

Engine::Routine UIDialogManager::CoWaitForDialogClose() {
    // The test comes before the wait, so with no dialog up this ends without waiting for a frame.
    // A queued dialog that PopDialog brings up prolongs the wait, since it looks at whichever
    // dialog is current.
    while (IsDialogUp())
        co_await Engine::NextFrame{};
}

void UIDialogManager::RegisterOnDialogStateChange(const Engine::Tracked& owner,
                                                  std::function<void(DialogStateChange)> listener) {
    m_onDialogStateChange.Unsubscribe(owner);
    m_onDialogStateChange.Subscribe(owner, std::move(listener));
}

} // namespace Tarn
