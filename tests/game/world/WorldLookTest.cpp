// Pictures of the road and the backdrop drawn headless, for looking at rather than for pass or fail. Run by hand:
//   GS_WORLD_SHOTS=build/world-shots build/tests/game_tests --gtest_also_run_disabled_tests
//   --gtest_filter='WorldLook.*'

#include "WorldFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "game/flow/GameDefines.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

using namespace WorldTest;

namespace {

// The screen and the render target both use this size, so layout and picture agree.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 1170;

// SetUp creates what drawing needs, Rig aims the camera, Run lets time pass and Shot writes what
// the camera sees to a PNG file.
class WorldLook : public WorldFixture {
protected:
    void SetUp() override {
        std::string error;
        // The context comes first, because the renderer and the render target are created within
        // it. If it fails, the ASSERT keeps the test body from running.
        m_context = Engine::RenderContext::Create(&error);
        ASSERT_TRUE(m_context) << error;
        Engine::Screen::SetSize({WIDTH, HEIGHT});
        m_renderer = std::make_unique<Engine::Renderer>();
        m_screen = std::make_unique<Engine::RenderTarget>(Engine::RenderTargetDesc{WIDTH, HEIGHT, true, 1});
        m_audio = std::make_unique<Engine::AudioSystem>(Engine::AudioOutput::Silent,
                                                        TestEnv::BuildDir() / "content" / "audio");
        m_host.audio = m_audio.get();
        // GS_WORLD_SHOTS names the output folder; when it is unset, the pictures go to world-shots
        // in the build folder. Missing parent folders are created too.
        const char* dir = std::getenv("GS_WORLD_SHOTS");
        m_dir = dir ? dir : (TestEnv::BuildDir() / "world-shots").string();
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override {
        // The scene is cleared while the renderer, audio and context still exist, and the context
        // goes last because the others were made with it. GoogleTest also calls TearDown after a
        // failed SetUp, and reset accepts the pointers that are still empty.
        WorldFixture::TearDown();
        m_screen.reset();
        m_renderer.reset();
        m_audio.reset();
        m_context.reset();
    }

    /// The game's rig: tilted about x, with the camera dollied back along its own z.
    void Rig(Engine::Vec3 at, float tilt, float dolly, float fieldOfView) {
        // The objects are created on the first call and belong to the scene; later calls only move
        // them.
        if (!m_rig) {
            m_rig = &m_scene.CreateObject("rig");
            Engine::Object& o = m_scene.CreateObject("camera", m_rig);
            m_camera = &o.AddComponent<Engine::Camera>();
            m_camera->SetFarClip(400.f);
            // Clears one bit of a full mask, so the camera draws every layer except the clip
            // player's own.
            m_camera->SetCullingMask(~(1u << Engine::ClipPlayer::DEFAULT_LAYER));
            m_camera->SetBackgroundColor({0.24f, 0.5f, 0.2f, 1.f});
        }
        m_rig->SetPosition(at);
        m_rig->SetLocalEuler({tilt, 0.f, 0.f});
        // The offset is local to the tilted rig, so a change of tilt swings the camera around the
        // point it looks from behind at a constant distance.
        m_camera->GetObject().SetLocalPosition({0.f, 0.f, dolly});
        m_camera->SetFieldOfView(fieldOfView);
        // The host reports the rig's point, not the place where the camera sits after the dolly.
        m_host.camera = at;
    }

    void Yards() {
        // Three plots ten units apart; the one at x = 4 has its house at (4, 11) and its tree at
        // (6.6, 6).
        for (float x : {-6.f, 4.f, 14.f}) {
            Engine::Object& house = m_scene.CreateObject("house");
            house.AddComponent<Engine::ModelView>().SetModel("house");
            house.SetPosition({x, 11.f, 0.f});
            Engine::Object& tree = m_scene.CreateObject("tree");
            tree.AddComponent<Engine::ModelView>().SetModel("tree");
            tree.SetPosition({x + 2.6f, 6.f, 0.f});
        }
    }

    void Shot(const std::string& name) {
        // The pixels are read after the second pass, so the picture shows a scene that has been
        // rendered once before.
        m_renderer->Render(m_scene, m_screen.get());
        m_renderer->Render(m_scene, m_screen.get());
        m_screen->ReadPixels().SavePng(m_dir + "/" + name + ".png");
        std::printf("%-24s %d draws\n", name.c_str(), m_renderer->Stats().drawCalls);
    }
    void Run(float seconds) {
        // Time advances in whole ticks, so a remainder shorter than a tick still costs a full one.
        for (float t = 0.f; t < seconds; t += Engine::FrameTime::TICK_SECONDS)
            m_scene.Tick();
    }

    std::unique_ptr<Engine::RenderContext> m_context;
    std::unique_ptr<Engine::Renderer> m_renderer;
    std::unique_ptr<Engine::RenderTarget> m_screen;
    std::unique_ptr<Engine::AudioSystem> m_audio;
    Engine::Object* m_rig = nullptr;
    Engine::Camera* m_camera = nullptr;
    std::string m_dir;
};

} // namespace

TEST_F(WorldLook, DISABLED_StreetAtEveryAngleAtSunriseAndAtItsEnd) {
    Street& street = Make<Street>("Street/street");
    Background& bg = Make<Background>("backgroundSummer");
    bg.Init(m_host);
    Yards();
    street.HideIntersection();
    const Engine::Vec3 home{4.f, 3.1f, -1.2f};
    for (float tilt : {-84.f, -80.f, -70.f, -55.f, -30.f}) {
        Rig(home, tilt, -16.5f, 42.f);
        m_scene.Tick();
        // The sign of the tilt is dropped for the file name: -84 gives home84.
        Shot("home" + std::to_string(static_cast<int>(-tilt)));
    }
    Rig(home, -80.f, -16.5f, 42.f);
    bg.DoSunrise();
    Run(0.9f);
    Shot("sunrise-rising");
    // Adds to the run above, so this picture is taken about 3.4 seconds after the sunrise began.
    Run(2.5f);
    Shot("sunrise-risen");

    // The street number and the statistic are set before OnStreetComplete, which is expected to
    // put up the billboard on the strength of them.
    m_host.street = 6;
    m_host.stats[StatDefines::STREETS_SINCE_X_PROMO] = 9.f;
    bg.HideSun();
    street.ShowIntersection();
    bg.OnStreetComplete(false, street.GetIntersectionPosX());
    // Stops the test before the billboard pointer is used.
    ASSERT_TRUE(bg.ShowingCrossPromoBillboard());
    CrossPromoBillboard* board = bg.GetCrossPromoBillboard();
    board->ChooseGameToPromote();
    board->PlayVideo();
    // The mower and the rig both move to x = -4.8, the same x at which StreetTest expects the
    // crossroad.
    m_host.mower = {-4.8f, -2.3f, 0.f};
    Rig({-4.8f, 3.1f, -1.2f}, -80.f, -16.5f, 42.f);
    Run(1.5f);
    Shot("street-end");
    // Starts at 1 because the first choice is already in the street-end picture; two more follow.
    for (int game = 1; game < 3; ++game) {
        board->ChooseGameToPromote();
        board->PlayVideo();
        Run(2.f);
        Shot("street-end-" + std::to_string(game));
    }
}
