#pragma once
/// The yard sizes a street plan speaks of, and ANY for chunks that fit every yard. The numbers are
/// authored in street assets, so they never change; the lawn's own size enumeration uses the same ones.

#include <cstdint>

namespace Game {

enum class StreetLevelSize : int32_t { EXTRA_SMALL = 0, SMALL = 1, MEDIUM = 2, LARGE = 3, ANY = 4 };

inline constexpr int STREET_LEVEL_SIZE_COUNT = 5;

} // namespace Game
