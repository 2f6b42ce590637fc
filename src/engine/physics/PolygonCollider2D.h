#pragma once
/// A polygon collider from one outline in local space (either winding, concave allowed). The outline
/// is split into convex pieces (LocalShape().pieces) once per change; an outline that crosses itself
/// logs a warning and keeps the pieces that could be made.

#include "engine/physics/Collider2D.h"

#include <vector>

namespace Engine {

class PolygonCollider2D final : public Collider2D {
public:
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vec2> points) : m_points(std::move(points)) {}

    const std::vector<Vec2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points);

    void Fields(FieldVisitor& v) override;

protected:
    void BuildLocalShape(Shape2D& out) const override;

private:
    std::vector<Vec2> m_points;
};

} // namespace Engine
