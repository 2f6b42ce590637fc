#pragma once
/// The four yard sizes, and ANY for chunks that fit every yard. The numbers are stored in authored
/// content (chunk sets, yard kinds), so they never change.

#include <string_view>

namespace Game {

enum class LevelSize : int { EXTRA_SMALL = 0, SMALL = 1, MEDIUM = 2, LARGE = 3, ANY = 4 };

inline constexpr int LEVEL_SIZE_COUNT = 5;

inline constexpr bool IsYardSize(LevelSize size) {
    return size >= LevelSize::EXTRA_SMALL && size <= LevelSize::LARGE;
}

} // namespace Game
