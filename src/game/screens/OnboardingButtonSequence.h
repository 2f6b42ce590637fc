#pragma once
/// One onboarding point's guided steps, on an object named after the point under the overlay's hooks.
/// Each step lifts one target above the darkened screen with a speech box beside it, and waits for that
/// very button to be pressed or, for an event step, for a tap anywhere.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/flow/OnboardingManager.h"

#include <string>
#include <vector>

namespace Engine {
class Canvas;
class CanvasRaycaster;
class RectTransform;
} // namespace Engine

namespace Game {

class UIButtonMowing;
class UIOnboarding;
class UITextPanel;

class OnboardingButtonSequence : public Engine::Component {
public:
    enum class OnboardingType : int32_t { BUTTON = 0, EVENT = 1 };
    static constexpr int LIFTED_SORTING_ORDER = 2;
    static constexpr float TAP_PROMPT_Y = 400.f;

    struct Step : Engine::Record {
        OnboardingType m_type = OnboardingType::BUTTON;
        OnboardingManager::OnboardingSequenceEvent m_eventType = OnboardingManager::OnboardingSequenceEvent::NONE;
        float m_waitTime = 1.f;
        std::string m_targetObject;
        int32_t m_targetIndex = -1;
        int32_t m_parentFactor = 0;
        bool m_isTransition = false;
        std::string m_instructionText;
        void Fields(Engine::FieldVisitor& v) override;
    };

    /// The point's id is the object's name.
    std::string GetId() const;
    Engine::Routine DoOnboardingSequence(UIOnboarding& parent, Engine::Object* dynamicTarget);
    const std::vector<Step>& Steps() const { return m_steps; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    struct Lifted {
        Engine::Ref<Engine::Canvas> canvas;
        bool addedCanvas = false;
        bool wasOverriding = false;
        int previousOrder = 0;
    };
    Lifted Lift(Engine::Object& target, int parentFactor);
    static void Restore(Lifted& lifted);
    void Finish(UIOnboarding& parent, Lifted& lifted, bool failed);

    struct Instruction {
        Engine::Ref<UITextPanel> panel;
        bool upper = false; // the target stands in the upper half
    };
    Engine::RectTransform* StepTarget(const Step& step, Engine::Object* dynamicTarget);
    Instruction ShowInstruction(UIOnboarding& overlay, const Step& step, Engine::RectTransform& rect);
    Engine::Routine CoWaitForButton(Engine::Ref<UIButtonMowing> button, Engine::Ref<Engine::Canvas> lifted);
    Engine::Routine CoShowTapPrompt(Engine::Ref<UIOnboarding> overlay, float delay, bool upper);
    Engine::Routine CoWaitForEvent(Engine::Ref<UIOnboarding> overlay, OnboardingManager::OnboardingSequenceEvent event);

    std::vector<Step> m_steps;
};

} // namespace Game
