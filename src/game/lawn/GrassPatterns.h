#pragma once
/// The mow-stripe patterns: for a grass cell (x across, y up) a value of 1 inside a stripe and 0
/// between stripes, which a cut cell writes into the grass data texture. Stripes are 8 cells wide
/// (4 for the fine ones), about three quarters of a unit on every yard size. TEXTURE reads a picture
/// tiled from the lower left, one pixel per cell, value 1 - red.

#include <memory>

namespace Engine {
class Texture;
}

namespace Game {

enum class GrassPatternType : int {
    NONE = 0,
    TEXTURE,
    CHECKER,
    VERTICAL_STRIPE,
    HORIZONTAL_STRIPE,
    DIAGONAL_STRIPE,
    DIAGONAL_STRIPE_REVERSE,
    DIAMOND,
    TARTAN,
    TARTAN_DIAG,
    ZIGZAG,
    FINE_CHECKER,
    FINE_VERTICAL_STRIPE,
    FINE_HORIZONTAL_STRIPE,
    FINE_DIAGONAL_STRIPE,
    FINE_DIAGONAL_STRIPE_REVERSE,
    FINE_DIAMOND,
    FINE_TARTAN,
    FINE_TARTAN_DIAG,
    FINE_ZIGZAG,
    DIAGONAL_CHECKER,
    FINE_DIAGONAL_CHECKER,
    SIERPINSKI,
    TOTAL
};

class GrassPatterns {
public:
    using PatternFunction = float (*)(int x, int y);

    static constexpr int SIZE_NORMAL = 8;
    static constexpr int SIZE_NORMAL_SHIFT = 3;
    static constexpr int SIZE_FINE = 4;
    static constexpr int SIZE_FINE_SHIFT = 2;

    /// The function of a pattern; NONE's for a value out of range.
    static PatternFunction GetPatternFunction(GrassPatternType pattern);
    /// The picture TEXTURE reads (null: TEXTURE gives 0 everywhere).
    static void SetPattern(std::shared_ptr<const Engine::Texture> texture);
    static const std::shared_ptr<const Engine::Texture>& PatternTexture();
};

} // namespace Game
