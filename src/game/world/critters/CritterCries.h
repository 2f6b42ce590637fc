#pragma once
/// The volumes of a critter's cries and the wait until the next one, shared by the species.

#include "engine/base/Random.h"

namespace Game::CritterCries {

inline constexpr float LOUD_MIN = 0.7f;
inline constexpr float LOUD_MAX = 0.8f;
inline constexpr float QUIET_MIN = 0.15f;
inline constexpr float QUIET_MAX = 0.3f;
inline constexpr float SEATED_LOUD = 1.f;
inline constexpr float SEATED_QUIET = 0.4f;
inline constexpr float CHIRP_MIN_SHARE = 0.1f;
inline constexpr float CHIRP_MAX_SHARE = 2.f;

inline float Volume(bool loud) {
    return loud ? Engine::SharedRandom().Range(LOUD_MIN, LOUD_MAX) : Engine::SharedRandom().Range(QUIET_MIN, QUIET_MAX);
}
inline float NextChirp(float chirpSeconds) {
    return Engine::SharedRandom().Range(CHIRP_MIN_SHARE * chirpSeconds, CHIRP_MAX_SHARE * chirpSeconds);
}

} // namespace Game::CritterCries
