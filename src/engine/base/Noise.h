#pragma once
/// Smooth 2D gradient noise for organic variation (grass tint, wind, wobble).

namespace Engine {

/// Perlin noise at (x, y), in [0, 1] and mostly well inside it (0.5 on every whole-number grid point). It repeats every
/// 256 units, is the same on every machine, and is continuous across zero, so negative coordinates are as good as
/// positive ones. A non-finite input gives 0.5.
float PerlinNoise(float x, float y);

} // namespace Engine
