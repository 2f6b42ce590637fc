/*
 * Runs the age gate dialog, where the player picks an age on a slider and confirms it. SetUpDialog
 * prepares the texts, the buttons and the slider from the stored age. After that, UpdateElement
 * reads the slider each frame and brings the shown age and the confirm button into line with it,
 * so the slider is the one place that holds the choice. Confirming passes the age to the privacy
 * feature and closes with YES.
 */
#include "features/consent/UIDialogAgeGate.h"

#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "features/consent/ConsentFeature.h"
#include "framework/core/GameTarn.h"
#include "framework/core/NativeUtils.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/UIButton.h"

#include <algorithm>
#include <cmath>

namespace Tarn {

using States = UIElementStateDefines;

void UIDialogAgeGate::Fields(Engine::FieldVisitor& v) {
    UIDialogBase::Fields(v);
    Engine::LinkRef(v, "m_ageSlider", m_ageSlider);
    Engine::LinkRef(v, "m_ageValue", m_ageValue);
    Engine::LinkRef(v, "m_panelAge", m_panelAge);
    Engine::LinkRef(v, "m_body", m_body);
    Engine::LinkRef(v, "m_handleTop", m_handleTop);
    Engine::LinkRef(v, "m_privacyPolicy", m_privacyPolicy);
    v.Field("RegisterBackButton", RegisterBackButton);
}

void UIDialogAgeGate::InitDialog(UIDialogManager& parent) {
    UIDialogBase::InitDialog(parent);
    // The range is set before SetUpDialog places the stored age on the slider, so that age is not
    // limited by whatever range the slider had before.
    if (m_ageSlider) m_ageSlider->SetRange(static_cast<float>(MIN_AGE_VALUE), static_cast<float>(MAX_AGE_VALUE));
    if (m_handleTop) m_origColor = m_handleTop->GetColor();
}

void UIDialogAgeGate::SetUpDialog(UIDialogManager::UIDialogSetupBase& setup) {
    // The game's own requests for its age-gate templates carry no first-time mark.
    const auto* ageGate = dynamic_cast<const Setup*>(&setup);
    // A setup of another type makes the cast null and counts as not first time, which shows the
    // disclaimer and the privacy button.
    bool firstTime = ageGate && ageGate->firstTime;
    SetUpDialogCommon(setup);
    if (m_button1) {
        // Here and below, old click handlers are cleared first, so a dialog that is set up again
        // does not run an action twice for one press.
        m_button1->OnClicked().Clear();
        m_button1->GetObject().SetActive(false);
    }
    if (m_privacyPolicy) {
        m_privacyPolicy->GetObject().SetActive(!firstTime);
        m_privacyPolicy->OnClicked().Clear();
        m_privacyPolicy->OnClicked().Subscribe(*this, [this] { OnPrivacyButtonPressed(); });
    }
    const ConsentFeature* consent = GameTarn::GetFeature<ConsentFeature>();
    int32_t stored = consent ? consent->GetAge() : ConsentState::AGE_UNSET;
    // An unset age is -1 and is lifted to the slider's minimum. The value is placed without a
    // notification because this is not a choice by the player.
    if (m_ageSlider) m_ageSlider->SetValueWithoutNotify(static_cast<float>(std::max(stored, MIN_AGE_VALUE)));
    if (m_panelAge) m_panelAge->SetActive(true);
    if (m_button0) {
        m_button0->OnClicked().Clear();
        m_button0->GetObject().SetActive(true);
        // Until this is set, UpdateConfirmButton leaves the button alone, so a frame that runs
        // before SetUpDialog cannot change it.
        m_confirmWired = true;
        UpdateConfirmButton();
        m_button0->OnClicked().Subscribe(*this, [this] { OnAgeConfirmButtonPressed(); });
    }
    if (m_handleTop) m_origColor = m_handleTop->GetColor();
    if (m_body)
        ExtensionsUI::SetTextNonLocalised(m_body.Get(),
                                          Localisation::Localise(firstTime ? TERM_AGE_MESSAGE : TERM_DISCLAIMER));
    SetTitleText(TERM_AGE_TITLE, true);
    if (m_ageValue)
        ExtensionsUI::SetTextNonLocalised(m_ageValue.Get(), AgeText(m_ageSlider ? m_ageSlider->Value() : 0));
    if (RegisterBackButton) SetupBackButton(setup);
}

void UIDialogAgeGate::UpdateElement(float dt) {
    // Before the base, which may finish the dialog and have it destroyed.
    if (GetObject().IsActiveInHierarchy()) {
        PulseHandle(dt);
        ShowAge();
        UpdateConfirmButton();
    }
    UIDialogBase::UpdateElement(dt);
}

void UIDialogAgeGate::ShowAge() {
    if (!m_ageValue) return;
    std::string age = AgeText(m_ageSlider ? m_ageSlider->Value() : 0.f);
    // Set only on a change: a new text is laid out again.
    if (age == m_shownAge) return;
    m_shownAge = age;
    ExtensionsUI::SetTextNonLocalised(m_ageValue.Get(), age);
}

void UIDialogAgeGate::PulseHandle(float dt) {
    m_pulseTime += dt;
    if (!m_handleTop || !m_handleTop->GetObject().IsActiveInHierarchy()) return;
    // The sine runs from -1 to 1, so t runs from 0 to 0.5: at 0 the handle has its own colour, at
    // a sine of 0 it is a quarter of the way to white, and at the peak it is half way.
    float t = std::clamp((std::sin(m_pulseTime * PULSE_SPEED) + 1.f) * 0.25f, 0.f, 1.f);
    m_handleTop->SetColor(Engine::LerpColor(m_origColor, Engine::Colors::WHITE, t));
}

void UIDialogAgeGate::UpdateConfirmButton() {
    if (!m_confirmWired || !m_button0) return;
    // Without a slider SliderAge gives 0, so the button is disabled and no age can be confirmed by
    // pressing it.
    bool wanted = SliderAge() > 0;
    // Acts only when the enabled state has to change, so the button is not switched again in every
    // frame.
    if (wanted == m_button0->IsButtonEnabled()) return;
    if (wanted) {
        m_button0->Enable();
        // Enabling makes a button interactive; it waits, like the others, until the dialog has shown.
        if (CurrentState() != States::SHOWN() || !AreAllTransitionsComplete()) m_button0->SetInteractive(false);
    } else {
        m_button0->Disable();
    }
}

int32_t UIDialogAgeGate::SliderAge() const {
    if (!m_ageSlider) return 0;
    // The cast drops the fraction and does not round, so a slider at 12.9 counts as 12 when that
    // lies within the limits.
    return std::clamp(static_cast<int32_t>(m_ageSlider->Value()), MIN_AGE_VALUE, MAX_AGE_VALUE);
}

std::string UIDialogAgeGate::AgeText(float sliderValue) {
    int32_t age = std::clamp(static_cast<int32_t>(sliderValue), MIN_AGE_VALUE, MAX_AGE_VALUE);
    // The top of the range stands for that age and anything above it, hence the plus sign.
    return age >= MAX_AGE_VALUE ? std::to_string(MAX_AGE_VALUE) + "+" : std::to_string(age);
}

void UIDialogAgeGate::OnAgeConfirmButtonPressed() {
    // The age is stored before the click is reported, so code that reacts to the YES can already
    // read the new age.
    if (ConsentFeature* consent = GameTarn::GetFeature<ConsentFeature>())
        consent->SetAge(m_ageSlider ? static_cast<int32_t>(m_ageSlider->Value()) : 0);
    OnClick(DialogResult::YES);
}

void UIDialogAgeGate::SubtractAge() {
    // At the minimum nothing happens. The shown age and the confirm button are not touched here or
    // in AddAge; the next UpdateElement picks up the new slider value.
    if (m_ageSlider && m_ageSlider->Value() > MIN_AGE_VALUE) m_ageSlider->SetValue(m_ageSlider->Value() - 1.f);
}

void UIDialogAgeGate::AddAge() {
    if (m_ageSlider && m_ageSlider->Value() < MAX_AGE_VALUE) m_ageSlider->SetValue(m_ageSlider->Value() + 1.f);
}

void UIDialogAgeGate::OnPrivacyButtonPressed() {
    NativeUtils::OpenPrivacyPolicyLink();
}

} // namespace Tarn
