/*
 * Spreads a state through a tree of elements and tracks the transitions it sets going. SetState
 * stores the callback, SetTreeState walks children and transitions, and the transitions are
 * collected as pending on the element where the change began. UpdateElement later advances them;
 * as they finish they leave the pending list, and CheckPendingTransitions fires the callback once
 * that list is empty. InitElement has to run first, since it links the parent, gathers the
 * transitions and looks up the UI.
 */
#include "framework/ui/UIElement.h"

#include "engine/scene/Object.h"
#include "framework/core/GameFeatureCallbackOneShot.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIStateTransition.h"

#include <algorithm>

namespace Tarn {

namespace {
constexpr const char* ON_UI_READY = "OnUIReady";
}

UIElement::UIElement() = default;
// Defined here because the unique_ptr member needs the complete GameFeatureCallbackOneShot to
// delete it.
UIElement::~UIElement() = default;

void UIElement::Fields(Engine::FieldVisitor& v) {
    // The name makes a round trip through a local string, so a visitor that writes to the field
    // takes effect, and an empty name turns back into none.
    std::string key = m_initialState.Name();
    v.Field("m_initialState", key);
    m_initialState = UIElementState::FromAuthored(std::move(key));
}

bool UIElement::IsActive() const {
    return GetObject().IsActiveInHierarchy();
}

// The order matters: the parent search settles m_isRoot, which registration in UI() reads, and the
// transitions must be gathered before the initial state can drive them.
void UIElement::InitElement() {
    FindParentElement();
    FindTransitions();
    UI();
    if (m_initialState) SetStateInstant(m_initialState, this);
}

void UIElement::FindParentElement() {
    for (Engine::Object* o = GetObject().Parent(); o; o = o->Parent()) {
        if (UIElement* parent = o->GetComponent<UIElement>()) {
            m_isRoot = false;
            parent->AddChild(*this);
            return;
        }
    }
}

void UIElement::FindTransitions() {
    std::vector<UIStateTransition*> found;
    GetObject().GetComponents(found);
    m_transitions.assign(found.begin(), found.end());
}

void UIElement::AddChild(UIElement& child) {
    m_children.emplace_back(child);
}

// Returns a fresh list without the destroyed children, so callers can loop over it while
// m_children changes.
std::vector<UIElement*> UIElement::Children() const {
    std::vector<UIElement*> out;
    for (const auto& child : m_children)
        if (child) out.push_back(child.Get());
    return out;
}

TarnUI* UIElement::UI() {
    if (!m_ui) CheckAndRegisterToUI();
    return m_ui.Get();
}

void UIElement::CheckAndRegisterToUI() {
    m_ui = GameTarn::TarnUI();
    if (m_ui) {
        m_waitForUI.reset();
        if (m_isRoot) m_ui->AddUIElement(*this);
        return;
    }
    FeatureManager* features = GameTarn::FeatureManager();
    // A wait already in place is kept, so repeated lookups do not subscribe a second time.
    if (!features || m_waitForUI) return;
    m_waitForUI = std::make_unique<GameFeatureCallbackOneShot>(
        *features, ON_UI_READY, GameFeatureEventCallback::Bind(*this, &UIElement::OnUIReady));
}

void UIElement::OnUIReady(const std::string&, const void*, const GameFeatureArgs&) {
    // The one-shot that called us is still running; it is let go at the next lookup.
    m_ui = GameTarn::TarnUI();
    if (m_ui && m_isRoot) m_ui->AddUIElement(*this);
}

bool UIElement::AreAllTransitionsComplete() const {
    return std::all_of(m_transitions.begin(), m_transitions.end(),
                       [](const Engine::Ref<UIStateTransition>& t) { return !t || t->IsComplete(); });
}

void UIElement::SetState(const UIElementState& state, UIElementEventCallback onStateTransitionComplete) {
    if (!state) {
        Logging::LogError("UIElement [" + GetObject().Name() +
                          "]: failed to SetState because the supplied state was null, staying in " +
                          (m_currentState ? m_currentState.Name() : std::string("no state")) + ".");
        // A none state changes nothing, yet the callback still runs at once so that the caller is
        // not left waiting.
        if (onStateTransitionComplete) onStateTransitionComplete(*this);
        return;
    }
    m_pendingTransitions.clear();
    // Must be stored before SetTreeState, because AddPendingTransition collects nothing while
    // there is no callback.
    m_onStateTransitionComplete = std::move(onStateTransitionComplete);
    SetTreeState(state, *this);
    CheckPendingTransitions();
}

void UIElement::SetTreeState(const UIElementState& state, UIElement& sourceElement) {
    m_lastState = m_currentState;
    m_currentState = state;
    for (UIElement* child : Children())
        child->SetTreeState(state, sourceElement);
    Engine::Ref<UIElement> source(sourceElement);
    for (const auto& ref : std::vector(m_transitions)) {
        UIStateTransition* transition = ref.Get();
        if (!transition) continue;
        // Added before the transition starts, so one that reports completion inside its own
        // SetState call is found and removed. The callback holds a Ref to the source and checks
        // it, as the source may be gone by then.
        sourceElement.AddPendingTransition(*transition);
        transition->SetState(state, &sourceElement, [source](UIStateTransition& done) {
            if (UIElement* s = source.Get()) s->RemovePendingTransition(done);
        });
    }
}

void UIElement::AddPendingTransition(UIStateTransition& transition) {
    // Without a callback there is nobody to tell, so nothing is collected.
    if (!m_onStateTransitionComplete) return;
    Engine::Ref<UIStateTransition> ref(transition);
    if (std::find(m_pendingTransitions.begin(), m_pendingTransitions.end(), ref) == m_pendingTransitions.end())
        m_pendingTransitions.push_back(ref);
}

void UIElement::RemovePendingTransition(UIStateTransition& transition) {
    Engine::Ref<UIStateTransition> ref(transition);
    // Only removes; the callback waits for the next CheckPendingTransitions, so it cannot fire
    // halfway through SetTreeState.
    std::erase(m_pendingTransitions, ref);
}

void UIElement::CheckPendingTransitions() {
    // A transition destroyed while it played will never report; it counts as done.
    std::erase_if(m_pendingTransitions, [](const Engine::Ref<UIStateTransition>& t) { return !t; });
    if (m_pendingTransitions.empty()) OnCompleteTransitions();
}

void UIElement::OnCompleteTransitions() {
    if (!m_onStateTransitionComplete) return;
    // Moved out and cleared before the call, so the callback may itself call SetState with a new
    // callback without losing it or being run twice.
    UIElementEventCallback done = std::move(m_onStateTransitionComplete);
    m_onStateTransitionComplete = nullptr;
    done(*this);
}

void UIElement::SetStateInstant(const UIElementState& state, UIElement* sourceElement) {
    SetState(state);
    CompleteAllTransitions(sourceElement);
}

void UIElement::CompleteAllTransitions(UIElement* sourceElement) {
    UIElement* source = sourceElement ? sourceElement : this;
    for (UIElement* child : Children())
        child->CompleteAllTransitions(source);
    // Advancing by the entry's whole transitionTime covers whatever part is left: with 0.2 of 0.5
    // played, a step of 0.5 is more than the 0.3 remaining.
    for (const auto& ref : std::vector(m_transitions))
        if (UIStateTransition* t = ref.Get())
            if (const UITransitionEntry* entry = t->CurrentTransition()) t->UpdateTransition(entry->transitionTime);
}

void UIElement::UpdateElement(float dt) {
    for (const auto& ref : std::vector(m_transitions))
        if (UIStateTransition* t = ref.Get()) t->UpdateTransition(dt);
    for (UIElement* child : Children())
        child->UpdateElement(dt);
    // Checked last, after the children, because their transitions may be pending here and are then
    // reported in the frame they finish.
    CheckPendingTransitions();
}

// An outstanding callback is dropped without being called.
void UIElement::OnElementDestroyed() {
    if (m_ui) m_ui->RemoveElement(*this);
    m_transitions.clear();
    m_pendingTransitions.clear();
    m_onStateTransitionComplete = nullptr;
    m_children.clear();
    m_waitForUI.reset();
}

} // namespace Tarn
