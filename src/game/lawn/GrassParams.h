#pragma once
/// One yard's grass look, drawn from the grass settings by a street's grass seed: blade sizes, how
/// blotchy the colour is, the two colours, the blade sprites, how the blades sway. color0 is the
/// lively top colour; color1 the darker ground colour (camera background, cut-blade bottoms,
/// clippings).

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Game {

class GrassSpriteSet;

enum class PerlinNoiseStyle : int { NORMAL = 0, ADD = 1, SUB = 2, TOTAL = 3 };

struct GrassParams {
    float bladeWidth = 1.f;
    float bladeHeightMin = 0.5f;
    float bladeHeightMax = 1.f;
    Engine::Vec2 perlinOffset{0.f};
    float perlinMedian = 0.5f;
    float perlinClamp = 0.5f;
    float perlinStrength = 0.5f;
    Engine::Vec2 perlinScale{0.1f};
    PerlinNoiseStyle noiseStyle = PerlinNoiseStyle::NORMAL;
    float perlinNoiseStrength = 0.2f;
    float noiseStrength = 0.f;
    float movementMagnitude = 0.f;
    float movementSpeed = 0.f;
    float movementFrequency = 0.f;
    float windConstant = 0.f;
    float windGustPower = 0.f;
    Engine::Color color0{0.4f, 0.73f, 0.24f, 1.f};
    Engine::Color color1{0.24f, 0.56f, 0.18f, 1.f};
    /// Owned by the grass settings, which outlive every yard.
    const GrassSpriteSet* sprites = nullptr;
    /// Index into the settings' clippings sprites.
    int clippingsSprite = 0;
};

} // namespace Game
