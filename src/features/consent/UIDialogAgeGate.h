#pragma once
/// The age gate: the player sets an age on a slider (0 to 80, "80+" at the top) and confirms it; the age
/// is stored with the privacy feature at the press, before the dialog hides and before the request's
/// callback hears YES. Confirming stays disabled while the slider is at 0. The handle's top pulses
/// towards white to draw the eye. A first-time gate asks for the age; a later one shows a disclaimer
/// and a privacy-policy button.

#include "engine/base/Color.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/Ref.h"
#include "framework/ui/UIDialogSetupCustom.h"

#include <string>

namespace Tarn {

class UIButton;

class UIDialogAgeGate : public UIDialogBase {
public:
    static constexpr int32_t MIN_AGE_VALUE = 0;
    static constexpr int32_t MAX_AGE_VALUE = 80;
    static constexpr float PULSE_SPEED = 6.f;
    static constexpr const char* TERM_AGE_TITLE = "CONSENT/CONSENT_AGE_TITLE";
    static constexpr const char* TERM_AGE_MESSAGE = "CONSENT/CONSENT_AGE_MESSAGE";
    static constexpr const char* TERM_DISCLAIMER = "CONSENT/AGE_CONSENT_DISCLAIMER";

    class Setup final : public UIDialogSetupCustom<UIDialogAgeGate> {
    public:
        bool firstTime = false;
    };

    void InitDialog(UIDialogManager& parent) override;
    void SetUpDialog(UIDialogManager::UIDialogSetupBase& setup) override;
    void UpdateElement(float dt) override;

    void OnAgeConfirmButtonPressed();
    void SubtractAge();
    void AddAge();
    void OnAgeSliderMove() {}
    void OnPrivacyButtonPressed();

    /// What the age text shows for a slider value.
    static std::string AgeText(float sliderValue);
    int32_t SliderAge() const;

    void Fields(Engine::FieldVisitor& v) override;

private:
    void UpdateConfirmButton();
    void PulseHandle(float dt);
    void ShowAge();

    Engine::Ref<Engine::Slider> m_ageSlider;
    Engine::Ref<Engine::Object> m_ageValue;
    Engine::Ref<Engine::Object> m_panelAge;
    Engine::Ref<Engine::Object> m_body;
    Engine::Ref<Engine::UIImage> m_handleTop;
    Engine::Ref<UIButton> m_privacyPolicy;
    Engine::Color m_origColor = Engine::Colors::WHITE;
    bool RegisterBackButton = false;
    float m_pulseTime = 0.f;
    bool m_confirmWired = false;
    std::string m_shownAge;
};

} // namespace Tarn
