#pragma once
/// A sphere for tap rays around the centre; under a non-uniform scale it grows with the largest axis.

#include "engine/physics/Collider3D.h"

namespace Engine {

class SphereCollider3D final : public Collider3D {
public:
    SphereCollider3D() = default;
    explicit SphereCollider3D(float radius, Vec3 center = Vec3(0.f)) : m_radius(radius) { SetCenter(center); }

    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

    std::optional<float> Raycast(const Ray& ray, float maxDistance) const override;
    void Fields(FieldVisitor& v) override;

private:
    float m_radius = 0.5f;
};

} // namespace Engine
