#pragma once
/// A box collider: `size` wide and high around the offset, in the object's local space.

#include "engine/physics/Collider2D.h"

namespace Engine {

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size, Vec2 offset = {0.f, 0.f}) : m_size(size) { SetOffset(offset); }

    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size);

    void Fields(FieldVisitor& v) override;

protected:
    void BuildLocalShape(Shape2D& out) const override;

private:
    Vec2 m_size{1.f, 1.f};
};

} // namespace Engine
