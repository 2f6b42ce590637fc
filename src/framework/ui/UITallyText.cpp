/*
 * Counts a number on screen from a start value to a target in timed ticks. SetTargetValue shows
 * the start and, with auto tally on, either jumps to the target or calls StartCount, which plans
 * the ticks. OnUpdate then gathers frame time and calls Tick, and after the last tick FinalUpdate
 * shows the target and opens an end delay. When that delay is over the state returns to NONE and
 * the completion callback runs. WaitForTally can start a count itself and waits for that same
 * return to NONE.
 */
#include "framework/ui/UITallyText.h"

#include "engine/base/Easing.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/canvas/UIText.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/core/Logging.h"
#include "framework/ui/Sound.h"
#include "framework/ui/UIImageAccess.h"
#include "framework/ui/UITextAccess.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Tarn {

namespace {
constexpr Engine::Color BACKING_REST{0.f, 0.f, 0.f, 0.f};
}

void UITallyText::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_icon", m_icon);
    v.Field("m_dontScaleIcon", m_dontScaleIcon);
    v.Field("m_dontScaleText", m_dontScaleText);
    Engine::LinkRef(v, "m_text", m_text);
    v.Field("m_prefix", m_prefix);
    Engine::LinkRef(v, "m_backing", m_backing);
    v.Field("m_backingColorHighlight", m_backingColorHighlight);
    v.Field("m_autoTally", m_autoTally);
    v.Field("m_autoTallyMinimumForEffects", m_autoTallyMinimumForEffects);
    v.Field("m_defaultProps", m_defaultProps);
}

// Props set on this text win over the record named by m_defaultProps. That record is loaded on
// first use and kept; if loading fails, the error is logged and a fresh set of defaults is kept
// instead, so the load is not tried again.
const UITallyProps& UITallyText::Props() {
    if (m_tallyProps) return *m_tallyProps;
    if (!m_loadedDefaultProps) {
        m_loadedDefaultProps.emplace();
        std::string error;
        if (!m_defaultProps.empty() &&
            !Engine::Resources::Shared().LoadRecord(m_defaultProps, *m_loadedDefaultProps, &error)) {
            Logging::LogError(error);
            m_loadedDefaultProps.emplace();
        }
    }
    return *m_loadedDefaultProps;
}

float UITallyText::FrameTime() const {
    const Engine::FrameTime& time = GetScene().Time();
    return m_ignoreTimeScale ? time.UnscaledDeltaTime() : time.DeltaTime();
}

// Works in both directions: from 20 down to 10, a current value of 15 gives -5 / -10 = 0.5. The
// start is tested first, so once FinalUpdate has made start and target equal this gives 0, and the
// division never meets a zero span.
float UITallyText::GetProgress() const {
    if (m_currentValue == m_startValue) return 0.f;
    if (m_currentValue == m_targetValue) return 1.f;
    return static_cast<float>(m_currentValue - m_startValue) / static_cast<float>(m_targetValue - m_startValue);
}

void UITallyText::SetTargetValue(int32_t targetValue, std::optional<int32_t> startValue,
                                 std::function<void()> onComplete, bool ignoreTimeScale) {
    // Repeating the current target, without a different start, leaves a running count undisturbed
    // and does not take the new callback.
    if (targetValue == m_targetValue && !(startValue && *startValue != m_startValue)) return;
    m_ignoreTimeScale = ignoreTimeScale;
    m_state = State::NONE;
    // A count replaced by a new target loses its callback without running it.
    OnComplete = nullptr;
    // With no start given, the count goes on from the value now shown, even in the middle of an
    // earlier count.
    int32_t start = startValue ? *startValue : m_currentValue;
    m_startValue = start;
    m_targetValue = targetValue;
    UpdateText(start);
    if (!m_autoTally || start == targetValue) return;
    // With a minimum of 5, a change from 10 to 13 jumps straight to 13. The callback runs at once
    // here, while the end delay opened by FinalUpdate still has to pass before the state is NONE.
    if (std::abs(targetValue - start) < m_autoTallyMinimumForEffects) {
        FinalUpdate();
        if (onComplete) onComplete();
        return;
    }
    StartCount(std::move(onComplete));
}

void UITallyText::StartCount(std::function<void()> onComplete) {
    const UITallyProps& props = Props();
    Glow(0.f, 1.f, GLOW_IN_SECONDS);
    m_tickCount = 0;
    m_tallyTimer = 0.f;
    UpdateText(m_startValue);
    m_tickTime = props.m_firstTickDelay;
    m_tickDirection = m_startValue < m_targetValue ? 1 : -1;
    int32_t distance = std::abs(m_targetValue - m_startValue);
    // One tick per unit at most, up to the limit for the direction: with the default props, 0 to
    // 100 takes 30 ticks and 0 to 5 takes 5.
    m_ticksTotal = std::min(distance, m_tickDirection > 0 ? props.m_maxTicksUp : props.m_maxTicksDown);
    m_ticksDownRamp = props.m_ticksEaseFromSource;
    // Splits the ticks into three stretches. For 30 ticks with the default props the first is
    // empty, ticks 0 to 21 run fast and 22 to 29 slow down.
    m_ticksUpRamp = m_ticksTotal - props.m_ticksEaseToTarget;
    // Too few ticks for both slow stretches: they meet halfway and the fast one vanishes. For 5
    // ticks the ramps are 0 and -3, the middle truncates to -1, and every tick falls in the final
    // stretch.
    if (m_ticksUpRamp < m_ticksDownRamp) {
        auto middle = static_cast<int32_t>(std::trunc(static_cast<float>(m_ticksDownRamp) +
                                                      static_cast<float>(m_ticksUpRamp - m_ticksDownRamp) * 0.5f));
        m_ticksDownRamp = m_ticksUpRamp = middle;
    }
    m_state = State::TALLYING;
    OnComplete = std::move(onComplete);
}

void UITallyText::OnUpdate() {
    if (m_state == State::END_DELAY) {
        m_tallyTimer += FrameTime();
        if (m_tallyTimer >= Props().m_endingDelay) {
            // The callback is moved out and the state cleared before it runs, so a new count
            // started from inside it is not wiped out afterwards.
            std::function<void()> done = std::move(OnComplete);
            OnComplete = nullptr;
            m_state = State::NONE;
            if (done) done();
        }
        return;
    }
    if (m_state != State::TALLYING) return;
    if (m_tickCount < m_ticksTotal) {
        m_tallyTimer += FrameTime();
        // At most one tick a frame; whatever time is left over is dropped.
        if (m_tallyTimer >= m_tickTime) Tick();
    }
    // Runs in the same frame as the last tick, and also ends a count that was planned with no
    // ticks at all.
    if (m_tickCount >= m_ticksTotal) FinalUpdate();
}

void UITallyText::Tick() {
    const UITallyProps& props = Props();
    m_tallyTimer = 0.f;
    int32_t t = m_tickCount;
    int32_t value;
    if (t < m_ticksDownRamp) {
        // Steps by single units; the first tick, t = 0, shows the start value itself. The wait
        // shrinks from the longest towards the shortest.
        value = m_startValue + t * m_tickDirection;
        float p = Engine::InverseLerp(0.f, static_cast<float>(props.m_ticksEaseFromSource), static_cast<float>(t));
        m_tickTime = Engine::Lerp(props.m_tickTimeMax, props.m_tickTimeMin, Engine::Easing::OutCirc(p));
    } else if (t < m_ticksUpRamp) {
        float p = Engine::InverseLerp(static_cast<float>(m_ticksDownRamp), static_cast<float>(m_ticksUpRamp),
                                      static_cast<float>(t));
        float from = static_cast<float>(m_startValue + m_tickDirection * props.m_ticksEaseFromSource);
        float to = static_cast<float>(m_targetValue - m_tickDirection * props.m_ticksEaseToTarget);
        // Covers the bulk of the distance in even jumps, leaving the units of the slow end. From 0
        // to 100 with the default props it aims at 92: tick 11 of 22 gives 46.
        value = static_cast<int32_t>(std::trunc(Engine::Lerp(from, to, p)));
        m_tickTime = props.m_tickTimeMin;
    } else {
        // Single units again, ending exactly on the target: with 30 ticks towards 100, t = 22
        // gives 93 and t = 29 gives 100.
        value = m_targetValue - m_tickDirection * (std::abs(m_ticksTotal - t) - 1);
        // The range stops at the last tick but one, because the wait set there is the last one
        // used: the longest pause falls just before the target appears.
        float p = Engine::InverseLerp(static_cast<float>(m_ticksTotal - props.m_ticksEaseToTarget),
                                      static_cast<float>(m_ticksTotal - 2), static_cast<float>(t));
        m_tickTime = Engine::Lerp(props.m_tickTimeMin, props.m_tickTimeMax, Engine::Easing::InCirc(p));
    }
    ++m_tickCount;
    UpdateText(value);
    // The last tick plays the completion sound in place of a tick sound. For the others the volume
    // follows the share of ticks done, such as 0.5 after 15 of 30.
    if (m_tickCount < m_ticksTotal) {
        float progress = static_cast<float>(m_tickCount) / static_cast<float>(m_ticksTotal);
        Sound::Play(props.m_soundTick, props.m_soundVolume.GetOutput(progress));
    } else {
        Sound::Play(props.m_soundComplete, 1.f);
    }
}

void UITallyText::FinalUpdate() {
    UpdateText(m_targetValue);
    if (!m_dontScaleIcon) Pop(m_icon.Get());
    if (!m_dontScaleText) Pop(m_text.Get());
    m_tallyTimer = 0.f;
    m_state = State::END_DELAY;
    m_startValue = m_targetValue;
    Glow(1.f, 0.f, GLOW_OUT_SECONDS);
}

void UITallyText::Pop(Engine::Object* object) {
    if (!object) return;
    // Jumps to the larger scale and eases back to 1, whatever scale the object had before.
    object->SetLocalScale(Engine::Vec3(POP_SCALE));
    Tweens().Scale(*object, 1.f, POP_SECONDS).Ease(Engine::Ease::InCubic).Unscaled(m_ignoreTimeScale);
}

void UITallyText::Glow(float from, float to, float seconds) {
    Engine::Object* backing = m_backing.Get();
    if (!backing) return;
    // Stops an earlier fade first, so that glowing in and out do not both write the backing's
    // colour.
    Tweens().Cancel(*backing);
    Engine::Ref<Engine::Object> target(backing);
    Engine::Color highlight = m_backingColorHighlight;
    Tweens()
        .Value(*backing, from, to, seconds,
               [target, highlight](float v) {
                   UIImageAccess::SetColor(target.Get(),
                                           Engine::LerpColor(BACKING_REST, highlight, Engine::Clamp01(v)));
               })
        .Unscaled(m_ignoreTimeScale);
}

// Negative values are shown as 0 but kept as they are in m_currentValue, so progress still counts
// them. An unchanged value is skipped, except when no text has been shown yet.
void UITallyText::UpdateText(int32_t value) {
    int32_t shown = std::max(value, 0);
    if (value == m_currentValue && !m_shownText.empty()) return;
    m_currentValue = value;
    Engine::FormatResult number = Engine::FormatValue(Engine::FormatArg(shown), m_numberFormat);
    m_shownText = m_prefix + number.text;
    UITextAccess::SetText(m_text.Get(), m_shownText);
}

void UITallyText::Complete() {
    std::function<void()> done = std::move(OnComplete);
    OnComplete = nullptr;
    m_state = State::NONE;
    if (done) done();
}

void UITallyText::SkipToCompletion() {
    // Acts only while ticks remain; an end delay already running is left to finish and runs the
    // callback itself.
    if (m_state == State::TALLYING && m_tickCount < m_ticksTotal) Complete();
}

Engine::UIText* UITallyText::CoinVisual() const {
    return m_text ? m_text->GetComponent<Engine::UIText>() : nullptr;
}

Engine::Routine UITallyText::WaitForTally() {
    // Starts a pending count only when idle, with no callback; a count already under way is simply
    // waited for, its end delay included.
    if (m_state == State::NONE && NeedsToTally()) StartCount({});
    while (m_state != State::NONE)
        co_await Engine::NextFrame{};
}

void UITallyText::OnDisable() {
    // Ending the count here runs its callback and clears the state, so a routine in WaitForTally
    // is not left waiting on ticks.
    if (m_state == State::TALLYING && m_tickCount < m_ticksTotal) Complete();
}

} // namespace Tarn
