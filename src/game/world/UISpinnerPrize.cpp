/*
 * Turns a prize kind into its wedge's coins, colour, icon and jackpot flag through one switch that
 * reads only prizeType.
 */
#include "game/world/UISpinnerPrize.h"

namespace Game {

UISpinnerPrizeDefinition UISpinnerPrize::GetSpinnerPrizeDefinition() const {
    switch (prizeType) {
    case PrizeType::CURRENCY_10:
        return {false, 10, WEDGE_ODD_COLOR, ICON_SMALL};
    case PrizeType::CURRENCY_20:
        return {false, 20, WEDGE_EVEN_COLOR, ICON_SMALL};
    case PrizeType::CURRENCY_50:
        return {false, 50, WEDGE_MINOR_COLOR, ICON_MEDIUM};
    case PrizeType::CURRENCY_75:
        // A third of the way from minor to major: red is 0.53 + 0.33 * 0.47, about 0.69.
        return {true, 75, Engine::LerpColor(WEDGE_MINOR_COLOR, WEDGE_MAJOR_COLOR, 0.33f), ICON_MEDIUM};
    case PrizeType::CURRENCY_100:
        return {false, 100, Engine::LerpColor(WEDGE_MINOR_COLOR, WEDGE_MAJOR_COLOR, 0.66f), ICON_LARGE};
    case PrizeType::CURRENCY_200:
        return {true, 200, WEDGE_MAJOR_COLOR, ICON_LARGE};
    case PrizeType::CURRENCY_500:
        return {true, 500, WEDGE_JACKPOT_COLOR, ICON_JACKPOT};
    case PrizeType::NONE:
        // Leaves the switch for the default definition: 0 coins, white, no icon.
        break;
    }
    return {};
}

} // namespace Game
