#pragma once
/// The queue of modal dialogs: one live dialog at a time, in the order they were asked for. A
/// request is a setup record with a result callback; the queue builds the front request's dialog
/// from its template on top of the screen canvas, lets it show, hands the player's answer to the
/// callback at the click, waits for the hide, destroys the dialog and builds the next one.
///
/// Nothing is shown before the game has loaded, or while the waiting blocker is up; such requests
/// wait for the next request or the blocker's hide. A request whose dialog cannot be built is logged
/// and dropped, and the queue goes on with the one behind it. Listeners hear DIALOGS_UP when dialogs
/// start to cover the screen and DIALOGS_CLEARED when the last one has gone.

#include "engine/routines/Routine.h"
#include "engine/scene/Event.h"
#include "framework/ui/DialogResult.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace Tarn {

class TarnUI;
class UIDialogBase;

class UIDialogManager {
public:
    enum LocaliseFlags : int32_t { NONE = 0, TITLE = 1, MESSAGE = 2, BUTTONS = 4, ALL = 7 };
    enum class DialogStateChange : int32_t { DIALOGS_UP = 0, DIALOGS_CLEARED = 1 };
    enum class DialogIds : int32_t {
        NONE = 0,
        WAIT_BLOCKER = 1,
        WAITING_FOR_STORE = 2,
        GDPR_AGE_CONSENT = 3,
        GDPR_ADVERTISING_CONSENT = 4
    };
    using ResultAction = std::function<void(DialogResult)>;

    /// One request. Game dialogs derive UIDialogSetupCustom and add their own fields.
    class UIDialogSetupBase : public std::enable_shared_from_this<UIDialogSetupBase> {
    public:
        virtual ~UIDialogSetupBase() = default;
        DialogIds id = DialogIds::NONE;
        /// A term or a text, as the flags say.
        std::string title;
        ResultAction action;
        int32_t localiseFlags = ALL;

        /// Builds, initialises and sets up the dialog; null on failure (logged).
        virtual UIDialogBase* CreateDialoge(UIDialogManager& manager) = 0;
    };

    explicit UIDialogManager(TarnUI& ui);
    ~UIDialogManager();

    /// The generic dialog's template (a resource path).
    void Init(std::string genericDialogTemplate) { m_genericDialog = std::move(genericDialogTemplate); }
    const std::string& GenericDialogTemplate() const { return m_genericDialog; }
    TarnUI& UI() const { return m_ui; }

    void QueueDialog(std::shared_ptr<UIDialogSetupBase> setup);
    void ShowDialog(std::shared_ptr<UIDialogSetupBase> setup) { QueueDialog(std::move(setup)); }
    /// One button, "Tarn/OK" (YES).
    void ShowDialogOk(std::string title, std::string body, ResultAction action, int32_t flags = ALL);
    /// "Tarn/YES" (YES) and "Tarn/NO" (NO); the back key answers NO.
    void ShowDialogYesNo(std::string title, std::string body, ResultAction action, int32_t flags = ALL,
                         bool showTopBar = false);
    void ShowDialogGeneric(std::string title, std::string body, ResultAction action, std::string buttonYes,
                           std::string buttonNo, std::string buttonOther, int32_t flags = ALL, bool showTopBar = false);
    /// A custom dialog template with its title localised from a term.
    void ShowCustomDialog(std::string customAsset, std::string titleTerm, ResultAction action);
    /// ShowCustomDialog, then waits until no dialog is up.
    Engine::Routine CoShowCustomDialog(std::string customAsset, std::string titleTerm, ResultAction action);
    /// The age gate of the privacy feature: its first-time template or the one for a later visit.
    void ShowAgeGateDialog(bool isFirstTime, ResultAction action);
    /// The privacy feature's consent dialog; the variation is a ConsentPrompts::Variations.
    void ShowConsentDialog(int32_t variation, ResultAction action);
    /// Puts a request in front of the others and shows it when nothing else is up.
    void AddToTopOfStack(std::shared_ptr<UIDialogSetupBase> setup);

    /// A live dialog exists and has not finished hiding.
    bool IsDialogUp() const;
    bool IsDialogsOnStack() const { return !m_dialogStack.empty(); }
    size_t GetNumDialogsOnStack() const { return m_dialogStack.size(); }
    UIDialogBase* CurrentDialog() const;
    /// Resumes every frame and ends on the first frame without a dialog up.
    Engine::Routine CoWaitForDialogClose();

    /// One listener per owner: registering again replaces the earlier one; it ends with its owner.
    void RegisterOnDialogStateChange(const Engine::Tracked& owner, std::function<void(DialogStateChange)> listener);
    void UnregisterOnDialogStateChange(const Engine::Tracked& owner) { m_onDialogStateChange.Unsubscribe(owner); }

    /// Builds the front request when nothing is up; answers whether a dialog resulted.
    bool ShowTopDialog();
    /// Once the game has loaded: the oldest request made while it loaded is shown, if nothing is up.
    void OnInitComplete() { ShowTopDialog(); }
    /// Destroys the live dialog and shows the next request; DIALOGS_CLEARED when none followed.
    bool PopDialog();
    /// Called by the live dialog once it has finished hiding.
    void NotifyDialogComplete() { PopDialog(); }

private:
    bool CanShowNow() const;
    void Raise(DialogStateChange change) { m_onDialogStateChange.Invoke(change); }

    TarnUI& m_ui;
    std::string m_genericDialog;
    Engine::Ref<UIDialogBase> m_currentDialog;
    std::deque<std::shared_ptr<UIDialogSetupBase>> m_dialogStack;
    Engine::Event<DialogStateChange> m_onDialogStateChange;
};

} // namespace Tarn
