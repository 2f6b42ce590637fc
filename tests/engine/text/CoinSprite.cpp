/*
 * Draws a gold disc with a darker rim that fills a square image, its edge smoothed through alpha.
 */
#include "CoinSprite.h"

#include <cmath>

namespace Engine::Testing {

RasterImage MakeCoinSprite(int size) {
    RasterImage coin(size, size, Colors::CLEAR);
    const Color gold = *Color::FromHex("#FFC93C"), rim = *Color::FromHex("#C98A1A");
    float radius = 0.5f * float(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float d = glm::length(Vec2(float(x) + 0.5f, float(y) + 0.5f) - Vec2(radius));
            // Fades over the last pixel: with radius 16, a distance of 15.5 gives 0.5.
            float cover = Clamp01(radius - d);
            Color c = d > radius * 0.78f ? rim : gold;
            coin.At(x, y) = c.WithAlpha(cover);
        }
    }
    return coin;
}

} // namespace Engine::Testing
