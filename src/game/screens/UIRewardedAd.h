#pragma once
/// The prompt between lawns that offers coins for watching an advert: accept or decline, then a line
/// saying the advert is coming with a turning blade, and at the end a tick or a cross that pops in, on
/// unscaled time so that a paused game still sees it. The UI root takes it down afterwards.

#include "engine/canvas/UIText.h"
#include "engine/scene/Ref.h"
#include "framework/ui/DialogResult.h"
#include "game/ui/common/UIButtonMowing.h"
#include "game/ui/common/UIPanel.h"

#include <functional>

namespace Game {

class UIRewardedAd : public UIPanel {
public:
    using AcceptAction = std::function<void(Tarn::DialogResult)>;
    static constexpr const char* ADVERT_INCOMING = "GAME/ADVERT_INCOMING";
    static constexpr const char* ADVERT_SUCCESS = "GAME/ADVERT_SUCESSFULL";
    static constexpr const char* ADVERT_FAILED = "GAME/OFFER_ADVERT_FAILED";
    static constexpr float ICON_DELAY = 0.25f;
    static constexpr float ICON_SECONDS = 0.3f;
    static constexpr float ICON_OVERSHOOT = 1.4f;

    virtual void SetAcceptAction(AcceptAction action, int coins);
    void RemoveAllAcceptActions();
    virtual void OnClick(Tarn::DialogResult result);
    void ShowSucessState();
    void ShowFailState();
    void AnimateSucessIcon();
    void AnimateFailIcon();

    UIButtonMowing* AcceptButton() const { return m_acceptButton.Get(); }
    UIButtonMowing* DeclineButton() const { return m_declineButton.Get(); }
    Engine::UIText* StatusText() const { return m_advertsStatusText.Get(); }
    Engine::Object* SuccessIcon() const { return m_sucessIcon.Get(); }
    Engine::Object* FailIcon() const { return m_failIcon.Get(); }
    Engine::Object* LoadingIcon() const { return m_loadingIcon.Get(); }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void ShowResult(Engine::Object* shown, Engine::Object* other, const char* term, void (UIRewardedAd::*animate)());

    Engine::Ref<UIButtonMowing> m_acceptButton;
    Engine::Ref<UIButtonMowing> m_declineButton;
    Engine::Ref<Engine::UIText> m_acceptButtonText;
    Engine::Ref<Engine::UIText> m_advertsStatusText;
    Engine::Ref<Engine::Object> m_loadingIcon;
    Engine::Ref<Engine::Object> m_sucessIcon;
    Engine::Ref<Engine::Object> m_failIcon;
    AcceptAction m_action;
};

} // namespace Game
