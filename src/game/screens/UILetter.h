#pragma once
/// The letter that comes with a new rank: it is typed out a character at a time (faster while the pointer is
/// held) with a soft tick, and closed with its done button.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Engine {
class UIText;
}

namespace Game {

class UIPanel;

/// The words of one rank's letter.
struct Letter {
    std::string text;
};

class UILetter : public Engine::Component {
public:
    static constexpr int HELD_EXTRA_CHARACTERS = 3;
    static constexpr float TICK_VOLUME = 0.5f;
    static constexpr float TICK_PITCH_MIN = 0.8f;
    static constexpr float TICK_PITCH_MAX = 1.2f;
    static constexpr const char* OPEN_SOUND = "pageTurn";
    static constexpr const char* TICK_SOUND = "uiButtonUp";

    void Init();
    Engine::Routine ShowLetter(Letter letter);
    void OnTapDone() { m_pressedDone = true; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    bool PointerHeld() const;

    Engine::Ref<UIPanel> m_letter;
    Engine::Ref<UIPanel> m_done;
    Engine::Ref<Engine::UIText> m_letterText;
    bool m_pressedDone = false;
};

} // namespace Game
