#pragma once
/// The physics layers and sorting layers the lawn works with. The numbers are the scene's layer
/// numbers; content names them by number.

namespace Game::LawnLayers {

inline constexpr int GRASS = 9;
inline constexpr int DECORATION = 10;
/// Solid parts of chunks: the mower bumps into them and the exit path keeps clear of them.
inline constexpr int BLOCKER = 11;
/// The mower's cutter and the robot mower's snipper, and nothing else: anything on it cuts grass.
inline constexpr int CUTTER = 12;
inline constexpr int DESTRUCTIBLE = 14;
inline constexpr int WALL = 15;

inline constexpr const char* SORTING_BELOW_GRASS = "BelowGrass";
inline constexpr const char* SORTING_CUT_GRASS = "CutGrass";
inline constexpr const char* SORTING_UNCUT_GRASS = "UncutGrass";

inline constexpr const char* TAG_TUTORIAL = "Tutorial";
inline constexpr const char* TAG_TOY = "Toy";
inline constexpr const char* TAG_DESTRUCTIBLE = "Destructible";

} // namespace Game::LawnLayers
