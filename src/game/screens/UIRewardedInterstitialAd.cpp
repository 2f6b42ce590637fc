/*
 * Adds a countdown to the advert prompt: SetAcceptAction starts it, OnUpdate runs it down each
 * frame, and at its end OnClick is called with a yes, just as if the button had been pressed.
 */
#include "game/screens/UIRewardedInterstitialAd.h"

#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/ui/Localisation.h"

namespace Game {

void UIRewardedInterstitialAd::Fields(Engine::FieldVisitor& v) {
    UIRewardedAd::Fields(v);
    Engine::LinkRef(v, "m_subtitleText", m_subtitleText);
    // Visited along with the links, so despite its capitals this is a value of the object and not
    // a constant.
    v.Field("AD_TIME", AD_TIME);
}

void UIRewardedInterstitialAd::SetAcceptAction(AcceptAction action, int coins) {
    UIRewardedAd::SetAcceptAction(std::move(action), coins);
    m_adOfferAccepted = false;
    m_adTimer = AD_TIME;
    if (Engine::UIText* subtitle = m_subtitleText.Get()) subtitle->GetObject().SetActive(true);
    ShowCount(static_cast<int>(m_adTimer));
}

void UIRewardedInterstitialAd::OnClick(Tarn::DialogResult result) {
    // Answered once, answered for good: a decline in the last moment must not turn into a yes.
    if (m_adOfferAccepted) return;
    // Set for a no as well as a yes, and before the base call, so an answer given from inside the
    // callback is ignored.
    m_adOfferAccepted = true;
    UIRewardedAd::OnClick(result);
}

void UIRewardedInterstitialAd::ShowCount(int seconds) {
    if (Engine::UIText* subtitle = m_subtitleText.Get())
        subtitle->SetText(Tarn::Localisation::LocaliseWithInsertions(TIME_START, seconds));
}

void UIRewardedInterstitialAd::OnUpdate() {
    if (m_adOfferAccepted) {
        if (Engine::UIText* subtitle = m_subtitleText.Get()) subtitle->GetObject().SetActive(false);
        return;
    }
    if (m_adTimer < 0.f) return;
    m_adTimer -= GetScene().Time().DeltaTime();
    // The cast drops the fraction: from 4 seconds, 3.98 already shows 3, and the whole last second
    // shows 0.
    if (m_adTimer >= 0.f) {
        ShowCount(static_cast<int>(m_adTimer));
        return;
    }
    ShowCount(0);
    OnClick(Tarn::DialogResult::YES);
}

} // namespace Game
