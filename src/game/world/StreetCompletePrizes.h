#pragma once
/// The wedges of a street's bonus wheel and the one it will stop on. The street's basic wheel is a
/// 500-coin jackpot and small coin wedges; finishing the street swaps some of them for its yards' own
/// prizes (StreetManager::CalculateStreetCompletePrizes).

#include "game/world/UISpinnerPrize.h"

#include <vector>

namespace Game {

class StreetCompletePrizes {
public:
    /// Reorders the wedges with the shared generator.
    void ShufflePrizes();

    int m_winningIndex = 0;
    std::vector<UISpinnerPrize> m_prizes;
};

} // namespace Game
