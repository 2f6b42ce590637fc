#pragma once
/// The tuning of the game's counters (the coin and token tallies), authored as one settings asset.

#include "framework/ui/UITallyProps.h"

namespace Game {

class TallyProps final : public Tarn::UITallyProps {};

} // namespace Game
