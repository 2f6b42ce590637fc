#pragma once
/// What a rank brings besides its number: the letter that welcomes the player to it.

#include "game/screens/UILetter.h"

namespace Game {

class ProgressManager {
public:
    static constexpr const char* RANK_LETTERS = "LETTERS/LETTER_";
    /// Ranks past this one have no letter, card or hat.
    static constexpr int MAX_LETTER_RANK = 20;

    /// The rank's letter in the current language.
    static Letter GetRankLetter(int rank);
};

} // namespace Game
