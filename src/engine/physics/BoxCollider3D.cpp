#include "engine/physics/BoxCollider3D.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

std::optional<float> BoxCollider3D::Raycast(const Ray& ray, float maxDistance) const {
    // In the box's own space the ray is still a line with the same parameter: t stays a world distance
    // because the world direction is unit length.
    const Mat4 toLocal = GetObject().WorldToLocal();
    Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1.f)) - Center();
    Vec3 direction = Vec3(toLocal * Vec4(ray.direction, 0.f));
    Vec3 half = glm::abs(m_size) * 0.5f;
    float enter = -std::numeric_limits<float>::max();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-12f) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        float a = (-half[axis] - origin[axis]) / direction[axis];
        float b = (half[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    if (enter > leave || enter < 0.f || enter > maxDistance) return std::nullopt;
    return enter;
}

void BoxCollider3D::Fields(FieldVisitor& v) {
    Collider3D::Fields(v);
    v.Field("m_size", m_size);
}

} // namespace Engine
