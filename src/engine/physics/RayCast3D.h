#pragma once
/// Ray casts against the 3D colliders of a scene, for taps. It walks the scene's active objects, so
/// it suits a few casts a frame, not thousands.

#include "engine/base/Math.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Collider3D;
class Object;
class Scene;

struct RayHit3D {
    Ref<Object> object;
    Ref<Collider3D> collider;
    Vec3 point{0.f};
    float distance = 0.f;
};

inline constexpr size_t RAY_CAST_MAX_HITS = 10;
inline constexpr float RAY_CAST_MAX_DISTANCE = 100.f;

/// The colliders on the mask's layers that the ray enters within `maxDistance`, nearest first, at
/// most `maxHits` of them (the nearest ones). Equal distances keep the scene's order.
std::vector<RayHit3D> RayCast3D(const Scene& scene, const Ray& ray, uint32_t layerMask = ALL_LAYERS,
                                size_t maxHits = RAY_CAST_MAX_HITS, float maxDistance = RAY_CAST_MAX_DISTANCE);

} // namespace Engine
