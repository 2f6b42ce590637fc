#pragma once
/// The advert prompt that accepts by itself: like the rewarded prompt, with a line counting down the
/// seconds until the advert starts. Declining, or accepting early, ends the countdown for good.

#include "game/screens/UIRewardedAd.h"

namespace Game {

class UIRewardedInterstitialAd : public UIRewardedAd {
public:
    static constexpr const char* TIME_START = "GAME/REWARDED_INT_TIME_START";

    void SetAcceptAction(AcceptAction action, int coins) override;
    void OnClick(Tarn::DialogResult result) override;
    bool IsAnswered() const { return m_adOfferAccepted; }
    float TimeLeft() const { return m_adTimer; }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    void ShowCount(int seconds);

    Engine::Ref<Engine::UIText> m_subtitleText;
    float AD_TIME = 4.f;
    float m_adTimer = 0.f;
    bool m_adOfferAccepted = false;
};

} // namespace Game
