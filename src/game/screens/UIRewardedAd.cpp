/*
 * Runs the advert prompt as a small set of looks over the same linked objects. SetAcceptAction
 * resets it to the question and stores the callback, OnClick reports the answer and, on a yes,
 * moves on to the waiting look, and ShowResult ends with one of two icons. Links that are not set
 * are skipped, so a prompt without some of its parts still works through the steps.
 */
#include "game/screens/UIRewardedAd.h"

#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "framework/ui/Localisation.h"
#include "game/ui/common/UIButtonMowing.h"

namespace Game {

// The strings are the keys handed to the visitor, separate from the member names, so m_sucessIcon
// has to keep its spelling wherever that key is used.
void UIRewardedAd::Fields(Engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    Engine::LinkRef(v, "m_acceptButton", m_acceptButton);
    Engine::LinkRef(v, "m_declineButton", m_declineButton);
    Engine::LinkRef(v, "m_acceptButtonText", m_acceptButtonText);
    Engine::LinkRef(v, "m_advertsStatusText", m_advertsStatusText);
    Engine::LinkRef(v, "m_loadingIcon", m_loadingIcon);
    Engine::LinkRef(v, "m_sucessIcon", m_sucessIcon);
    Engine::LinkRef(v, "m_failIcon", m_failIcon);
}

void UIRewardedAd::SetAcceptAction(AcceptAction action, int coins) {
    for (UIButtonMowing* button : {m_acceptButton.Get(), m_declineButton.Get()})
        if (button) button->GetObject().SetActive(true);
    if (Engine::UIText* status = m_advertsStatusText.Get()) status->GetObject().SetActive(false);
    for (Engine::Object* icon : {m_loadingIcon.Get(), m_sucessIcon.Get(), m_failIcon.Get()})
        if (icon) icon->SetActive(false);
    m_action = std::move(action);
    // Drops the subscriptions of an earlier offer first; without this, a prompt shown twice would
    // answer twice for one press. It leaves m_action alone, so the order against the line above
    // does not matter.
    RemoveAllAcceptActions();
    if (UIButtonMowing* accept = m_acceptButton.Get())
        accept->OnClicked().Subscribe(*this, [this] { OnClick(Tarn::DialogResult::YES); });
    if (UIButtonMowing* decline = m_declineButton.Get())
        decline->OnClicked().Subscribe(*this, [this] { OnClick(Tarn::DialogResult::NO); });
    if (Engine::UIText* text = m_acceptButtonText.Get()) text->SetText(std::to_string(coins));
}

void UIRewardedAd::RemoveAllAcceptActions() {
    for (UIButtonMowing* button : {m_acceptButton.Get(), m_declineButton.Get()})
        if (button) button->OnClicked().Unsubscribe(*this);
}

void UIRewardedAd::OnClick(Tarn::DialogResult result) {
    // The callback hears both answers, and before the look changes. A no ends there, with the
    // buttons still up; hiding the prompt is left to others.
    if (m_action) m_action(result);
    if (result != Tarn::DialogResult::YES) return;
    for (UIButtonMowing* button : {m_acceptButton.Get(), m_declineButton.Get()})
        if (button) button->GetObject().SetActive(false);
    if (Engine::UIText* status = m_advertsStatusText.Get()) {
        status->GetObject().SetActive(true);
        status->SetText(Tarn::Localisation::Localise(ADVERT_INCOMING));
    }
    if (Engine::Object* loading = m_loadingIcon.Get()) loading->SetActive(true);
    for (Engine::Object* icon : {m_sucessIcon.Get(), m_failIcon.Get()})
        if (icon) icon->SetActive(false);
}

// Shared by both outcomes: the caller gives the icon to show, the one to hide, the text's term and
// the member function that animates the icon. The text is updated even when the icon is not
// linked.
void UIRewardedAd::ShowResult(Engine::Object* shown, Engine::Object* other, const char* term,
                              void (UIRewardedAd::*animate)()) {
    if (other) other->SetActive(false);
    if (Engine::Object* loading = m_loadingIcon.Get()) loading->SetActive(false);
    if (Engine::UIText* status = m_advertsStatusText.Get()) {
        status->GetObject().SetActive(true);
        status->SetText(Tarn::Localisation::Localise(term));
    }
    if (!shown) return;
    // An older scale tween on this icon is cancelled first, as it would fight the new one. The
    // icon is then scaled to zero before it is activated, so it does not flash at full size during
    // the ICON_DELAY wait.
    Tweens().Cancel(*shown);
    shown->SetLocalScale(Engine::Vec3(0.f));
    shown->SetActive(true);
    Tweens().DelayedCall(*this, ICON_DELAY, [this, animate] { (this->*animate)(); }).Unscaled();
}

void UIRewardedAd::ShowSucessState() {
    ShowResult(m_sucessIcon.Get(), m_failIcon.Get(), ADVERT_SUCCESS, &UIRewardedAd::AnimateSucessIcon);
}

void UIRewardedAd::ShowFailState() {
    ShowResult(m_failIcon.Get(), m_sucessIcon.Get(), ADVERT_FAILED, &UIRewardedAd::AnimateFailIcon);
}

void UIRewardedAd::AnimateSucessIcon() {
    // Checked again here because the prompt may have been hidden during the delay.
    if (Engine::Object* icon = m_sucessIcon.Get(); icon && icon->IsActiveInHierarchy())
        Tweens().Scale(*icon, 1.f, ICON_SECONDS).Ease(Engine::Ease::OutBack).Overshoot(ICON_OVERSHOOT).Unscaled();
}

void UIRewardedAd::AnimateFailIcon() {
    if (Engine::Object* icon = m_failIcon.Get(); icon && icon->IsActiveInHierarchy())
        Tweens().Scale(*icon, 1.f, ICON_SECONDS).Ease(Engine::Ease::OutBack).Overshoot(ICON_OVERSHOOT).Unscaled();
}

} // namespace Game
