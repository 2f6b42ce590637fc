/*
 * Rolls the authored lines through one text body. Setting up hides the body and showing starts a
 * routine that fades each line in, holds it, fades it out and then answers YES itself. The back
 * button registered during set-up is released again on hiding, so the two calls must stay paired.
 */
#include "game/screens/UIDialogCredits.h"

#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "framework/core/GameTarn.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/StringTable.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIButton.h"

namespace Game {

void UIDialogCredits::Fields(Engine::FieldVisitor& v) {
    UIDialogBase::Fields(v);
    Engine::LinkRef(v, "m_body", m_body);
    v.Field("m_creditsLines", m_creditsLines);
}

void UIDialogCredits::Queue(Tarn::UIDialogManager& dialogs) {
    auto setup = std::make_shared<Setup>();
    setup->customDialog = RESOURCE;
    dialogs.QueueDialog(setup);
}

void UIDialogCredits::SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) {
    if (Engine::Object* body = m_body.Get()) body->SetActive(false);
    if (Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI()) ui->RegisterBackButton(Button(0));
    UIDialogBase::SetUpDialog(setup);
}

void UIDialogCredits::HideDialog() {
    UIDialogBase::HideDialog();
    if (Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI()) ui->UnregisterBackButton(Button(0));
}

void UIDialogCredits::ShowDialog() {
    UIDialogBase::ShowDialog();
    StartRoutine(SequenceCredits());
}

void UIDialogCredits::SetBodyAlpha(float alpha) {
    Engine::Object* body = m_body.Get();
    Engine::UIText* text = body ? body->GetComponent<Engine::UIText>() : nullptr;
    if (!text) return;
    text->SetAlpha(alpha);
}

// Each line takes 2.7 seconds: 2 on screen with the fade-in inside them, then 0.5 of fade-out and
// 0.2 of gap. Three lines last 8.1 seconds, plus a closing gap of 0.2. With no lines the dialog
// closes after that gap alone.
Engine::Routine UIDialogCredits::SequenceCredits() {
    // Alpha drops to zero before the body is activated, so no text flashes up ahead of the first
    // fade.
    SetBodyAlpha(0.f);
    if (Engine::Object* body = m_body.Get()) body->SetActive(true);
    for (size_t i = 0; i < m_creditsLines.size(); ++i) {
        Tarn::ExtensionsUI::SetTextNonLocalised(m_body.Get(), Tarn::StringTable::Localise(m_creditsLines[i].Line()));
        Tweens().Value(*this, 0.f, 1.f, FADE_SECONDS, [this](float a) { SetBodyAlpha(a); }).Unscaled();
        co_await Engine::WaitRealSeconds(LINE_SECONDS);
        Tweens().Value(*this, 1.f, 0.f, FADE_SECONDS, [this](float a) { SetBodyAlpha(a); }).Unscaled();
        co_await Engine::WaitRealSeconds(FADE_SECONDS + GAP_SECONDS);
    }
    co_await Engine::WaitRealSeconds(GAP_SECONDS);
    // The player may have closed the card during the waits, so YES is sent only while it still
    // shows.
    if (IsShowing()) OnClick(Tarn::DialogResult::YES);
}

} // namespace Game
