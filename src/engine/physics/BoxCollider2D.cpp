/*
 * Supplies the rectangle outline that the base collider caches and places in the world.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace Engine {

void BoxCollider2D::SetSize(Vec2 size) {
    m_size = size;
    MarkShapeChanged();
}

void BoxCollider2D::BuildLocalShape(Shape2D& out) const {
    Vec2 h = glm::abs(m_size) * 0.5f;
    // A negative size counts as its absolute value; a zero side leaves the shape without pieces.
    if (h.x <= 0.f || h.y <= 0.f) return;
    Vec2 o = Offset();
    out.pieces.push_back({o + Vec2(-h.x, -h.y), o + Vec2(h.x, -h.y), o + Vec2(h.x, h.y), o + Vec2(-h.x, h.y)});
}

void BoxCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    v.Field("m_size", m_size);
}

} // namespace Engine
