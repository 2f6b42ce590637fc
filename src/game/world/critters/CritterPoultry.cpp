/*
 * Turns a pose into its animation state name by position; values outside the table give an empty
 * string.
 */
#include "game/world/critters/CritterPoultry.h"

namespace Game {

const char* CritterPoultry::PoseName(Poses pose) {
    static constexpr const char* NAMES[] = {"poultryPecking", "poultryPeckingLoop", "poultrySitting"};
    const int i = static_cast<int>(pose);
    return i >= 0 && i < static_cast<int>(Poses::TOTAL) ? NAMES[i] : "";
}

} // namespace Game
