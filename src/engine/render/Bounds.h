#pragma once
/// An axis-aligned box in world or local space. An empty box (the default) contains nothing, and
/// growing it by a point makes it that point.

#include "engine/base/Math.h"

#include <algorithm>
#include <limits>

namespace Engine {

struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    Bounds() = default;
    Bounds(Vec3 lo, Vec3 hi) : min(lo), max(hi) {}
    static Bounds FromCenterSize(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0.f) : max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }

    void Encapsulate(Vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Encapsulate(const Bounds& b) {
        if (b.IsEmpty()) return;
        min = glm::min(min, b.min);
        max = glm::max(max, b.max);
    }
    bool Contains(Vec3 p) const {
        return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
    }
    bool Intersects(const Bounds& b) const {
        return !IsEmpty() && !b.IsEmpty() && glm::all(glm::lessThanEqual(min, b.max)) &&
               glm::all(glm::lessThanEqual(b.min, max));
    }

    /// The box around this one after an affine transform.
    Bounds Transformed(const Mat4& m) const {
        if (IsEmpty()) return {};
        Vec3 center = Vec3(m * Vec4(Center(), 1.f));
        Vec3 e = Extents();
        Mat3 a = glm::transpose(Mat3(m)); // rows of the linear part
        Vec3 extent{glm::dot(glm::abs(a[0]), e), glm::dot(glm::abs(a[1]), e), glm::dot(glm::abs(a[2]), e)};
        return {center - extent, center + extent};
    }
};

} // namespace Engine
