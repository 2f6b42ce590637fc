#pragma once
/// An axis-aligned rectangle: a corner (the lower left when y is up) and a size. Camera viewports,
/// sprite rectangles and pixel areas use it.

#include "engine/base/Math.h"

namespace Engine {

struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Engine
