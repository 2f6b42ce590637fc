#pragma once
/// A circle collider around the offset. Under a non-uniform scale it stays a circle, sized by the
/// larger axis.

#include "engine/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius, Vec2 offset = {0.f, 0.f}) : m_radius(radius) { SetOffset(offset); }

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

    void Fields(FieldVisitor& v) override;

protected:
    void BuildLocalShape(Shape2D& out) const override;

private:
    float m_radius = 0.5f;
};

} // namespace Engine
