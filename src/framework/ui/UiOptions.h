#pragma once
/// The framework's options screen: the player's switches (its option toggles), the build's version and
/// the player's id, and buttons for privacy (the age gate, then the consent switches in the GDPR region),
/// support (the support page with the player's support data), language and credits. The back button,
/// registered with the UI root while the screen shows, runs the screen's completion action.
/// Cloud save is asked for through the bus ("OnCloudSaveStatusRequest").

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "framework/ui/UiScreen.h"

#include <string>
#include <vector>

namespace Tarn {

class UIButton;
class UIOptionToggle;

class UiOptions : public UiScreen {
public:
    static constexpr const char* SUPPORT_QUERY = "?user_info=";

    void InitScreen(std::string id) override;
    using UiScreen::InitScreen;
    void Show(UIElementEventCallback onComplete = {}) override;
    void Hide(UIElementEventCallback onComplete = {}) override;

    void SetUpToggles();
    void OnTapPrivacy();
    void OnTapSupport();
    void OnTapLanguage();
    void OnTapCredits();
    void OnTapCloudSave();
    /// The age gate, then, for a player in the GDPR region who is not treated as a child, the consent switches.
    Engine::Routine CoPrivacySequence();

    /// The support page's address for a support record, its JSON in Base64 made safe for a query.
    static std::string SupportLink(const std::string& supportUrl, const std::string& recordJson);
    const std::vector<Engine::Ref<UIOptionToggle>>& Toggles() const { return m_toggles; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    void Wire(const Engine::Ref<UIButton>& button, const char* fieldName, void (UiOptions::*handler)());

    std::vector<Engine::Ref<UIOptionToggle>> m_toggles;
    Engine::Ref<UIButton> m_backButton;
    Engine::Ref<UIButton> m_privacyButton;
    Engine::Ref<UIButton> m_supportButton;
    Engine::Ref<UIButton> m_languageButton;
    Engine::Ref<UIButton> m_creditsButton;
    Engine::Ref<Engine::Object> m_versionNumber;
    Engine::Ref<Engine::Object> m_playerID;
    Engine::Ref<Engine::Object> m_notificationParent;
};

} // namespace Tarn
