#pragma once
/// The question between lawns while the roadside billboard shows one of our other games: its logo,
/// and whether the player would like a look. Yes opens the game's store page; either answer counts a
/// showing, and yes counts a click too, and the panel goes.

#include "engine/scene/Ref.h"
#include "game/ui/common/UIPanel.h"
#include "game/world/CrossPromoBillboard.h"

#include <vector>

namespace Engine {
class Object;
}

namespace Game {

class UIButtonMowing;

class UICrossPromo : public UIPanel {
public:
    using GameType = CrossPromoBillboard::GAME_TYPE;

    void Init() override;
    void SetupPanel(GameType gameType);
    void OnClickYes();
    void OnClickNo();
    GameType ShownGame() const { return m_gameType; }
    static const char* GameName(GameType gameType);

    void Fields(Engine::FieldVisitor& v) override;

private:
    std::vector<Engine::Ref<Engine::Object>> m_gameLogos;
    Engine::Ref<UIButtonMowing> m_yesButton;
    Engine::Ref<UIButtonMowing> m_noButton;
    GameType m_gameType = GameType::REEF_RUNNER;
};

} // namespace Game
