/*
 * Looks up a pose's animation name by its enum value; values outside the table give an empty
 * string.
 */
#include "game/world/critters/CritterHorse.h"

namespace Game {

const char* CritterHorse::PoseName(Poses pose) {
    static constexpr const char* NAMES[] = {"idle", "standing", "eatingLoop", "barn"};
    const int i = static_cast<int>(pose);
    return i >= 0 && i < static_cast<int>(Poses::TOTAL) ? NAMES[i] : "";
}

} // namespace Game
