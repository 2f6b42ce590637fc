#pragma once
/// The panel over the lawn while it is mowed: how much of the lawn is done, the pause button, and the
/// pause screen with resume and quit. A press on a tappable thing in the world (a critter) keeps the pause
/// button deaf for a moment, so the same touch cannot pause the game as well.

#include "engine/scene/Ref.h"
#include "game/ui/common/UIPanel.h"

namespace Engine {
class UIImage;
class UIText;
} // namespace Engine

namespace Game {

class UIInGame : public UIPanel {
public:
    static constexpr float TAP_GUARD_SECONDS = 0.1f;
    static constexpr const char* PROGRESS_TERM = "GAME/LAWN_DONE";

    void Init() override;
    float ShowPanel(bool animate = true) override;
    void ShowPauseButton();
    void HidePauseButton();
    void OnTappedPause();
    void OnTappedUnPause();
    void OnTappedQuitToTitle();
    bool IsPauseScreenShowing() const;

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    void UpdateProgress();

    Engine::Ref<UIPanel> m_pauseScreen;
    Engine::Ref<Engine::Object> m_pauseButton;
    Engine::Ref<Engine::UIImage> m_progressFill;
    Engine::Ref<Engine::UIText> m_progressText;
    float m_tapTimer = TAP_GUARD_SECONDS;
};

} // namespace Game
