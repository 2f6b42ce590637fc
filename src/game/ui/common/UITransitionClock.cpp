/*
 * Raises a shared deadline to the later end: 0.3 s added at 10.0 leaves 10.4 standing.
 */
#include "game/ui/common/UITransitionClock.h"

#include <algorithm>

namespace Game {

void UITransitionClock::AddTransitionTime(float seconds, double now) {
    s_until = std::max(s_until, now + static_cast<double>(seconds));
}

} // namespace Game
