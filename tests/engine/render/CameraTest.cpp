// Which camera counts as the main one: the tagged camera, else the first that draws to the screen, in the
// order of the scene; switched-off cameras and other scenes' cameras never answer.

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

Camera& AddCamera(Scene& scene, const char* name, Object* parent = nullptr) {
    return scene.CreateObject(name, parent).AddComponent<Camera>();
}

TEST(Camera, MainIsTheTaggedOneElseTheFirstInTheScene) {
    Scene scene;
    EXPECT_EQ(Camera::Main(scene), nullptr);

    Object& rig = scene.CreateObject("Rig");
    Camera& later = AddCamera(scene, "Later");
    // Made after "Later" but standing before it in the scene, under the first root.
    Camera& first = AddCamera(scene, "First", &rig);
    EXPECT_EQ(Camera::Main(scene), &first);

    later.GetObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(scene), &later);
    Camera& alsoTagged = AddCamera(scene, "AlsoTagged", &rig);
    alsoTagged.GetObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(scene), &alsoTagged);

    alsoTagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene), &later);
    later.GetObject().SetActive(false);
    EXPECT_EQ(Camera::Main(scene), &first);
    later.GetObject().SetActive(true);
    EXPECT_EQ(Camera::Main(scene), &later);
    later.GetObject().DestroyImmediate();
    EXPECT_EQ(Camera::Main(scene), &first);

    Scene other;
    AddCamera(other, "Elsewhere").GetObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(scene), &first);
}

} // namespace
