#pragma once
/// A 2D affine map (rotation, scale, mirroring, shear and translation) in the lawn's plane: how a
/// collider's local shape lands in the world or in its body's frame. z is dropped.

#include "engine/base/Math.h"

#include <cmath>

namespace Engine {

struct Affine2D {
    Vec2 x{1.f, 0.f}; // image of the local x axis
    Vec2 y{0.f, 1.f}; // image of the local y axis
    Vec2 t{0.f, 0.f}; // image of the origin

    /// A rigid placement: rotation by `radians` about z, then the translation.
    static Affine2D FromPose(Vec2 position, float radians) {
        float c = std::cos(radians), s = std::sin(radians);
        return {{c, s}, {-s, c}, position};
    }
    /// The plane part of a world matrix (what a point with local z = 0 does in x and y).
    static Affine2D FromMatrix(const Mat4& m) { return {Vec2(m[0]), Vec2(m[1]), Vec2(m[3])}; }

    Vec2 Apply(Vec2 p) const { return x * p.x + y * p.y + t; }
    Vec2 ApplyVector(Vec2 v) const { return x * v.x + y * v.y; }
    float Determinant() const { return x.x * y.y - y.x * x.y; }

    /// The inverse; a singular map (zero scale) gives the identity, which keeps geometry finite.
    Affine2D Inverse() const {
        float d = Determinant();
        if (d == 0.f) return {};
        Affine2D inv{{y.y / d, -x.y / d}, {-y.x / d, x.x / d}, {0.f, 0.f}};
        inv.t = -inv.ApplyVector(t);
        return inv;
    }

    /// `a * b` applies b first.
    friend Affine2D operator*(const Affine2D& a, const Affine2D& b) {
        return {a.ApplyVector(b.x), a.ApplyVector(b.y), a.Apply(b.t)};
    }

    bool NearlyEquals(const Affine2D& o, float epsilon) const {
        auto near = [epsilon](Vec2 a, Vec2 b) {
            return std::abs(a.x - b.x) <= epsilon && std::abs(a.y - b.y) <= epsilon;
        };
        return near(x, o.x) && near(y, o.y) && near(t, o.t);
    }
};

} // namespace Engine
