#pragma once
/// Where the placer may put a chunk on the yard's half-unit grid. The numbers are authored.

namespace Game {

enum class ChunkPlacementType : int {
    PLACEHOLDER = 0,
    CENTER = 1,
    SIDE = 2,
    TOP = 3,
    BOTTOM = 4,
    TOP_CORNER = 5,
    BOTTOM_CORNER = 6,
};

} // namespace Game
