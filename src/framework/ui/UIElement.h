#pragma once
/// An interface element: a component that holds a named state and drives the transitions on its own
/// object (fades, moves, scales ...) towards it. Elements form a tree along the scene hierarchy: an
/// element whose nearest ancestor carries an element is that one's child, and one without such an
/// ancestor is a root, which registers with the UI root and is advanced by it once a frame.
///
/// SetState pushes a state down the subtree and calls its callback exactly once, when every
/// transition that the change started has finished; when nothing animates, before it returns. A
/// newer SetState on the same element drops an older callback without calling it. A change that
/// starts on an ancestor takes its transitions over, so a descendant's callback then waits for the
/// descendant's next SetState.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/ui/UIElementState.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarn {

class TarnUI;
class UIStateTransition;
class GameFeatureCallbackOneShot;
class GameFeatureArgs;

class UIElement : public Engine::Component {
public:
    using UIElementEventCallback = std::function<void(UIElement&)>;

    UIElement();
    ~UIElement() override;

    /// Whether the element's object is active in the hierarchy.
    virtual bool IsActive() const;
    virtual void UpdateElement(float dt);
    /// The public way to change state; the callback may be empty.
    virtual void SetState(const UIElementState& state, UIElementEventCallback onStateTransitionComplete = {});
    /// SetState without a callback, then every transition of the subtree lands at its end at once.
    virtual void SetStateInstant(const UIElementState& state, UIElement* sourceElement = nullptr);
    virtual void CompleteAllTransitions(UIElement* sourceElement = nullptr);
    virtual void SetTreeState(const UIElementState& state, UIElement& sourceElement);
    virtual void AddChild(UIElement& child);
    virtual void AddPendingTransition(UIStateTransition& transition);
    virtual void RemovePendingTransition(UIStateTransition& transition);
    virtual void CheckPendingTransitions();

    /// The UI root, looked up (and registered with, for a root) when not known yet.
    TarnUI* UI();
    void CheckAndRegisterToUI();
    /// True when every transition on this object has finished.
    bool AreAllTransitionsComplete() const;

    const UIElementState& CurrentState() const { return m_currentState; }
    const UIElementState& LastState() const { return m_lastState; }
    const UIElementState& InitialState() const { return m_initialState; }
    void SetInitialState(UIElementState state) { m_initialState = std::move(state); }
    bool IsRoot() const { return m_isRoot; }
    std::vector<UIElement*> Children() const;
    size_t PendingTransitionCount() const { return m_pendingTransitions.size(); }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnCreate() override { InitElement(); }
    void OnDestroy() override { OnElementDestroyed(); }

    /// Runs when the component is created: finds its parent element and its transitions, registers a
    /// root with the UI root (now, or when the UI announces itself) and applies the initial state.
    virtual void InitElement();
    virtual void OnElementDestroyed();
    virtual void FindParentElement();
    virtual void FindTransitions();
    virtual void OnCompleteTransitions();

    UIElementState m_initialState;
    UIElementState m_currentState;
    UIElementState m_lastState;
    bool m_isRoot = true;

private:
    void OnUIReady(const std::string& eventType, const void* sender, const GameFeatureArgs& args);

    std::vector<Engine::Ref<UIElement>> m_children;
    std::vector<Engine::Ref<UIStateTransition>> m_transitions;
    std::vector<Engine::Ref<UIStateTransition>> m_pendingTransitions;
    UIElementEventCallback m_onStateTransitionComplete;
    Engine::Ref<TarnUI> m_ui;
    std::unique_ptr<GameFeatureCallbackOneShot> m_waitForUI;
};

} // namespace Tarn
