/*
 * Drives a tallying number from a caller-supplied value function, on a panel that can come and go
 * around the count. Init must run first: it stores the function and finds the number text the
 * other methods work through, and nothing is counted when there is none.
 */
#include "game/screens/UICashTally.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/ui/common/UITallyText.h"

namespace Game {

void UICashTally::Init(std::function<int()> getValue) {
    UIPanel::Init();
    m_getValueFunc = std::move(getValue);
    m_amount = GetObject().GetComponentInChildren<UITallyText>(true);
    if (UITallyText* amount = m_amount.Get()) {
        amount->Init();
        amount->SetTargetValueImmediate(Value());
    }
}

void UICashTally::UpdateAndShow() {
    if (UITallyText* amount = m_amount.Get(); amount && !amount->IsTallying()) amount->SetTargetValueImmediate(Value());
    ShowPanel(true);
}

void UICashTally::TallyCash(std::function<void()> onComplete) {
    if (UITallyText* amount = m_amount.Get()) amount->SetTargetValue(Value(), std::nullopt, std::move(onComplete));
}

Engine::Routine UICashTally::ShowAndTally(bool hideOnComplete, bool ignoreTimeScale, int fakeDelta, float viewingTime) {
    UITallyText* amount = m_amount.Get();
    if (!amount) co_return;
    if (!IsShowing()) {
        const float d = ignoreTimeScale ? ShowPanelIgnoreTimeScale() : ShowPanel(true);
        co_await Engine::WaitRealSeconds(d);
    }
    // Frames may have passed during the wait, so the text is looked up again through the ref
    // rather than through the pointer taken at the start.
    if (!m_amount) co_return;
    // With a value of 100 and a fakeDelta of 20 the number counts to 120.
    m_amount->SetTargetValue(Value() + fakeDelta, std::nullopt, {}, ignoreTimeScale);
    while (m_amount && m_amount->IsTallying())
        co_await Engine::NextFrame{};
    if (!hideOnComplete) co_return;
    float hide = 0.f;
    if (ignoreTimeScale) {
        co_await Engine::WaitRealSeconds(viewingTime);
        hide = HidePanelIgnoreTimeScale();
    } else {
        co_await Engine::WaitSeconds(viewingTime);
        hide = HidePanel(true);
    }
    co_await Engine::WaitRealSeconds(hide);
}

} // namespace Game
