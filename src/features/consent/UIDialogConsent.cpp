/*
 * Fills the consent dialog from a request and passes a first-time answer on to the privacy
 * feature. Set-up takes one of two paths: the combined options get a single closing button and the
 * privacy link, while a first-time variation takes its words from the feature's settings and wires
 * button 0 to accept and button 1 to decline. The accept and decline handlers carry the variation
 * themselves, so the dialog keeps no copy of it. A widget that isn't linked is skipped.
 */
#include "features/consent/UIDialogConsent.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "features/consent/ConsentFeature.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/core/NativeUtils.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/UIButton.h"
#include "framework/ui/UIOptionToggle.h"

namespace Tarn {

namespace {
// Where a kit button keeps its words.
constexpr const char* BUTTON_LABEL = "Label";
} // namespace

void UIDialogConsent::Fields(Engine::FieldVisitor& v) {
    UIDialogBase::Fields(v);
    Engine::LinkRef(v, "m_panelTickbox", m_panelTickbox);
    Engine::LinkRef(v, "m_serverTickbox", m_serverTickbox);
    Engine::LinkRef(v, "m_advertisingTickbox", m_advertisingTickbox);
    Engine::LinkRef(v, "m_body", m_body);
    Engine::LinkRef(v, "m_question", m_question);
    Engine::LinkRef(v, "m_subTextNo", m_subTextNo);
    Engine::LinkRef(v, "m_subTextYes", m_subTextYes);
    Engine::LinkRef(v, "m_privacyPolicy", m_privacyPolicy);
}

// Translates the term here and hands the label finished text. A null label is skipped.
void UIDialogConsent::SetText(Engine::Object* text, const std::string& term) {
    if (text) ExtensionsUI::SetTextNonLocalised(text, Localisation::Localise(term));
}

void UIDialogConsent::SetUpDialog(UIDialogManager::UIDialogSetupBase& setup) {
    const auto* consentSetup = dynamic_cast<const Setup*>(&setup);
    // A setup of another type falls back to the combined options, whose button 0 stores no answer,
    // so a wrong request can't record consent through that button.
    if (!consentSetup) Logging::LogError("UIDialogConsent: a request without a variation; showing the switches");
    Variations variation = consentSetup ? consentSetup->variation : Variations::COMBINED_OPTIONS;
    const ConsentFeature* consent = GameTarn::GetFeature<ConsentFeature>();
    SetUpDialogCommon(setup);
    // Old handlers go before new ones are added; a leftover one would run beside the new one and
    // could answer for an earlier variation.
    if (m_button0) m_button0->OnClicked().Clear();
    if (m_privacyPolicy) {
        m_privacyPolicy->GetObject().SetActive(variation == Variations::COMBINED_OPTIONS);
        m_privacyPolicy->OnClicked().Clear();
        m_privacyPolicy->OnClicked().Subscribe(*this, [this] { OnTapPrivacyPolicy(); });
    }
    // Hidden here for both paths; the first-time path below turns it on again.
    if (m_button1) {
        m_button1->OnClicked().Clear();
        m_button1->GetObject().SetActive(false);
    }
    if (m_panelTickbox) m_panelTickbox->SetActive(true);

    if (variation == Variations::COMBINED_OPTIONS) {
        if (m_button0) m_button0->OnClicked().Subscribe(*this, [this] { OnClick(DialogResult::YES); });
    } else {
        // Stands in when there is no consent feature. It has to outlive the reference bound to it
        // on the next line.
        ConsentSettings defaults;
        const ConsentSettings& settings = consent ? consent->Settings() : defaults;
        ConsentSettings::DialogTerms terms =
            settings.GetFirstTimeDialogTerms(variation).value_or(ConsentSettings::DialogTerms{});
        if (m_button0) {
            if (Engine::Object* label = m_button0->GetObject().FindPath(BUTTON_LABEL))
                ExtensionsUI::SetLocalisionTerm(label, TERM_ACCEPT);
            // The variation is captured by value, because the local is gone by the time the button
            // is pressed.
            m_button0->OnClicked().Subscribe(*this, [this, variation] {
                OnConsentConfirmButtonPressed(variation, true);
                OnClick(DialogResult::YES);
            });
        }
        // Moves the question to x 0 and keeps its height: (40, -12) becomes (0, -12).
        if (m_question)
            if (auto* rect = Engine::RectTransform::Of(*m_question))
                rect->SetAnchoredPosition({0.f, rect->AnchoredPosition().y});
        if (m_button1) {
            m_button1->GetObject().SetActive(true);
            m_button1->OnClicked().Subscribe(*this, [this, variation] {
                OnConsentConfirmButtonPressed(variation, false);
                OnClick(DialogResult::NO);
            });
        }
        SetTitleText(terms.title, true);
        SetText(m_body.Get(), terms.body);
        SetText(m_subTextNo.Get(), terms.noQuestion);
        SetText(m_subTextYes.Get(), terms.yesQuestion);
        RefreshToggles();
    }
    SetText(m_question.Get(), TERM_QUESTION);
    ShowTitleText();
    SetupBackButton(setup);
}

// For the combined options this is the one refresh of the switches, since their set-up path
// doesn't do it.
void UIDialogConsent::ShowDialog() {
    UIDialogBase::ShowDialog();
    RefreshToggles();
}

void UIDialogConsent::RefreshToggles() {
    if (m_serverTickbox) m_serverTickbox->UpdateCheckState();
    if (m_advertisingTickbox) m_advertisingTickbox->UpdateCheckState();
}

// Without the feature the answer is dropped, yet the button's handler still goes on to OnClick.
void UIDialogConsent::OnConsentConfirmButtonPressed(Variations variation, bool accept) {
    ConsentFeature* consent = GameTarn::GetFeature<ConsentFeature>();
    if (!consent) return;
    auto answer = accept ? ConsentFeature::ConsentStateType::YES : ConsentFeature::ConsentStateType::NO;
    if (variation == Variations::TARGETTED_ADS_INTIIAL)
        consent->SetConsentTargettedAds(answer);
    else if (variation == Variations::SERVER_TRACKING_INITIAL)
        consent->SetConsentServerConnect(answer);
}

void UIDialogConsent::OnTapPrivacyPolicy() {
    NativeUtils::OpenPrivacyPolicyLink();
}

} // namespace Tarn
