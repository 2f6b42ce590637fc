/*
 * Walks the scene's object tree depth first, gathers a hit from each collider the ray meets, then
 * sorts by distance and trims the list. One scratch buffer and one hit list serve the whole walk.
 */
#include "engine/physics/RayCast3D.h"

#include "engine/physics/Collider3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {

namespace {
void Collect(const Object& object, const Ray& ray, uint32_t layerMask, float maxDistance,
             std::vector<Collider3D*>& scratch, std::vector<RayHit3D>& hits) {
    // Returning here skips the whole subtree, while a layer outside the mask skips only this
    // object's own colliders.
    if (object.IsDestroyed() || !object.IsActiveInHierarchy()) return;
    if (InMask(object.Layer(), layerMask)) {
        // The buffer is finished with before the recursion below, so children may overwrite it.
        scratch.clear();
        object.GetComponents(scratch);
        for (Collider3D* collider : scratch) {
            if (!collider->IsActiveAndEnabled()) continue;
            if (auto distance = collider->Raycast(ray, maxDistance))
                hits.push_back({Ref<Object>(const_cast<Object&>(object)), Ref<Collider3D>(collider), ray.At(*distance),
                                *distance});
        }
    }
    for (const Object* child : object.Children())
        Collect(*child, ray, layerMask, maxDistance, scratch, hits);
}
} // namespace

std::vector<RayHit3D> RayCast3D(const Scene& scene, const Ray& ray, uint32_t layerMask, size_t maxHits,
                                float maxDistance) {
    std::vector<RayHit3D> hits;
    std::vector<Collider3D*> scratch;
    for (const Object* root : scene.Roots())
        Collect(*root, ray, layerMask, maxDistance, scratch, hits);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit3D& a, const RayHit3D& b) { return a.distance < b.distance; });
    // Must follow the sort, or nearer hits could be cut off.
    if (hits.size() > maxHits) hits.resize(maxHits);
    return hits;
}

} // namespace Engine
