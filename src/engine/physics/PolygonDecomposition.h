#pragma once
/// Splits a simple polygon (convex or concave, either winding) into convex counter-clockwise pieces of
/// at most `maxVertices` corners, as Box2D needs: ear clipping, then merging neighbouring pieces while
/// the union stays convex and small enough, so a convex input comes back whole when it fits.

#include "engine/base/Math.h"

#include <span>
#include <vector>

namespace Engine {

struct PolygonDecomposition {
    std::vector<std::vector<Vec2>> pieces;
    /// False when the outline crosses itself or collapses; `pieces` then covers what could be split.
    bool complete = true;

    static PolygonDecomposition Split(std::span<const Vec2> outline, size_t maxVertices = 8);
};

} // namespace Engine
