#pragma once
/// The view that lets the player admire a finished picture lawn: a continue prompt that blinks slowly until
/// the view is left. It draws nothing else and catches no input, so it may stay active after it is hidden.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class UIText;
}

namespace Game {

class UIPanel;

class UILevelAdmire : public Engine::Component {
public:
    void Show();
    void Hide();
    bool IsShown() const { return m_show; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Routine TextFade();

    Engine::Ref<UIPanel> m_shareButton;
    Engine::Ref<Engine::UIText> m_continueText;
    bool m_show = false;
};

} // namespace Game
