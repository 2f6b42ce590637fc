/*
 * Shows and hides a panel by scaling its object, and keeps canvas, ray caster, back button, dialog
 * listening and animated texts in step with that. A show enables the panel at once and turns input
 * on when its tween or delayed call ends; a hide turns input off at once and disables the panel at
 * the end. The tweens belong to the panel's object, so cancelling that object's tweens drops the
 * pending end step as well. Each show and hide also raises the shared UITransitionClock.
 */
#include "game/ui/common/UIPanel.h"

#include "engine/base/Easing.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRaycaster.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/core/GameTarn.h"
#include "framework/ui/Sound.h"
#include "framework/ui/TarnUI.h"
#include "game/ui/common/UIButtonMowing.h"
#include "game/ui/common/UIRichTextAnimation.h"
#include "game/ui/common/UITransitionClock.h"

#include <algorithm>

namespace Game {

void UIPanel::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_canvas", m_canvas);
    Engine::LinkRef(v, "m_raycaster", m_raycaster);
    v.Field("m_playTransisionSounds", m_playTransisionSounds);
    Engine::LinkRef(v, "m_backButton", m_backButton);
}

Engine::RectTransform* UIPanel::Rect() const {
    return Engine::RectTransform::Of(GetObject());
}

// The object is activated first because a panel with a canvas is hidden through the canvas alone.
// Without a canvas, SetDisabled turns the object off again.
void UIPanel::Init() {
    GetObject().SetActive(true);
    UpdateAnimatedText();
    SetDisabled();
    SetNonInteractive();
}

// Rebuilds the cached list from the children. Texts added later are not switched with the panel
// until this runs again.
void UIPanel::UpdateAnimatedText() {
    m_animatedText.clear();
    for (UIRichTextAnimation* text : GetObject().GetComponentsInChildren<UIRichTextAnimation>())
        m_animatedText.emplace_back(text);
}

void UIPanel::EnableAnimatedText(bool enable) {
    for (const auto& text : m_animatedText)
        if (text) text->SetEnabled(enable);
}

void UIPanel::SetRaycaster(bool enabled) {
    if (m_raycaster) m_raycaster->SetEnabled(enabled);
}

void UIPanel::SetInteractive() {
    SetRaycaster(true);
}

void UIPanel::SetNonInteractive() {
    SetRaycaster(false);
}

// Without a linked ray caster this stays false, even after SetInteractive.
bool UIPanel::IsInteractive() const {
    return m_raycaster && m_raycaster->IsEnabled();
}

void UIPanel::MarkTransition() {
    UITransitionClock::AddTransitionTime(TRANSITION_TIME, GetScene().Time().UnscaledTime());
}

void UIPanel::ListenToDialogs() {
    // One subscription per panel, however often it is shown.
    if (Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI())
        ui->DialogManager().RegisterOnDialogStateChange(
            *this, [this](Tarn::UIDialogManager::DialogStateChange change) { OnDialogStateChange(change); });
}

void UIPanel::StopListeningToDialogs() {
    if (Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI()) ui->DialogManager().UnregisterOnDialogStateChange(*this);
}

void UIPanel::UnregisterBackButton() {
    if (!m_backButton) return;
    if (Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI()) ui->UnregisterBackButton(m_backButton.Get());
}

void UIPanel::SetEnabled() {
    // With a canvas only the canvas is switched and the object stays active; without one the whole
    // object is.
    if (m_canvas)
        m_canvas->SetEnabled(true);
    else
        GetObject().SetActive(true);
    if (m_backButton)
        if (Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI()) ui->RegisterBackButton(m_backButton.Get());
    EnableAnimatedText(true);
    Component::SetEnabled(true);
    m_isShowing = true;
}

void UIPanel::SetDisabled() {
    // On an object no longer alive the canvas, the active state and the back button are left
    // alone, but the flags below still change.
    if (GetObject().IsAlive()) {
        if (m_canvas)
            m_canvas->SetEnabled(false);
        else
            GetObject().SetActive(false);
        UnregisterBackButton();
    }
    EnableAnimatedText(false);
    Component::SetEnabled(false);
    m_isShowing = false;
}

float UIPanel::ShowPanel(bool animate) {
    Engine::Object& o = GetObject();
    // Drops a hide still under way, whose final SetDisabled would otherwise switch off the panel
    // just shown.
    Tweens().Cancel(o);
    MarkTransition();
    if (!animate) {
        Tweens().DelayedCall(o, TRANSITION_TIME, [this] { SetInteractive(); });
        o.SetLocalScale(Engine::Vec3(1.f));
        SetEnabled();
        return TRANSITION_TIME;
    }
    // A panel caught in mid-hide grows on from its present size, but not from below half: at 0.7
    // it starts from 0.7, at 0.2 from 0.5. A hidden one starts from 0.5.
    float from = m_isShowing ? std::max(o.LocalScale().x, SCALE_UP_SIZE) : SCALE_UP_SIZE;
    o.SetLocalScale(Engine::Vec3(from));
    Tweens().Scale(o, 1.f, TRANSITION_TIME).Ease(Engine::Ease::OutBack).Overshoot(OVERSHOOT).OnComplete([this] {
        SetInteractive();
    });
    ListenToDialogs();
    if (m_playTransisionSounds) Tarn::Sound::Play(SHOW_SOUND, 1.f);
    SetEnabled();
    return TRANSITION_TIME;
}

// The tween runs unscaled, so it finishes and turns input on even while game time stands still. It
// starts from half size whatever the present scale, and plays no sound.
float UIPanel::ShowPanelIgnoreTimeScale() {
    Engine::Object& o = GetObject();
    Tweens().Cancel(o);
    SetEnabled();
    MarkTransition();
    o.SetLocalScale(Engine::Vec3(SCALE_UP_SIZE));
    Tweens()
        .Scale(o, 1.f, TRANSITION_TIME)
        .Ease(Engine::Ease::OutBack)
        .Overshoot(OVERSHOOT)
        .Unscaled()
        .OnComplete([this] { SetInteractive(); });
    ListenToDialogs();
    return TRANSITION_TIME;
}

float UIPanel::HidePanel(bool animate) {
    Engine::Object& o = GetObject();
    StopListeningToDialogs();
    SetNonInteractive();
    // SetDisabled unregisters the button again at the end, so the call has to bear being made
    // twice.
    UnregisterBackButton();
    MarkTransition();
    if (!animate) {
        Tweens().DelayedCall(o, TRANSITION_TIME, [this] { SetDisabled(); });
        return TRANSITION_TIME;
    }
    // Hiding a panel that is not showing still runs the tween and returns the full duration, but
    // makes no sound.
    bool wasShowing = m_isShowing && o.LocalScale().x > 0.f;
    Tweens().Cancel(o);
    Tweens().Scale(o, 0.f, TRANSITION_TIME).Ease(Engine::Ease::InBack).Overshoot(OVERSHOOT).OnComplete([this] {
        SetDisabled();
    });
    if (m_playTransisionSounds && wasShowing) Tarn::Sound::Play(HIDE_SOUND, 1.f);
    return TRANSITION_TIME;
}

// The unscaled counterpart of HidePanel: the same steps on real time, with no sound, so that
// SetDisabled is reached while game time stands still.
float UIPanel::HidePanelIgnoreTimeScale() {
    Engine::Object& o = GetObject();
    StopListeningToDialogs();
    SetNonInteractive();
    UnregisterBackButton();
    Tweens().Cancel(o);
    Tweens()
        .Scale(o, 0.f, TRANSITION_TIME)
        .Ease(Engine::Ease::InBack)
        .Overshoot(OVERSHOOT)
        .Unscaled()
        .OnComplete([this] { SetDisabled(); });
    MarkTransition();
    return TRANSITION_TIME;
}

} // namespace Game
