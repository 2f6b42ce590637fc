#pragma once
/// An axis-aligned box in the lawn's plane, for world bounds of colliders. An empty box (min > max)
/// contains nothing and grows to the first point added.

#include "engine/base/Math.h"

#include <limits>

namespace Engine {

struct Bounds2D {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x || min.y > max.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return IsEmpty() ? Vec2(0.f) : max - min; }
    Vec2 Extents() const { return Size() * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    void Encapsulate(Vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};

} // namespace Engine
