#pragma once
/// The physics layers, sorting layers and tags the lawn works with, as plain numbers and names for
/// the lawn's code. They come from the game's one table of layers and tags, so each keeps one value.

#include "game/flow/GameDefines.h"
#include "game/flow/Layers.h"

namespace Game::LawnLayers {

inline constexpr int GRASS = Layers::ToInt(Layers::LayerIds::Grass);
inline constexpr int DECORATION = Layers::ToInt(Layers::LayerIds::Decoration);
/// Solid parts of chunks: the mower bumps into them and the exit path keeps clear of them.
inline constexpr int BLOCKER = Layers::ToInt(Layers::LayerIds::Blocker);
/// The mower's cutter and the robot mower's snipper, and nothing else: anything on it cuts grass.
inline constexpr int CUTTER = Layers::ToInt(Layers::LayerIds::Cutter);
inline constexpr int DESTRUCTIBLE = Layers::ToInt(Layers::LayerIds::Destructible);
inline constexpr int WALL = Layers::ToInt(Layers::LayerIds::Wall);
/// Balls and their goals: they lie on the lawn (it is not cut out under them), and they keep their room in a
/// chunk clear of other chunks.
inline constexpr int TOY = Layers::ToInt(Layers::LayerIds::Toy);

inline constexpr const char* SORTING_BELOW_GRASS = "BelowGrass";
inline constexpr const char* SORTING_CUT_GRASS = "CutGrass";
inline constexpr const char* SORTING_UNCUT_GRASS = "UncutGrass";

inline constexpr const char* TAG_TUTORIAL = TagDefines::TUTORIAL;
inline constexpr const char* TAG_TOY = TagDefines::TOY;
inline constexpr const char* TAG_DESTRUCTIBLE = TagDefines::DESTRUCTIBLE;

} // namespace Game::LawnLayers
