#pragma once
/// The offers' saved times: milliseconds from 1970-01-01 00:00 to a local wall-clock reading, taken as
/// it stands, with no time-zone conversion either way.

#include "engine/time/DateTime.h"

#include <cstdint>

namespace Game::OfferTime {

inline int64_t ToMillis(Engine::DateTime time) {
    return (time.Ticks() - Engine::UNIX_EPOCH_TICKS) / Engine::TICKS_PER_MILLISECOND;
}

inline Engine::DateTime FromMillis(int64_t millis) {
    return Engine::DateTime(Engine::UNIX_EPOCH_TICKS + millis * Engine::TICKS_PER_MILLISECOND,
                            Engine::DateTimeKind::Local);
}

} // namespace Game::OfferTime
