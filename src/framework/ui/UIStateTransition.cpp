/*
 * Drives one transition from state to state. SetState looks up the state's entry, mirrors the
 * progress, starts the entry and applies it once with no time passed; later UpdateTransition calls
 * advance it until it completes. The completion callback is moved out before it runs, so it runs
 * once and may itself call SetState.
 */
#include "framework/ui/UIStateTransition.h"

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "framework/ui/UIElement.h"

namespace Tarn {

void UITransitionEntry::Fields(Engine::FieldVisitor& v) {
    // The state travels as its name: the visitor may replace the key, and the state is rebuilt
    // from whatever it holds afterwards.
    std::string key = state.Name();
    v.Field("state", key);
    state = UIElementState::FromAuthored(std::move(key));
    v.Field("transitionTime", transitionTime);
    v.Field("curve", curve);
    v.Field("overshoot", overshoot);
}

float UITransitionEntry::GetTweenedProgress(float progress, bool allowUnclamped) const {
    if (!UsesTween()) return progress;
    if (!allowUnclamped) progress = Engine::Clamp01(progress);
    return AnimationUtils::DoTweenFunc(curve, 0.f, 1.f, progress, overshoot);
}

UIElement* UIStateTransition::Element() {
    if (!m_element) m_element = GetObject().GetComponent<UIElement>();
    return m_element.Get();
}

const UITransitionEntry* UIStateTransition::FindEntry(const UIElementState& state) {
    if (!m_lookupBuilt) {
        // A later entry for the same state replaces an earlier one.
        for (UITransitionEntry* entry : TransitionEntries())
            m_stateLookup[entry->state] = entry;
        m_lookupBuilt = true;
    }
    auto it = m_stateLookup.find(state);
    return it == m_stateLookup.end() ? nullptr : it->second;
}

void UIStateTransition::SetState(const UIElementState& state, UIElement* /*originElement*/,
                                 UIStateTransitionDelegate onComplete) {
    m_currentState = state;
    m_onComplete = std::move(onComplete);
    if (!(m_currentTransition && m_currentTransition->state == state)) {
        if (const UITransitionEntry* entry = FindEntry(state)) {
            LeaveTransition();
            // Interrupted at 0.3, the next entry begins at 0.7 and has 0.3 of its time left; after
            // a finished one it begins at 0.
            m_progress = 1.f - Engine::Clamp01(m_progress);
            m_currentTransition = entry;
            StartTransition();
            UpdateTransition(0.f);
        } else {
            m_currentTransition = nullptr;
            // Full progress makes this count as complete, and lets the next state with an entry
            // begin at 0.
            m_progress = 1.f;
        }
    }
    // An entry with no duration has already completed inside UpdateTransition and used up the
    // callback, so it does not run again here.
    if (IsComplete() && m_onComplete) {
        // Taken out first: the callback may set another state on this very transition.
        UIStateTransitionDelegate done = std::move(m_onComplete);
        m_onComplete = nullptr;
        done(*this);
    }
}

void UIStateTransition::UpdateTransition(float dt) {
    if (!m_currentTransition) return;
    bool wasComplete = IsComplete();
    if (wasComplete && StopUpdateWhenComplete()) return;
    float time = m_currentTransition->transitionTime;
    // A zero time finishes at once instead of dividing by zero.
    m_progress = time == 0.f ? 1.f : m_progress + dt / time;
    ApplyTransition(m_currentTransition->GetTweenedProgress(m_progress, AllowUnclampedProgress()));
    if (!wasComplete && IsComplete()) TransitionComplete();
}

void UIStateTransition::TransitionComplete() {
    // Trims the last frame's excess, such as 1.04, back to 1.
    if (StopUpdateWhenComplete()) m_progress = 1.f;
    if (m_onComplete) {
        UIStateTransitionDelegate done = std::move(m_onComplete);
        m_onComplete = nullptr;
        done(*this);
    }
}

} // namespace Tarn
