#pragma once
/// The first lawn's guide: the intro lines, the rider choice (a drag on the turntable spins the mower),
/// the let's-mow line, and one instruction per tutorial step that waits until the mower heads the way
/// the step asks and then until it reaches that step's mark, where a prop springs back to colour.

#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class UIText;
} // namespace Engine

namespace Game {

class TutorialYard;
class UIButtonMowing;
class UIControlHint;
class UIPanel;

class UITutorial : public Engine::Component {
public:
    static constexpr float MOWER_DRAG_MULTIPLIER = 0.3f;
    static constexpr float FIRST_GAME_ROTATION = -60.f;
    static constexpr float DRAG_FOLLOW = 0.1f;
    static constexpr float DRAG_MAX_DEGREES_PER_SECOND = 360.f;
    static constexpr float INTRO_DELAY = 0.5f;
    static constexpr float INTRO_FADE_SECONDS = 1.f;
    static constexpr float INTRO_LINE_SECONDS = 2.f;
    static constexpr float FADE_SECONDS = 0.2f;
    /// The step whose prop springs back with the brighter chime.
    static constexpr int BRIGHT_STEP_INDEX = 3;
    static constexpr const char* LETS_MOW = "ONBOARDING/LETS_MOW";
    static constexpr const char* STEP_TERM = "ONBOARDING/TUTORIAL_";
    static constexpr const char* DONE_TERM = "ONBOARDING/TUTORIAL_DONE";
    static constexpr const char* REVIVE_PROP = "tutorialRevive";

    void Init();
    Engine::Routine ShowTutorialIntro();
    void FadeOutIntro();
    Engine::Routine ShowTutorialChoice();
    void OnTappedSetRider(int rider);
    void OnTappedDone();
    void ShowLetsGo();
    Engine::Routine ShowAndWaitForStep(const TutorialYard& yard, int index);
    void OnTouchedTrigger() { m_hasTouchedTrigger = true; }
    void OnTappedTooHigh();
    /// The instruction of a step: its direction's term, or the closing one for the last.
    static std::string StepTerm(const TutorialYard& yard, int index);

    float CurrentMowerEquipRotation() const { return m_currentMowerEquipRotation; }
    /// Where the turntable has actually turned the mower so far.
    float ShownMowerRotation() const { return m_shownMowerRotation; }
    void SetCurrentMowerEquipRotation(float degrees) { m_currentMowerEquipRotation = degrees; }
    bool IsChoosing() const;

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    void OnDrag(Engine::Vec2 dragAmount, Engine::Vec2 previousPosition);
    void UpdateMowerDrag();
    void SetInstructionAlpha(float alpha);
    void FadeInstruction(float to);
    Engine::Routine FlashHint();

    Engine::Ref<Engine::CanvasGroup> m_instructionPanel;
    Engine::Ref<Engine::UIText> m_instructionText;
    Engine::Ref<UIControlHint> m_controlHint;
    Engine::Ref<Engine::Object> m_controlAreaHint;
    std::vector<Engine::Ref<Engine::UIText>> m_introTexts;
    Engine::Ref<Engine::UIText> m_letsGoText;
    Engine::Ref<UIPanel> m_choosePanel;
    std::vector<Engine::Ref<UIButtonMowing>> m_riderButtons;
    Engine::Ref<UIButtonMowing> m_okButton;
    Engine::Ref<Engine::Object> m_tooHighZone;
    Engine::Ref<Engine::UIText> m_name;
    Engine::Ref<Engine::UIText> m_description;
    Engine::Ref<Engine::Object> m_dragInput;

    Engine::RoutineHandle m_hintFlash;
    bool m_firstGame = false;
    /// From the rider panel's show until OK is tapped.
    bool m_choosing = false;
    bool m_dragSubscribed = false;
    uint64_t m_dragSubscription = 0;
    float m_currentMowerEquipRotation = FIRST_GAME_ROTATION;
    float m_shownMowerRotation = FIRST_GAME_ROTATION;
    bool m_hasTouchedTrigger = false;
};

} // namespace Game
