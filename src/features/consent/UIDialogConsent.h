#pragma once
/// The consent dialog of the privacy feature. First time, it asks for one answer (tracking, or targeted
/// adverts) with accept and decline buttons, and stores the answer at the press, before it hides and
/// before the request's callback hears YES or NO. From the options, it shows both answers as switches
/// that change them at once, and its one button only closes it.

#include "engine/scene/Ref.h"
#include "framework/ui/ConsentPrompts.h"
#include "framework/ui/UIDialogSetupCustom.h"

namespace Tarn {

class UIButton;
class UIOptionToggle;

class UIDialogConsent : public UIDialogBase {
public:
    using Variations = ConsentPrompts::Variations;
    static constexpr const char* TERM_ACCEPT = "CONSENT/CONSENT_ACCEPT";
    static constexpr const char* TERM_QUESTION = "CONSENT/CONSENT_TRACKING_QUESTION";

    class Setup final : public UIDialogSetupCustom<UIDialogConsent> {
    public:
        Variations variation = Variations::SERVER_TRACKING_INITIAL;
    };

    void SetUpDialog(UIDialogManager::UIDialogSetupBase& setup) override;
    void ShowDialog() override;

    /// Stores the first-time answer of the variation; the combined options store nothing here.
    void OnConsentConfirmButtonPressed(Variations variation, bool accept);
    void OnTapPrivacyPolicy();
    void OnPrivacyButtonPressed() { OnTapPrivacyPolicy(); }

    void Fields(Engine::FieldVisitor& v) override;

private:
    void RefreshToggles();
    static void SetText(Engine::Object* text, const std::string& term);

    Engine::Ref<Engine::Object> m_panelTickbox;
    Engine::Ref<UIOptionToggle> m_serverTickbox;
    Engine::Ref<UIOptionToggle> m_advertisingTickbox;
    Engine::Ref<Engine::Object> m_body;
    Engine::Ref<Engine::Object> m_question;
    Engine::Ref<Engine::Object> m_subTextNo;
    Engine::Ref<Engine::Object> m_subTextYes;
    Engine::Ref<UIButton> m_privacyPolicy;
};

} // namespace Tarn
