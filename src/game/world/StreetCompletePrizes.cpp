/*
 * Reorders the wedges in place and leaves m_winningIndex as it was.
 */
#include "game/world/StreetCompletePrizes.h"

#include "engine/base/Random.h"

namespace Game {

void StreetCompletePrizes::ShufflePrizes() {
    Engine::SharedRandom().Shuffle(std::span<UISpinnerPrize>(m_prizes));
}

} // namespace Game
