#pragma once
/// The geometry of one 2D collider: either convex pieces (counter-clockwise, at most
/// MAX_PIECE_VERTICES corners each) or one circle. Colliders describe themselves with it in local
/// space; the same code answers point and circle tests in the world, so a collider's own tests and the
/// physics world's queries agree.

#include "engine/base/Math.h"
#include "engine/physics/Affine2D.h"
#include "engine/physics/Bounds2D.h"

#include <vector>

namespace Engine {

struct Shape2D {
    static constexpr size_t MAX_PIECE_VERTICES = 8;

    std::vector<std::vector<Vec2>> pieces;
    bool isCircle = false;
    Vec2 center{0.f};
    float radius = 0.f;

    bool IsEmpty() const { return isCircle ? radius <= 0.f : pieces.empty(); }
    void Clear() { *this = Shape2D{}; }

    /// The shape under a map. Mirroring keeps the pieces counter-clockwise; a circle's radius grows with
    /// the larger of the two axis scales.
    Shape2D Transformed(const Affine2D& map) const;

    /// Boundary points count as inside.
    bool ContainsPoint(Vec2 p) const;
    bool OverlapsCircle(Vec2 c, float r) const;
    Bounds2D Bounds() const;

    // Tests on one convex counter-clockwise polygon, shared with the physics world.
    static bool ConvexContains(const Vec2* points, size_t count, Vec2 p);
    static float ConvexDistanceSqr(const Vec2* points, size_t count, Vec2 p);
    static float SignedArea(const std::vector<Vec2>& polygon);
};

} // namespace Engine
