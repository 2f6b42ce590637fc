/*
 * Casts one ray along z through a scene of boxes and spheres and checks which are hit, in what
 * order and how far away. Around the three expected hits stand decoys that differ by layer, active
 * or enabled state, distance or direction, so a missing filter adds a hit.
 */
#include "engine/physics/RayCast3D.h"
#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/SphereCollider3D.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
constexpr int TAPPABLE = 18;
}

TEST(RayCast3D, HitsNearestFirstWithinMaskAndReach) {
    Scene scene;
    auto make = [&](const char* name, Vec3 at, int layer) -> Object& {
        Object& o = scene.CreateObject(name);
        o.SetLocalPosition(at);
        o.SetLayer(layer);
        return o;
    };
    // Made far to near, so the order comes from the sort.
    make("far box", {0, 0, 20}, TAPPABLE).AddComponent<BoxCollider3D>(Vec3(1));
    // Turned, its y extent of 1 each way lies along x and covers -0.1 to 1.9, so the ray at x = 0
    // hits. With the transform ignored it would cover 0.4 to 1.4 and be missed.
    Object& turned = make("turned, scaled box", {0.9f, 0, 10}, TAPPABLE);
    turned.SetLocalEuler({0, 0, 90});
    turned.SetLocalScale({1, -2, 1}); // its mirrored, stretched y axis lies along world x and reaches x = 0
    turned.AddComponent<BoxCollider3D>(Vec3(1));
    make("sphere", {0.3f, 0, 5}, TAPPABLE).AddComponent<SphereCollider3D>(0.5f);
    make("untappable", {0, 0, 3}, 0).AddComponent<BoxCollider3D>(Vec3(1));
    make("inactive", {0, 0, 4}, TAPPABLE).AddComponent<BoxCollider3D>(Vec3(1));
    scene.Find("inactive")->SetActive(false);
    make("disabled", {0, 0, 6}, TAPPABLE).AddComponent<SphereCollider3D>(1.f).SetEnabled(false);
    make("beyond reach", {0, 0, 150}, TAPPABLE).AddComponent<SphereCollider3D>(1.f);
    make("behind", {0, 0, -5}, TAPPABLE).AddComponent<SphereCollider3D>(1.f);

    Ray ray{{0, 0, 0}, {0, 0, 1}};
    std::vector<RayHit3D> hits = RayCast3D(scene, ray, LayerMask(TAPPABLE));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object->Name(), "sphere");
    EXPECT_EQ(hits[1].object->Name(), "turned, scaled box");
    EXPECT_EQ(hits[2].object->Name(), "far box");
    // The sphere's centre is 0.3 off the ray, so the ray enters sqrt(0.25 - 0.09) = 0.4 before it,
    // at 4.6.
    EXPECT_NEAR(hits[0].distance, 5.f - std::sqrt(0.25f - 0.09f), 1e-4f);
    EXPECT_NEAR(hits[2].distance, 19.5f, 1e-4f);
    EXPECT_NEAR(hits[2].point.z, 19.5f, 1e-4f);

    // The fourth argument caps the number of hits, and the fifth in the next line limits the
    // reach: 8 includes the sphere at 4.6 but not the box at 9.5.
    EXPECT_EQ(RayCast3D(scene, ray, LayerMask(TAPPABLE), 1).size(), 1u);
    EXPECT_EQ(RayCast3D(scene, ray, LayerMask(TAPPABLE), 10, 8.f).size(), 1u);
    EXPECT_EQ(RayCast3D(scene, ray, LayerMask(0)).front().object->Name(), "untappable");
    // A ray starting inside a shape does not hit it.
    EXPECT_EQ(RayCast3D(scene, Ray{{0, 0, 20}, {0, 0, 1}}, LayerMask(TAPPABLE)).size(), 0u);
}
