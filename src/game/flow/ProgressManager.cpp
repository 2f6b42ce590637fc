/*
 * Builds a rank's string key, rank 7 giving LETTERS/LETTER_7, and localises it.
 */
#include "game/flow/ProgressManager.h"

#include "framework/ui/StringTable.h"

#include <string>

namespace Game {

Letter ProgressManager::GetRankLetter(int rank) {
    return Letter{Tarn::StringTable::Localise(RANK_LETTERS + std::to_string(rank))};
}

} // namespace Game
