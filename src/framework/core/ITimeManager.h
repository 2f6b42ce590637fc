#pragma once
/// The game clock as feature modules see it (shared property "timeManager"). Both readings are local
/// wall-clock date-times; the anti-tamper one is corrected by the saved offset to network time, and
/// every timer of the game uses it.

#include "engine/time/DateTime.h"

namespace Tarn {

class ITimeManager {
public:
    virtual ~ITimeManager() = default;
    virtual Engine::DateTime NowAntiTamper() const = 0;
    virtual Engine::DateTime NowSystem() const = 0;
};

} // namespace Tarn
