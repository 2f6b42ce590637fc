/*
 * Runs the options screen on top of UiScreen's show and hide. InitScreen connects the buttons and
 * collects the toggles once; Show then refreshes what can have changed since, namely the toggles,
 * the version line and the player id, and registers the back button, which Hide takes off again.
 * The tap handlers hand over to dialogs, other screens, a web page or the feature bus. Services
 * are fetched from GameTarn at each use and tested for null, so nothing of theirs is kept between
 * calls.
 */
#include "framework/ui/UiOptions.h"

#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/core/NativeUtils.h"
#include "framework/core/SupportDataLight.h"
#include "framework/toolkit/ExtensionsObject.h"
#include "framework/toolkit/ExtensionsStringBuilder.h"
#include "framework/ui/ConsentPrompts.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIButton.h"
#include "framework/ui/UIDialogManager.h"
#include "framework/ui/UIOptionToggle.h"

#include <cctype>

namespace Tarn {

using Variations = ConsentPrompts::Variations;

void UiOptions::Fields(Engine::FieldVisitor& v) {
    UiScreen::Fields(v);
    Engine::LinkRef(v, "m_backButton", m_backButton);
    Engine::LinkRef(v, "m_privacyButton", m_privacyButton);
    Engine::LinkRef(v, "m_supportButton", m_supportButton);
    Engine::LinkRef(v, "m_languageButton", m_languageButton);
    Engine::LinkRef(v, "m_creditsButton", m_creditsButton);
    Engine::LinkRef(v, "m_versionNumber", m_versionNumber);
    Engine::LinkRef(v, "m_playerID", m_playerID);
    Engine::LinkRef(v, "m_notificationParent", m_notificationParent);
}

// A button that is not bound is logged and skipped, so the remaining ones still get connected. The
// handler is a member pointer, which lets the four plain buttons share this one path.
void UiOptions::Wire(const Engine::Ref<UIButton>& button, const char* fieldName, void (UiOptions::*handler)()) {
    if (!RequireBoundElement(button.Get(), fieldName)) return;
    button->OnClicked().Subscribe(*this, [this, handler] { (this->*handler)(); });
}

void UiOptions::InitScreen(std::string id) {
    UiScreen::InitScreen(std::move(id));
    // m_onComplete is read when the click comes, not now, so SetupCompletionAction may still
    // replace it after InitScreen. That method swaps an empty function for one that does nothing,
    // so the call needs no test.
    if (m_backButton) m_backButton->OnClicked().Subscribe(*this, [this] { m_onComplete(); });
    Wire(m_privacyButton, "m_privacyButton", &UiOptions::OnTapPrivacy);
    Wire(m_supportButton, "m_supportButton", &UiOptions::OnTapSupport);
    Wire(m_languageButton, "m_languageButton", &UiOptions::OnTapLanguage);
    Wire(m_creditsButton, "m_creditsButton", &UiOptions::OnTapCredits);
    // Cleared first so that a second InitScreen does not list the same toggles twice.
    m_toggles.clear();
    for (UIOptionToggle* toggle : GetObject().GetComponentsInChildren<UIOptionToggle>(true))
        m_toggles.emplace_back(toggle);
}

void UiOptions::Show(UIElementEventCallback onComplete) {
    UiScreen::Show(std::move(onComplete));
    SetUpToggles();
    if (m_versionNumber) {
        GameTarn* root = GameTarn::InstanceTarn();
        std::string version = root ? root->CompleteVersionId() : "";
        // Without remote values there is nothing to add, and a dangling ". " would look like a slip.
        std::string remote = root ? root->GetRemoteConfigSupportString() : "";
        if (!remote.empty()) version += ". " + remote;
        ExtensionsUI::SetTextNonLocalised(m_versionNumber.Get(), version);
    }
    if (m_playerID)
        ExtensionsUI::SetTextNonLocalised(m_playerID.Get(),
                                          GameTarn::UserInfo() ? GameTarn::UserInfo()->GetUserId() : "");
    if (TarnUI* ui = GameTarn::TarnUI()) ui->RegisterBackButton(m_backButton.Get());
}

// The back button is unregistered as soon as the hide has been started, without waiting for it to
// finish, so it does not stay registered while the screen is on its way out.
void UiOptions::Hide(UIElementEventCallback onComplete) {
    UiScreen::Hide(std::move(onComplete));
    if (TarnUI* ui = GameTarn::TarnUI()) ui->UnregisterBackButton(m_backButton.Get());
}

void UiOptions::SetUpToggles() {
    PlayerOptions* options = GameTarn::PlayerOptions();
    // The notification group stays hidden when there are no player options, and for as long as
    // their notification state is UNREQUESTED.
    if (m_notificationParent)
        m_notificationParent->SetActive(options && options->Notifications() != NotificationState::UNREQUESTED);
    for (const Engine::Ref<UIOptionToggle>& toggle : m_toggles)
        if (toggle) toggle->UpdateCheckState();
}

void UiOptions::OnTapPrivacy() {
    TarnUI* ui = GameTarn::TarnUI();
    if (!ui) return;
    UIDialogManager& dialogs = ui->DialogManager();
    // The region is checked inside the age gate's callback, so the prompts are looked up only
    // after the gate has reported back; the dialog's result itself is not used. The callback holds
    // the dialog manager by reference, so the manager must outlive the gate.
    dialogs.ShowAgeGateDialog(false, [&dialogs](DialogResult) {
        ConsentPrompts* prompts = ConsentPrompts::Find(GameTarn::FeatureManager());
        if (prompts && prompts->IsUserInGDPR())
            dialogs.ShowConsentDialog(static_cast<int32_t>(Variations::COMBINED_OPTIONS), {});
    });
}

// Each dialog is asked for before the wait that follows it, and the routine ends only when the
// last one opened has closed. Region and child treatment are read after the gate has closed, so
// that they reflect the player's state at that point. Without a UI root it ends at once.
Engine::Routine UiOptions::CoPrivacySequence() {
    TarnUI* ui = GameTarn::TarnUI();
    if (!ui) co_return;
    UIDialogManager& dialogs = ui->DialogManager();
    dialogs.ShowAgeGateDialog(false, {});
    co_await dialogs.CoWaitForDialogClose();
    ConsentPrompts* prompts = ConsentPrompts::Find(GameTarn::FeatureManager());
    if (!prompts || !prompts->IsUserInGDPR() || prompts->IsChildTreated()) co_return;
    dialogs.ShowConsentDialog(static_cast<int32_t>(Variations::COMBINED_OPTIONS), {});
    co_await dialogs.CoWaitForDialogClose();
}

// Letters and digits pass through, and other characters become a percent sign and two hex digits.
// For the record "{}" the Base64 is "e30=", so the address ends in "?user_info=e30%3D". The cast
// to unsigned char is needed because isalnum is undefined for negative values.
std::string UiOptions::SupportLink(const std::string& supportUrl, const std::string& recordJson) {
    std::string encoded;
    for (char c : ExtensionsStringBuilder::ToBase64(recordJson)) {
        // '+', '/' and '=' mean something else in a query.
        if (std::isalnum(static_cast<unsigned char>(c)))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return supportUrl + SUPPORT_QUERY + encoded;
}

void UiOptions::OnTapSupport() {
    GameSettings* settings = GameTarn::GameSettings();
    if (!settings || settings->SupportUrl().empty()) {
        Logging::LogAlways("UiOptions: no support page is set");
        return;
    }
    SupportDataLight record;
    record.Gather();
    std::string link = SupportLink(settings->SupportUrl(), ExtensionsObject::ToJson(record));
    NativeUtils::OpenUrl(link, link);
}

void UiOptions::OnTapLanguage() {
    // Without a language screen there is nothing to hand over to, so the options stay.
    TarnUI* ui = GameTarn::TarnUI();
    UiScreen* language = ui ? ui->Language() : nullptr;
    if (!language) return;
    // The target screen was fetched before this call, so the hand-over does not depend on this
    // screen's state afterwards. Show follows directly, without waiting for the hide to play.
    Hide();
    language->Show();
}

void UiOptions::OnTapCredits() {
    TarnUI* ui = GameTarn::TarnUI();
    UiScreen* credits = ui ? ui->Credits() : nullptr;
    Hide();
    if (credits) credits->Show();
}

void UiOptions::OnTapCloudSave() {
    if (FeatureManager* features = GameTarn::FeatureManager())
        features->BroadcastGameFeatureEvent(GameFeatureEventTypes::Cloud::OnCloudSaveStatusRequest, this);
}

} // namespace Tarn
