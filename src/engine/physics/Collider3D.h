#pragma once
/// Base of the 3D colliders, which exist for one job: telling which object a tap's ray meets. They
/// take part in no simulation. A collider answers rays while it is enabled on an active object, on the
/// object's layer, in the object's current transform (scale and mirroring included).

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

class Collider3D : public Component {
public:
    Vec3 Center() const { return m_center; }
    void SetCenter(Vec3 center) { m_center = center; }

    /// The distance along the ray at which it enters the shape, if it does within `maxDistance`.
    /// A ray that starts inside the shape does not hit it.
    virtual std::optional<float> Raycast(const Ray& ray, float maxDistance) const = 0;

    void Fields(FieldVisitor& v) override;

private:
    Vec3 m_center{0.f};
};

} // namespace Engine
