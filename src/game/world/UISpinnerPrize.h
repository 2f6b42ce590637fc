#pragma once
/// One wedge of the street bonus wheel: a coin prize, and the yard it belongs to (or none for the street's
/// own basic wedges). Its display data (coins, colour, icon, whether it is a jackpot) follows from the prize
/// kind alone, so a wheel can be rebuilt from the street plan at any time.

#include "engine/base/Color.h"
#include "game/world/YardDefinition.h"

#include <string>

namespace Game {

/// What a wedge shows and pays.
struct UISpinnerPrizeDefinition {
    bool isJackpot = false;
    int value = 0;
    Engine::Color color = Engine::Colors::WHITE;
    /// Sprite path of the wedge's picture; empty for no prize.
    std::string icon;
};

class UISpinnerPrize {
public:
    using PrizeType = YardDefinition::PrizeType;

    static constexpr Engine::Color WEDGE_ODD_COLOR{0.35f, 0.8f, 1.f, 1.f};
    static constexpr Engine::Color WEDGE_EVEN_COLOR = Engine::LerpColor(WEDGE_ODD_COLOR, Engine::Colors::WHITE, 0.2f);
    static constexpr Engine::Color WEDGE_JACKPOT_COLOR{1.f, 1.f, 0.42f, 1.f};
    static constexpr Engine::Color WEDGE_MINOR_COLOR{0.53f, 0.08f, 0.21f, 1.f};
    static constexpr Engine::Color WEDGE_MAJOR_COLOR{1.f, 0.5f, 0.22f, 1.f};

    static constexpr const char* ICON_SMALL = "wheel/prizeSmall";
    static constexpr const char* ICON_MEDIUM = "wheel/prizeMedium";
    static constexpr const char* ICON_LARGE = "wheel/prizeLarge";
    static constexpr const char* ICON_JACKPOT = "wheel/prizeJackpot";

    UISpinnerPrizeDefinition GetSpinnerPrizeDefinition() const;

    PrizeType prizeType = PrizeType::NONE;
    /// The yard whose prize this is; -1 for one of the street's basic wedges.
    int yardNumber = -1;
};

} // namespace Game
