/*
 * Looks up a pose's animation state by enum value, so NAMES must keep the enum's order.
 */
#include "game/world/critters/CritterLivestock.h"

namespace Game {

const char* CritterLivestock::PoseName(Poses pose) {
    static constexpr const char* NAMES[] = {"idle", "standing", "eatingLoop"};
    const int i = static_cast<int>(pose);
    return i >= 0 && i < static_cast<int>(Poses::TOTAL) ? NAMES[i] : "";
}

} // namespace Game
