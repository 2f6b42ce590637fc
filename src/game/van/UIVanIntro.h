#pragma once
/// The van keeper's introduction: a speech panel with her head, which wobbles while each line types
/// itself out and waits for a press before the next. It runs at the first van visit (who she is and
/// the free boost) and at the first visit that brings a mower part; the back key is ignored meanwhile.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Engine {
class Object;
class UIText;
} // namespace Engine

namespace Game {

class UIPanel;

class UIVanIntro : public Engine::Component {
public:
    static constexpr const char* INTRO_TERMS[] = {"ONBOARDING/VAN_INTRO_0", "ONBOARDING/VAN_INTRO_1",
                                                  "ONBOARDING/VAN_INTRO_2", "ONBOARDING/VAN_INTRO_3"};
    static constexpr const char* SPECIAL_TERMS[] = {"ONBOARDING/VAN_INTRO_5", "ONBOARDING/VAN_INTRO_6",
                                                    "ONBOARDING/VAN_INTRO_7"};
    static constexpr int HELD_EXTRA_CHARACTERS = 3;
    static constexpr float TICK_VOLUME = 0.5f;
    static constexpr float TICK_PITCH_MIN = 0.8f;
    static constexpr float TICK_PITCH_MAX = 1.2f;
    static constexpr const char* OPEN_SOUND = "pageTurn";
    static constexpr const char* TICK_SOUND = "uiButtonUp";
    static constexpr int HEAD_MIN = -4;
    static constexpr int HEAD_MAX = 4;

    void Init();
    /// The first visit's four lines, the first with the rider's name.
    Engine::Routine ShowIntro();
    /// The three lines of the first visit that brings a mower part.
    Engine::Routine ShowIntroSpecialItem();
    /// One line: typed out, then held until a press (or the back key) dismisses it.
    Engine::Routine ShowDialog(std::string text);
    bool IntroPanelIsShowing() const;
    void Hide();
    /// The panel's own button: a line is dismissed by a press anywhere.
    void OnTapDone() {}

    /// The head's angle about the screen axis, in degrees.
    float HeadAngle() const;
    float HeadRest() const { return m_headStart; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    bool PointerHeld() const;
    bool BackPressed() const;
    void SetHeadAngle(float degrees);
    void IgnoreBackKey(bool ignore);

    Engine::Ref<UIPanel> m_introPanel;
    Engine::Ref<Engine::UIText> m_letterText;
    Engine::Ref<Engine::Object> m_talkingHead;
    float m_headStart = 0.f;
};

} // namespace Game
