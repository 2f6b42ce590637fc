#pragma once
/// The game clock as feature modules see it (shared property "timeManager"). Both readings are local
/// wall-clock date-times as 100 ns ticks since 0001-01-01; the anti-tamper one is corrected by the
/// saved offset to network time, and every timer of the game uses it.

#include <cstdint>

namespace Tarn {

class ITimeManager {
public:
    virtual ~ITimeManager() = default;
    virtual int64_t NowAntiTamper() const = 0;
    virtual int64_t NowSystem() const = 0;
};

} // namespace Tarn
