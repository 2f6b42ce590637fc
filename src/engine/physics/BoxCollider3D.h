#pragma once
/// A box for tap rays: `size` around the centre, in the object's local space.

#include "engine/physics/Collider3D.h"

namespace Engine {

class BoxCollider3D final : public Collider3D {
public:
    BoxCollider3D() = default;
    explicit BoxCollider3D(Vec3 size, Vec3 center = Vec3(0.f)) : m_size(size) { SetCenter(center); }

    Vec3 Size() const { return m_size; }
    void SetSize(Vec3 size) { m_size = size; }

    std::optional<float> Raycast(const Ray& ray, float maxDistance) const override;
    void Fields(FieldVisitor& v) override;

private:
    Vec3 m_size{1.f};
};

} // namespace Engine
