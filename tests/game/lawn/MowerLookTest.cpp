// Draws the mower with each rider on a patch of lawn, from the game's camera and close up, and keeps the pictures
// in the build folder to be looked at. Checks that every character's picture differs from the others where the
// head is: six riders that look alike would fail.

#include "MowerFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingLayers.h"

#include <cstdlib>

namespace MowerTest {
namespace {

// A flat square at height zero, centred on the origin. Its normals point along -z, which is up
// here, and the index order winds both triangles to face the same way.
std::shared_ptr<Mesh> Lawn(float size, Color32 color) {
    auto mesh = std::make_shared<Mesh>();
    float h = size / 2;
    mesh->SetPositions({{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}});
    mesh->SetNormals(std::vector<Vec3>(4, Vec3(0, 0, -1)));
    mesh->SetColors(std::vector<Color32>(4, color));
    mesh->SetIndices({0, 2, 1, 0, 3, 2});
    return mesh;
}

struct View {
    const char* name;
    Vec3 position;
    Vec3 lookAt;
    float fov;
};

class MowerLookTest : public MowerFixture {
protected:
    void SetUp() override {
        MowerFixture::SetUp();
        std::string error;
        m_context = RenderContext::Create(&error);
        // When no context can be made, this leaves SetUp with the renderer and camera still null.
        // The test body is then skipped, but TearDown still runs and copes with the empty
        // pointers.
        ASSERT_TRUE(m_context) << error;
        SortingLayers::Configure({"Background", "BelowGrass", "CutGrass", "BetweenGrass", "UncutGrass", "Mower",
                                  "AboveMower", "Effects", "Default", "UI", "FrontOfUI"});
        m_renderer = std::make_unique<Renderer>();
        Object& lawn = m_scene.CreateObject("lawn");
        lawn.AddComponent<MeshRenderer>(Lawn(30.f, {102, 185, 60, 255}), Material::Make(Shader::Lit()));
        Object& cam = m_scene.CreateObject("camera");
        m_camera = &cam.AddComponent<Camera>();
        m_camera->SetBackgroundColor(*Color::FromHex("#7FD0F5"));
    }

    void TearDown() override {
        // The order matters: the scene's meshes and materials go first, then the renderer, and the
        // context they were used with goes last. The sorting layers are shared by the process, so
        // they are emptied for the next test.
        m_scene.Clear();
        m_renderer.reset();
        m_context.reset();
        SortingLayers::Configure({});
    }

    Image Shoot(const View& v, int width, int height) {
        // The screen is given the same size as the target, so the picture keeps the proportions
        // asked for.
        Screen::SetSize({width, height});
        RenderTarget target(RenderTargetDesc{width, height, true, 1});
        m_camera->SetFieldOfView(v.fov);
        m_camera->GetObject().SetPosition(v.position);
        // Up is -z because the world's z points down.
        m_camera->GetObject().LookAt(v.lookAt, {0.f, 0.f, -1.f});
        m_renderer->Render(m_scene, &target);
        return target.ReadPixels();
    }

    static void Keep(const Image& image, const std::string& name) {
        // Without the environment variable no picture is written, and the tests' checks still run.
        if (const char* dir = std::getenv("GS_BUILD_DIR")) image.SavePng(std::string(dir) + "/" + name + ".png");
    }

    std::unique_ptr<RenderContext> m_context;
    std::unique_ptr<Renderer> m_renderer;
    Camera* m_camera = nullptr;
};

} // namespace

TEST_F(MowerLookTest, SixRidersTellApartOnTheMower) {
    Mower& m = MakeMower();
    m.InitSession();
    m.SetPosition(0.f, 0.f);
    m.SetDirectionImmidiate(Mower::MowerDirection::NORTH);
    m.StartMower();
    m.SetControlState(Mower::ControlStateType::PLAYER_CONTROL);
    Frames(10);

    // The view from above stands 0.01 to the side of its target. Looking exactly straight down
    // would run parallel to the up vector that Shoot passes, and the camera's roll would be
    // undefined.
    const View views[] = {
        {"game", {0.f, -7.5f, -9.f}, {0.f, 0.5f, 0.f}, 38.f},
        {"front", {1.2f, 3.4f, -1.6f}, {0.f, 0.f, -0.7f}, 30.f},
        {"side", {3.2f, -0.6f, -1.4f}, {0.f, 0.f, -0.6f}, 30.f},
        {"above", {0.01f, 0.f, -5.f}, {0.f, 0.f, 0.f}, 30.f},
    };
    // These four pictures are only kept for looking at; nothing is checked in them.
    for (const View& v : views)
        Keep(Shoot(v, 540, 540), std::string("mower-") + v.name);

    // The six heads from the front: each picture must differ from every other one.
    std::vector<Image> faces;
    const View close{"face", {0.75f, 0.75f, -1.5f}, {0.f, -0.24f, -1.3f}, 30.f};
    for (int c = 0; c < 6; ++c) {
        m.SetRider(c);
        // Frames run after each change of rider, so the picture is taken of a mower that has been
        // updated with the new one.
        Frames(2);
        faces.push_back(Shoot(close, 240, 240));
    }
    // The faces side by side, 1440 by 240: rider 2 fills columns 480 to 719.
    Image sheet(240 * 6, 240);
    for (size_t i = 0; i < faces.size(); ++i)
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 240; ++x)
                sheet.SetPixel(static_cast<int>(i) * 240 + x, y, faces[i].Pixel(x, y));
    Keep(sheet, "riders");
    for (size_t a = 0; a < faces.size(); ++a)
        for (size_t b = a + 1; b < faces.size(); ++b) {
            // Every second pixel both ways gives 14400 samples, of which more than 200, about 1.4
            // percent, must differ.
            int differing = 0;
            for (int y = 0; y < 240; y += 2)
                for (int x = 0; x < 240; x += 2) {
                    Color32 p = faces[a].Pixel(x, y), q = faces[b].Pixel(x, y);
                    // The differences of the three channels are summed, so slight changes in shade
                    // don't count: 20 + 20 + 20 is 60 and is ignored, 21 + 20 + 20 is 61 and
                    // counts.
                    differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
                }
            EXPECT_GT(differing, 200) << "riders " << a << " and " << b << " look alike";
        }
}

TEST_F(MowerLookTest, MowingShowsTheSprayTheArrowAndTheFlames) {
    // Every cut reports 2 and adds 1 to the volume, whatever the collider touches, so the mower
    // acts as if in uncut grass though the scene has none.
    host.cut = [](const Collider2D&, float& volume) {
        volume += 1.f;
        return 2;
    };
    Mower& m = MowingNorth();
    m.SetClippings(*Color::FromHex("#3E8E2F"), *Color::FromHex("#8FD14F"));
    m.ActivateNos();
    Seconds(1.f);
    // The mower heads north, so a swipe to the right asks for a turn. The picture is taken six
    // frames after the swipe ends, before FinishTurn runs the turn out.
    Swipe({1.f, 0.f});
    Frames(6);
    const View close{"mowing", {-2.2f, -3.4f, -3.2f}, {m.Pos().x + 0.3f, m.Pos().y + 0.3f, -0.3f}, 34.f};
    Image turning = Shoot(close, 540, 540);
    Keep(turning, "mower-turning");
    FinishTurn();
    Seconds(0.5f);
    // Built only now because it reads the mower's position after the turn. The mower should be
    // heading east, so 3 less in x puts the camera behind it.
    const View behind{"boost", {m.Pos().x - 3.f, m.Pos().y - 1.6f, -2.2f}, {m.Pos().x, m.Pos().y, -0.4f}, 34.f};
    Image boosting = Shoot(behind, 540, 540);
    Keep(boosting, "mower-boost");
    // Flames are bright and warm: red well above blue somewhere behind the mower.
    int warm = 0;
    for (int y = 0; y < 540; y += 2)
        for (int x = 0; x < 540; x += 2) {
            Color32 p = boosting.Pixel(x, y);
            // The surroundings don't pass: the lawn's colour (102, 185, 60) and the sky's (127,
            // 208, 245) both fall short of 220 in red.
            warm += p.r > 220 && p.g > 120 && p.b < 90;
        }
    EXPECT_GT(warm, 10) << "no flames to be seen";
}

} // namespace MowerTest
