#pragma once
/// One animated aspect of an element's object (opacity, position, scale, turn, colour, active flag,
/// actions, sounds), with an authored entry per state it answers. When the element enters a state,
/// the transition moves from wherever it is towards that state's entry over the entry's time, shaped
/// by the entry's curve; a state without an entry leaves the look where it is and counts as done at
/// once. An interrupted transition reverses from the mirrored point, so going back takes only the
/// time already spent. Progress is lerped without clamping, so back and elastic curves overshoot.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/ui/AnimationUtils.h"
#include "framework/ui/UIElementState.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace Tarn {

class UIElement;

/// One state's target, as authored; each kind of transition derives its own entry.
class UITransitionEntry : public Engine::Record {
public:
    UIElementState state;
    float transitionTime = 0.f;
    AnimationUtils::TweenType curve = AnimationUtils::TweenType::Linear;
    float overshoot = 1.f;

    /// False: the progress reaches the transition raw, without clamping or easing.
    virtual bool UsesTween() const { return true; }
    float GetTweenedProgress(float progress, bool allowUnclamped) const;

    void Fields(Engine::FieldVisitor& v) override;
};

class UIStateTransition : public Engine::Component {
public:
    using UIStateTransitionDelegate = std::function<void(UIStateTransition&)>;

    /// The element changed state; `onComplete` replaces any earlier callback and runs when the entry
    /// for the state has played (at once when there is none, or when it is already there).
    virtual void SetState(const UIElementState& state, UIElement* originElement, UIStateTransitionDelegate onComplete);
    virtual void UpdateTransition(float dt);
    virtual bool IsComplete() const { return m_progress >= 1.f; }

    const UITransitionEntry* CurrentTransition() const { return m_currentTransition; }
    const UIElementState& CurrentState() const { return m_currentState; }
    float Progress() const { return m_progress; }
    UIElement* Element();

protected:
    void OnCreate() override { OnAwake(); }
    virtual void OnAwake() {}

    /// The kind's entries, in authored order.
    virtual std::vector<UITransitionEntry*> TransitionEntries() = 0;
    virtual bool AllowUnclampedProgress() const { return false; }
    virtual bool StopUpdateWhenComplete() const { return true; }
    /// Captures where the look starts from.
    virtual void StartTransition() = 0;
    /// Shows the look at an eased progress.
    virtual void ApplyTransition(float progress) = 0;
    virtual void LeaveTransition() {}
    virtual void TransitionComplete();

    const UITransitionEntry* FindEntry(const UIElementState& state);

    UIElementState m_currentState;
    const UITransitionEntry* m_currentTransition = nullptr;
    float m_progress = 1.f;

private:
    Engine::Ref<UIElement> m_element;
    UIStateTransitionDelegate m_onComplete;
    std::unordered_map<UIElementState, const UITransitionEntry*> m_stateLookup;
    bool m_lookupBuilt = false;
};

/// The list field `m_states` that every kind authors, of its own entry type.
template <class Entry>
class UIStateTransitionOf : public UIStateTransition {
public:
    std::vector<Entry> m_states;

    void Fields(Engine::FieldVisitor& v) override { v.Field("m_states", m_states); }

protected:
    const Entry& Current() const { return static_cast<const Entry&>(*m_currentTransition); }
    std::vector<UITransitionEntry*> TransitionEntries() override {
        std::vector<UITransitionEntry*> entries;
        for (Entry& e : m_states)
            entries.push_back(&e);
        return entries;
    }
};

} // namespace Tarn
