// The camera rig: how it fits the picture to each screen shape, the home framing that follows from it, and
// the shake that moves the camera on its rig without touching the dolly.

#include "game/flow/GameCamera.h"

#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Game;

namespace {

struct GameCameraTest : ::testing::Test {
    // The shake draws its turns from the shared generator; later tests find it as they would without this one.
    ~GameCameraTest() override {
        Engine::Screen::SetSize(m_screenBefore);
        Engine::SharedRandom().SetState(m_randomBefore);
    }

    GameCamera& MakeRig(Engine::Vec2i screen) {
        Engine::Screen::SetSize(screen);
        Engine::Object& rig = scene.CreateObject("GameCamera");
        Engine::Object& child = scene.CreateObject("Camera");
        child.SetParent(&rig);
        child.SetLocalPosition({0.f, 0.f, GameCamera::HOME_DOLLY});
        child.AddComponent<Engine::Camera>();
        GameCamera& camera = rig.AddComponent<GameCamera>();
        camera.Init();
        return camera;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Tick();
    }

    Engine::Vec2i m_screenBefore = Engine::Screen::Size();
    Engine::RandomState m_randomBefore = Engine::SharedRandom().State();
    Engine::Scene scene;
};

} // namespace

TEST_F(GameCameraTest, FitsEachScreenShapeAndFramesTheHomeViewByIt) {
    struct Case {
        Engine::Vec2i screen;
        Engine::Rect pixels;
        float tallness, homeAngle, homeZ, homeFieldOfView;
    };
    const Case cases[] = {
        // Full width; the top and bottom fall outside the screen.
        {{1080, 1920}, {0.f, -209.28f, 1080.f, 2338.56f}, 1.218f, -80.f, 0.f, 42.142f},
        // Taller than the tallest fitted area: the whole screen.
        {{1080, 2400}, {0.f, 0.f, 1080.f, 2400.f}, 1.25f, -80.f, 0.f, 42.75f},
        // Wider than 3:4: a 3:4 area with bars at the sides.
        {{1200, 1200}, {150.f, 0.f, 900.f, 1200.f}, 0.75f, -84.f, 0.2f, 28.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << " x " << c.screen.y);
        GameCamera& rig = MakeRig(c.screen);
        const Engine::Rect viewport = rig.Camera()->Viewport();
        const float w = static_cast<float>(c.screen.x), h = static_cast<float>(c.screen.y);
        EXPECT_NEAR(viewport.x * w, c.pixels.x, 0.05f);
        EXPECT_NEAR(viewport.y * h, c.pixels.y, 0.05f);
        EXPECT_NEAR(viewport.width * w, c.pixels.width, 0.05f);
        EXPECT_NEAR(viewport.height * h, c.pixels.height, 0.05f);
        EXPECT_NEAR(rig.Tallness(), c.tallness, 1e-3f);

        // A blend of no time snaps in the frame it starts.
        rig.StartRoutine(rig.SetMode(GameCamera::CameraMode::HOME, 0.f));
        EXPECT_EQ(rig.Mode(), GameCamera::CameraMode::HOME);
        EXPECT_NEAR(rig.GetAngle(), c.homeAngle, 0.01f);
        EXPECT_NEAR(rig.GetPos().z, GameCamera::HOME_POS.z + c.homeZ, 1e-3f);
        EXPECT_NEAR(rig.Camera()->FieldOfView(), c.homeFieldOfView, 0.01f);
        EXPECT_FLOAT_EQ(rig.GetDolly(), GameCamera::HOME_DOLLY);
    }
}

TEST_F(GameCameraTest, AShakeMovesTheCameraOnItsRigAndSettlesBackAtItsEnd) {
    GameCamera& rig = MakeRig({1080, 1920});
    Engine::Object& camera = rig.Camera()->GetObject();
    const Engine::Vec3 rigBefore = rig.GetPos();
    rig.DoCameraShake(0.3f, 0.05f, 0.5f, Tarn::Shake::ShakeFade::NONE, Tarn::Shake::ShakeMovement::STEPPED);
    float furthest = 0.f;
    for (int frame = 0; frame < 20; ++frame) {
        scene.Tick();
        const Engine::Vec3 local = camera.LocalPosition();
        furthest = std::max(furthest, std::hypot(local.x, local.y));
        EXPECT_FLOAT_EQ(local.z, GameCamera::HOME_DOLLY);
    }
    EXPECT_GT(furthest, 0.1f) << "the camera never moved";
    Frames(60);
    EXPECT_FLOAT_EQ(camera.LocalPosition().x, 0.f);
    EXPECT_FLOAT_EQ(camera.LocalPosition().y, 0.f);
    EXPECT_EQ(rig.GetPos(), rigBefore) << "the rig itself moved";
}
