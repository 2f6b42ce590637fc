#pragma once
/// A local reminder an offer record asks for when the app is left: the notification feature schedules
/// it under its id (moving it into the allowed hours); the texts are terms.

#include "engine/time/DateTime.h"

#include <string>

namespace Game {

struct LocalNotice {
    int id = 0;
    std::string bodyTerm;
    std::string titleTerm;
    /// Local wall-clock time.
    Engine::DateTime fireAt;
};

} // namespace Game
