/*
 * Describes a circle by centre and radius, which the base collider caches and places in the world.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
    m_radius = radius;
    MarkShapeChanged();
}

void CircleCollider2D::BuildLocalShape(Shape2D& out) const {
    out.isCircle = true;
    out.center = Offset();
    // A negative radius counts as its absolute value.
    out.radius = std::abs(m_radius);
}

void CircleCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    v.Field("m_radius", m_radius);
}

} // namespace Engine
