/*
 * Walks the player through a list of steps, one lifted target at a time. DoOnboardingSequence
 * drives it: StepTarget finds the rectangle, ShowInstruction places the text, Lift raises the
 * canvas, and a wait holds the routine until the press or the event. One Lifted record carries the
 * canvas's earlier state from Lift to Restore, so the old target is put back before another is
 * raised. Finish closes the sequence after the last step, or early when a target or button is not
 * found. Waits may outlive the objects involved, so the component and the overlay are checked
 * again after them.
 */
#include "game/screens/OnboardingButtonSequence.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRaycaster.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/core/AnalyticsEventTypes.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/Logging.h"
#include "framework/ui/Sound.h"
#include "game/flow/Game.h"
#include "game/screens/UI.h"
#include "game/screens/UIOnboarding.h"
#include "game/screens/UITextPanel.h"
#include "game/ui/common/UIBackingAnimator.h"
#include "game/ui/common/UIButtonMowing.h"

#include <algorithm>

namespace Game {

using Tarn::Logging;

void OnboardingButtonSequence::Step::Fields(Engine::FieldVisitor& v) {
    v.Field("m_type", m_type);
    v.Field("m_eventType", m_eventType);
    v.Field("m_waitTime", m_waitTime);
    v.Field("m_targetObject", m_targetObject);
    v.Field("m_targetIndex", m_targetIndex);
    v.Field("m_parentFactor", m_parentFactor);
    v.Field("m_isTransition", m_isTransition);
    v.Field("m_instructionText", m_instructionText);
}

void OnboardingButtonSequence::Fields(Engine::FieldVisitor& v) {
    v.Field("m_steps", m_steps);
}

std::string OnboardingButtonSequence::GetId() const {
    return GetObject().Name();
}

// Raises the target, or an ancestor of it, above the blocker. A parentFactor of 2 lifts the
// grandparent, so that the target's surroundings come up with it; the climb stops at the root if
// there are fewer parents.
OnboardingButtonSequence::Lifted OnboardingButtonSequence::Lift(Engine::Object& target, int parentFactor) {
    Engine::Object* lifted = &target;
    for (int i = 0; i < parentFactor && lifted->Parent(); ++i)
        lifted = lifted->Parent();
    Lifted out;
    Engine::Canvas* canvas = lifted->GetComponent<Engine::Canvas>();
    if (!canvas) {
        canvas = &lifted->AddComponent<Engine::Canvas>();
        out.addedCanvas = true;
    }
    out.canvas = canvas;
    // The old sorting values must be read before the two setters below overwrite them, as Restore
    // writes them back.
    out.wasOverriding = canvas->OverridesSorting();
    out.previousOrder = canvas->SortingOrder();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(LIFTED_SORTING_ORDER);
    return out;
}

// Undoes one Lift: a canvas that Lift added is destroyed, while one that was there before gets its
// old sorting back. The record is cleared at the end, so a second call finds no canvas and does
// nothing.
void OnboardingButtonSequence::Restore(Lifted& lifted) {
    Engine::Canvas* canvas = lifted.canvas.Get();
    if (!canvas) return;
    if (lifted.addedCanvas) {
        canvas->Destroy();
    } else {
        canvas->SetOverrideSorting(lifted.wasOverriding);
        canvas->SetSortingOrder(lifted.previousOrder);
    }
    lifted = {};
}

// Success and failure both restore the canvas, acknowledge the point and give the back key back.
// They differ in the blocker, which fades after success but is switched off at once after a
// failure, and in the completion event, which is sent for success alone.
void OnboardingButtonSequence::Finish(UIOnboarding& parent, Lifted& lifted, bool failed) {
    Restore(lifted);
    UIBackingAnimator* blocker = parent.Blocker();
    if (failed) {
        if (blocker) blocker->GetObject().SetActive(false);
    } else {
        if (blocker) blocker->FadeOut();
        if (Game* game = Game::Instance(); game && game->FeatureManager())
            game->FeatureManager()->BroadcastGameFeatureEvent(Tarn::AnalyticsEventTypes::EVENT_ONBOARD_STEP_COMPLETE,
                                                              this, GetId());
    }
    if (OnboardingManager* onboarding = Game::Onboarding()) onboarding->AcknowledgePoint(GetId(), true, true);
    if (UI* ui = UI::Get()) ui->SetShouldIgnoreBackKey(false);
}

Engine::RectTransform* OnboardingButtonSequence::StepTarget(const Step& step, Engine::Object* dynamicTarget) {
    // A step without an authored path uses the object passed in by the caller.
    Engine::Object* target =
        step.m_targetObject.empty() ? dynamicTarget : Engine::LinkBinder::Resolve(GetObject(), step.m_targetObject);
    if (!target) {
        Logging::LogError("Missing transform on onboarding point: " + GetId());
        return nullptr;
    }
    // A negative index keeps the object itself. With three children, index 2 picks the last and
    // index 3 gives null, which is logged below as a missing rectTransform.
    if (step.m_targetIndex >= 0) {
        const auto& children = target->Children();
        target = static_cast<size_t>(step.m_targetIndex) < children.size()
                     ? children[static_cast<size_t>(step.m_targetIndex)]
                     : nullptr;
    }
    Engine::RectTransform* rect = target ? Engine::RectTransform::Of(*target) : nullptr;
    if (!rect) Logging::LogError("Missing rectTransform on onboarding point: " + GetId());
    return rect;
}

// The speech box stands in the half of the screen that the target leaves free.
OnboardingButtonSequence::Instruction OnboardingButtonSequence::ShowInstruction(UIOnboarding& overlay, const Step& step,
                                                                                Engine::RectTransform& rect) {
    Engine::Canvas* own = Engine::Canvas::Containing(rect.GetObject());
    const Engine::Rect r = rect.GetRect();
    const Engine::Vec2 screen = rect.LocalToScreenPoint(r.Min() + r.Size() * 0.5f, own ? own->EventCamera() : nullptr);
    Instruction shown;
    // On a screen 1000 high, a target centred at 501 counts as upper and one at exactly 500 as
    // lower.
    shown.upper = screen.y > static_cast<float>(Engine::Screen::Size().y / 2);
    UITextPanel* panel = shown.upper ? overlay.TextPanelUpper() : overlay.TextPanelLower();
    const Engine::RectTransform::Corners corners = rect.WorldCorners();
    // The corners are folded into a smallest and a largest point, which holds even when the
    // rectangle is rotated and no single corner is the lowest on both axes.
    Engine::Vec3 lo = corners[0], hi = corners[0];
    for (const Engine::Vec3& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    if (panel) panel->ShowText(step.m_instructionText, true, lo, hi, shown.upper);
    shown.panel = panel;
    return shown;
}

// The lifted canvas gets a raycaster of its own while it waits, so that the button above the blocker hears taps.
Engine::Routine OnboardingButtonSequence::CoWaitForButton(Engine::Ref<UIButtonMowing> button,
                                                          Engine::Ref<Engine::Canvas> lifted) {
    Engine::Ref<OnboardingButtonSequence> self(this);
    bool clicked = false;
    // The listener writes to a local of this routine, so it is unsubscribed below before the
    // routine ends.
    const uint64_t listener = button->OnClicked().Subscribe(*this, [&clicked] { clicked = true; });
    Engine::Ref<Engine::CanvasRaycaster> raycaster;
    // A raycaster is added only where none exists, and only an added one is remembered, so the
    // cleanup never destroys one that belonged to the object.
    if (Engine::Canvas* canvas = lifted.Get(); canvas && !canvas->GetObject().GetComponent<Engine::CanvasRaycaster>())
        raycaster = &canvas->GetObject().AddComponent<Engine::CanvasRaycaster>();
    while (self && button && !clicked)
        co_await Engine::NextFrame{};
    if (Engine::CanvasRaycaster* added = raycaster.Get()) added->Destroy();
    if (UIButtonMowing* b = button.Get()) b->OnClicked().Unsubscribe(listener);
}

Engine::Routine OnboardingButtonSequence::CoShowTapPrompt(Engine::Ref<UIOnboarding> overlay, float delay, bool upper) {
    Engine::Ref<OnboardingButtonSequence> self(this);
    co_await Engine::WaitSeconds(delay);
    if (!self || !overlay) co_return;
    if (Engine::Object* tap = overlay->TapToContinue()) {
        // The prompt goes to the side away from the target: y is -400 for an upper target and 400
        // for a lower one.
        if (Engine::RectTransform* tapRect = Engine::RectTransform::Of(*tap))
            tapRect->SetAnchoredPosition({0.f, upper ? -TAP_PROMPT_Y : TAP_PROMPT_Y});
        tap->SetActive(true);
    }
    Tarn::Sound::Play(UIOnboarding::TAP_SOUND);
}

Engine::Routine OnboardingButtonSequence::CoWaitForEvent(Engine::Ref<UIOnboarding> overlay,
                                                         OnboardingManager::OnboardingSequenceEvent event) {
    Engine::Ref<OnboardingButtonSequence> self(this);
    // Without an onboarding manager there is nothing to wait on, and the step passes straight
    // away.
    if (OnboardingManager* onboarding = Game::Onboarding()) co_await onboarding->WaitForEvent(event);
    if (!self || !overlay) co_return;
    if (Engine::Object* tap = overlay->TapToContinue()) tap->SetActive(false);
    Tarn::Sound::Play(UIOnboarding::TAP_SOUND);
}

Engine::Routine OnboardingButtonSequence::DoOnboardingSequence(UIOnboarding& parent, Engine::Object* dynamicTarget) {
    // The parameters are a plain reference and pointer, so Refs are taken before the first wait to
    // tell later whether the objects still exist.
    Engine::Ref<OnboardingButtonSequence> self(this);
    Engine::Ref<UIOnboarding> overlay(&parent);
    Engine::Ref<Engine::Object> dynamic(dynamicTarget);
    const std::string name = GetId();
    if (UI* ui = UI::Get()) ui->SetShouldIgnoreBackKey(true);
    if (Engine::Object* tap = parent.TapToContinue()) tap->SetActive(false);
    if (UIBackingAnimator* blocker = parent.Blocker()) blocker->FadeIn();

    Lifted lifted;
    // Steps are copied, so the step reference below stays valid across waits even if the component
    // goes away.
    const std::vector<Step> steps = m_steps;
    for (size_t s = 0; s < steps.size(); ++s) {
        if (!self || !overlay) co_return;
        const Step& step = steps[s];
        if (Engine::Object* tap = overlay->TapToContinue()) tap->SetActive(false);
        Engine::RectTransform* rect = StepTarget(step, dynamic.Get());
        if (!rect) {
            Finish(*overlay, lifted, true);
            co_return;
        }
        Engine::Object& target = rect->GetObject();
        const Instruction shown = ShowInstruction(*overlay, step, *rect);

        Restore(lifted);
        lifted = Lift(target, step.m_parentFactor);
        if (!lifted.canvas) Logging::LogError("Error with transform on onboarding point: " + name);

        if (step.m_type == OnboardingType::BUTTON) {
            // The button component must sit on the target itself; the ancestor picked by
            // m_parentFactor is not searched.
            Engine::Ref<UIButtonMowing> button(target.GetComponent<UIButtonMowing>());
            if (!button) {
                Logging::LogError("OnboardingButtonSequence Failed to find the target button for " + name +
                                  " step: " + std::to_string(s));
                Finish(*overlay, lifted, true);
                co_return;
            }
            co_await CoWaitForButton(button, lifted.canvas);
        } else {
            // Other events show no prompt and do not use m_waitTime.
            if (step.m_eventType == OnboardingManager::OnboardingSequenceEvent::CLICKED_ANYWHERE) {
                co_await CoShowTapPrompt(overlay, step.m_waitTime, shown.upper);
                if (!self || !overlay) co_return;
            }
            co_await CoWaitForEvent(overlay, step.m_eventType);
        }
        if (!self || !overlay) co_return;

        if (UITextPanel* panel = shown.panel.Get()) panel->SetDisabled();
        // UI::Get() is asked again every frame, since the UI may disappear during the transition.
        if (step.m_isTransition)
            while (UI::Get() && UI::Get()->IsTransitioning())
                co_await Engine::NextFrame{};
        // The last target stays lifted until Finish: with three steps, this restores after steps 0
        // and 1 but not after step 2.
        if (s + 1 < steps.size()) Restore(lifted);
    }
    if (self && overlay) Finish(*overlay, lifted, false);
}

} // namespace Game
