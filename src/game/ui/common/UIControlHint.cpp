/*
 * Runs a finger image through a looping press, swipe and lift in one direction. Showing stops
 * whatever ran before, makes the finger transparent and starts a coroutine that loops until it is
 * stopped. Hiding stops that coroutine and fades the finger out before the hint's object goes
 * inactive. The coroutine starts tweens and then waits on its own clock, so the constants decide
 * which tweens overlap.
 */
#include "game/ui/common/UIControlHint.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "framework/ui/TweenExtensions.h"

namespace Game {

using Tarn::TweenExtensions;

void UIControlHint::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_finger", m_finger);
    v.Field("m_initialDelay", m_initialDelay);
    v.Field("m_loopDelay", m_loopDelay);
}

void UIControlHint::StopHint() {
    StopRoutine(m_fingerSequence);
    if (m_finger) Tweens().Cancel(m_finger->GetObject());
}

void UIControlHint::ShowHint(Tarn::MapDirection::Id dir) {
    StopHint();
    // CoHint dereferences the finger without a test, so it must not be started without one.
    if (!m_finger) return;
    m_finger->SetAlpha(0.f);
    GetObject().SetActive(true);
    m_finger->GetObject().SetActive(true);
    m_fingerSequence = StartRoutine(CoHint(dir));
}

void UIControlHint::Hide() {
    StopHint();
    if (!m_finger) {
        GetObject().SetActive(false);
        return;
    }
    // The callback tests a Ref instead of using a captured this, in case the object is gone when
    // the fade ends.
    Engine::Ref<Engine::Object> self(&GetObject());
    TweenExtensions::TweenAlpha(*m_finger, 0.f, FADE_SECONDS).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

Engine::Routine UIControlHint::CoHint(Tarn::MapDirection::Id dir) {
    co_await Engine::WaitSeconds(m_initialDelay);
    Engine::Object& finger = m_finger->GetObject();
    Engine::RectTransform* rect = Engine::RectTransform::Of(finger);
    // For a direction of (1, 0), with (-1, 0) as its opposite, the finger runs from (-100, 0) to
    // (100, 0), 200 units in all.
    Engine::Vec2 from = Tarn::MapDirection::ToVector(Tarn::MapDirection::Opposite(dir)) * SWIPE_DISTANCE;
    Engine::Vec2 to = Tarn::MapDirection::ToVector(dir) * SWIPE_DISTANCE;
    while (true) {
        finger.SetLocalScale(Engine::Vec3(1.f));
        if (rect) rect->SetAnchoredPosition(from);
        TweenExtensions::TweenAlpha(*m_finger, 0.f, 1.f, FADE_SECONDS);
        TweenExtensions::TweenScale(finger, Engine::Vec3(PRESSED_SCALE), FADE_SECONDS).Ease(Engine::Ease::InCubic);
        co_await Engine::WaitSeconds(FADE_SECONDS);
        // This tween takes 0.1 s but the wait after it 0.2 s, so the finger rests for 0.1 s before
        // it slides.
        TweenExtensions::TweenScale(finger, Engine::Vec3(HELD_SCALE), HOLD_SECONDS);
        co_await Engine::WaitSeconds(FADE_SECONDS);
        if (rect) TweenExtensions::TweenAnchoredPosition(*rect, to, SWIPE_SECONDS).Ease(Engine::Ease::InOutCubic);
        co_await Engine::WaitSeconds(SWIPE_WAIT_SECONDS);
        TweenExtensions::TweenScale(finger, Engine::Vec3(1.f), FADE_SECONDS);
        TweenExtensions::TweenAlpha(*m_finger, 0.f, FADE_SECONDS);
        // The 0.2 s fade-out runs inside this delay, so a shorter delay would restart the loop in
        // mid-fade. With the default of 1 s a round takes 0.2 + 0.2 + 0.5 + 1 = 1.9 s.
        co_await Engine::WaitSeconds(m_loopDelay);
    }
}

} // namespace Game
