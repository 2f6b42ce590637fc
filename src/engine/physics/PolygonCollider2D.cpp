/*
 * Turns an outline into the convex pieces the base collider works with. A new outline only marks
 * the shape as changed; the split happens when BuildLocalShape runs.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/base/Log.h"
#include "engine/physics/PolygonDecomposition.h"
#include "engine/scene/Object.h"

namespace Engine {

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    m_points = std::move(points);
    MarkShapeChanged();
}

void PolygonCollider2D::BuildLocalShape(Shape2D& out) const {
    std::vector<Vec2> moved = m_points;
    for (Vec2& p : moved)
        p += Offset();
    // The copy already carries the offset, so the pieces need no further shift.
    PolygonDecomposition split = PolygonDecomposition::Split(moved, Shape2D::MAX_PIECE_VERTICES);
    // An empty outline also comes back incomplete, but gives no warning.
    if (!split.complete && !m_points.empty())
        Log::Warningf("PolygonCollider2D on '{}': the outline of {} points crosses itself or has no area",
                      GetObject().Name(), m_points.size());
    out.pieces = std::move(split.pieces);
}

void PolygonCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    v.Field("m_points", m_points);
}

} // namespace Engine
