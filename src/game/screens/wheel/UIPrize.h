#pragma once
/// The prize roulette: the cards of the paints the player does not own yet flick past until the player
/// presses stop; each flick then waits a little longer than the one before, and the paint the roulette
/// settles on is the player's. With every paint owned it says so and waits for OK.

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "game/ui/common/UIPanel.h"

#include <string>
#include <vector>

namespace Engine {
class Object;
class UIImage;
class UIText;
} // namespace Engine

namespace Game {

class CatalogItemDefinition;

class UIPrize : public UIPanel {
public:
    static constexpr float PRIZE_CHANGE_TIME = 0.1f;
    static constexpr const char* PRIZE_ITEM_CLASS = "paint";
    static constexpr const char* STOP_TEXT = "STOP!";
    static constexpr const char* OK_TEXT = "OK";
    static constexpr float STEP_MIN = 0.08f;
    static constexpr float STEP_MAX = 0.12f;
    /// The last wait, in tenths of a second: 4 or 5.
    static constexpr int LIMIT_TENTHS_MIN = 4;
    static constexpr int LIMIT_TENTHS_END = 6;
    static constexpr float AWARD_WAIT = 1.f;
    static constexpr float WOBBLE_OVERSHOOT = 4.f;
    static constexpr const char* FLICK_SOUND = "prizeFlick";
    static constexpr const char* AWARD_SOUND = "reward1";

    /// The card picture of an item: "Sprites/" + its id.
    static std::string GetCardSprite(const CatalogItemDefinition& item);

    Engine::Routine SequenceAwardPrize();
    void OnTapStop() { m_pressedStop = true; }
    /// The paint the last roulette gave, or empty.
    const std::string& AwardedItem() const { return m_awarded; }
    bool IsWaitingForStop() const { return m_waiting; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Routine SequenceHasPrizes(std::vector<const CatalogItemDefinition*> items);
    Engine::Routine SequenceNoPrizes();
    void SetButtonText(const char* text);

    Engine::Ref<Engine::UIImage> m_prizeImage;
    Engine::Ref<Engine::Object> m_noItemsLeft;
    Engine::Ref<Engine::UIText> m_buttonText;
    bool m_pressedStop = false;
    bool m_waiting = false;
    std::string m_awarded;
};

} // namespace Game
