/*
 * Intersects a ray with the collider's sphere in world space and reports the distance at which the
 * ray enters.
 */
#include "engine/physics/SphereCollider3D.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::optional<float> SphereCollider3D::Raycast(const Ray& ray, float maxDistance) const {
    const Mat4& toWorld = GetObject().LocalToWorld();
    Vec3 center = Vec3(toWorld * Vec4(Center(), 1.f));
    // The lengths of the matrix's first three columns are the axis scales.
    float scale =
        std::max({glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])), glm::length(Vec3(toWorld[2]))});
    float radius = std::abs(m_radius) * scale;
    Vec3 toCenter = center - ray.origin;
    float along = glm::dot(toCenter, ray.direction);
    // Pythagoras gives the squared distance from the centre to the ray's line; this needs a
    // direction of length 1.
    float missSqr = glm::dot(toCenter, toCenter) - along * along;
    if (missSqr > radius * radius) return std::nullopt;
    float enter = along - std::sqrt(radius * radius - missSqr);
    // A ray that starts inside has its entry behind it and does not hit.
    if (enter < 0.f || enter > maxDistance) return std::nullopt;
    return enter;
}

void SphereCollider3D::Fields(FieldVisitor& v) {
    Collider3D::Fields(v);
    v.Field("m_radius", m_radius);
}

} // namespace Engine
