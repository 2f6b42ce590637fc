/*
 * Runs a routine while the component is enabled that asks the stored function each round and, on a
 * yes, tweens the button up and back to the position Init recorded.
 */
#include "game/ui/common/UIAttractAnim.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "framework/ui/TweenExtensions.h"

namespace Game {

// Call it with the button at rest, since each hop ends at the position read here.
void UIAttractAnim::Init(std::function<bool()> needsAttractFunc) {
    m_trans = Engine::RectTransform::Of(GetObject());
    if (m_trans) m_basePos = m_trans->AnchoredPosition();
    m_needsAttractFunc = std::move(needsAttractFunc);
}

void UIAttractAnim::OnEnable() {
    StartRoutine(CoAttract());
}

void UIAttractAnim::OnDisable() {
    StopAllRoutines();
}

Engine::Routine UIAttractAnim::CoAttract() {
    if (!m_trans) co_await Engine::NextFrame{};
    while (true) {
        if (m_trans && m_needsAttractFunc && m_needsAttractFunc()) {
            Engine::Vec2 up = m_basePos + Engine::Vec2(0.f, HOP_HEIGHT);
            Tarn::TweenExtensions::TweenAnchoredPosition(*m_trans, up, RISE_SECONDS).Ease(Engine::Ease::OutCubic);
            // The fall waits for the rise; started now, it would read its start before the hop.
            Engine::RectTransform* trans = m_trans;
            Engine::Vec2 base = m_basePos;
            Tweens().DelayedCall(GetObject(), RISE_SECONDS, [trans, base] {
                Tarn::TweenExtensions::TweenAnchoredPosition(*trans, base, FALL_SECONDS).Ease(Engine::Ease::OutBounce);
            });
        }
        // Counted from the start of the hop: 1.2 s less 0.3 s up and 0.5 s down leaves 0.4 s of
        // stillness.
        co_await Engine::WaitSeconds(REST_SECONDS);
    }
}

} // namespace Game
