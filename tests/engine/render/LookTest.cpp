// Draws a small lit yard and keeps the picture in the build folder to be looked at; checks the
// light model's promises on it: warm key, cool fill, shade low down, soft shadows under things.

#include "RenderFixture.h"
#include "Shapes.h"

#include <cstdlib>

using namespace Engine;
using RenderTest::Hex;

namespace {

float Luma(Color32 c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

class LookTest : public RenderTest::RenderFixture {
protected:
    static constexpr int SHOT_WIDTH = 540;
    static constexpr int SHOT_HEIGHT = 1170;

    void BuildYard() {
        m_camera->SetOrthographic(false);
        m_camera->SetFieldOfView(38.f);
        m_camera->GetObject().SetPosition({1.f, -15.5f, -17.f});
        m_camera->GetObject().SetEuler({-42.f, 0, 0});
        m_camera->SetBackgroundColor(*Color::FromHex("#7FD0F5"));

        auto lit = Material::Make(Shader::Lit());
        auto& ground = AddMesh("lawn", RenderTest::Quad(40, 60, Hex(0x66B93C)), lit, {0, 0, 0});
        ground.SetShadow(ShadowCasting::Off);
        auto& path = AddMesh("path", RenderTest::Quad(2.2f, 60, Hex(0xE9DCC3)), lit, {-3.6f, 0, -0.01f});
        path.SetShadow(ShadowCasting::Off);
        struct Prop {
            const char* name;
            Vec3 size;
            float radius;
            uint32_t color;
            Vec3 position;
            float turn;
        };
        const Prop props[] = {
            {"house", {4.f, 3.f, 3.f}, 0.35f, 0xFFF7E3, {1.2f, 4.5f, -1.5f}, 0.f},
            {"roof", {4.6f, 3.4f, 0.9f}, 0.4f, 0xE8503A, {1.2f, 4.5f, -3.3f}, 0.f},
            {"chimney", {0.6f, 0.6f, 1.2f}, 0.15f, 0xB9793F, {2.4f, 5.2f, -4.1f}, 0.f},
            {"door", {0.9f, 0.3f, 1.6f}, 0.12f, 0x9B5DE5, {0.6f, 2.95f, -0.8f}, 0.f},
            {"crate", {1.2f, 1.2f, 1.2f}, 0.2f, 0xFFC93C, {-1.2f, -1.0f, -0.6f}, 25.f},
            {"trunk", {0.5f, 0.5f, 1.6f}, 0.2f, 0xB9793F, {3.6f, -0.5f, -0.8f}, 0.f},
            {"toybox", {1.6f, 0.9f, 0.8f}, 0.25f, 0x2FA8E0, {0.5f, -3.8f, -0.4f}, -15.f},
        };
        for (const Prop& p : props) {
            auto& r = AddMesh(p.name, RenderTest::RoundedBox(p.size, p.radius, Hex(p.color)), lit, p.position);
            r.GetObject().SetEuler({0, 0, p.turn});
        }
        AddMesh("crown", RenderTest::Sphere(1.3f, Hex(0x3E8E2F)), lit, {3.6f, -0.5f, -2.6f});
        AddMesh("crown2", RenderTest::Sphere(0.9f, Hex(0x66B93C)), lit, {3.0f, -0.9f, -3.2f});
        AddMesh("ball", RenderTest::Sphere(0.55f, Hex(0xFF8FB1)), lit, {-1.8f, -4.2f, -0.55f});
    }

    Image Shoot(Antialiasing aa) {
        Screen::SetSize({SHOT_WIDTH, SHOT_HEIGHT});
        m_screen = std::make_unique<RenderTarget>(RenderTargetDesc{SHOT_WIDTH, SHOT_HEIGHT, true, 1});
        m_renderer->Settings().antialiasing = aa;
        return Draw();
    }

    Color32 AtWorld(const Image& image, Vec3 world) { return At(image, Vec2(m_camera->WorldToScreenPoint(world))); }
};

} // namespace

TEST_F(LookTest, LitYardIsWarmSoftAndGrounded) {
    BuildYard();
    Image image = Shoot(Antialiasing::Fxaa);
    if (const char* dir = std::getenv("GS_BUILD_DIR")) image.SavePng(std::string(dir) + "/render-look.png");
    m_renderer->Settings().shadows = false;
    Image unshadowed = Draw();

    // The key light comes from the upper left and in front, so the crate's shadow falls behind it to the
    // right. Walk out from the crate that way over the lawn: the darkest point is the shadow, and on the
    // way out of it the shade fades through in-between values rather than stopping at an edge.
    Vec3 toLight = glm::normalize(m_renderer->GetLighting().keyDirection);
    Vec3 away = glm::normalize(Vec3(-toLight.x, -toLight.y, 0.f));
    Vec3 crate{-1.2f, -1.0f, 0.f};
    Color32 lawn = AtWorld(unshadowed, crate + away * 3.f);
    float darkest = 1.f;
    Vec3 darkestAt = crate;
    int between = 0;
    for (float d = 0.f; d < 3.f; d += 0.05f) {
        Vec3 p = crate + away * d;
        if (!RenderTest::Near(AtWorld(unshadowed, p), lawn, 6)) continue; // the crate itself
        float ratio = Luma(AtWorld(image, p)) / Luma(lawn);
        between += ratio > darkest + 0.03f && ratio < 0.97f;
        if (ratio < darkest) darkest = ratio, darkestAt = p;
    }
    EXPECT_LT(darkest, 0.8f) << "no shadow behind the crate";
    EXPECT_GT(darkest, 0.35f) << "the shadow is black";
    EXPECT_GE(between, 3) << "the shadow's edge is hard";
    // Cool in the shade: the sky fill is what is left there, so blue gains on red.
    Color32 shaded = AtWorld(image, darkestAt);
    EXPECT_GT(shaded.b / std::max(1.f, float(shaded.r)), lawn.b / std::max(1.f, float(lawn.r)));

    // The crate's top faces the sky and the key; its side away from the light is darker.
    Color32 top = AtWorld(image, {-1.2f, -1.0f, -1.21f});
    Color32 side = AtWorld(image, {-0.7f, -1.25f, -0.4f});
    EXPECT_GT(Luma(top), Luma(side) + 15.f);
    // Low on a wall is darker than high on it.
    Color32 low = AtWorld(image, {0.0f, 2.99f, -0.15f});
    Color32 high = AtWorld(image, {0.0f, 2.99f, -2.2f});
    EXPECT_LT(Luma(low), Luma(high) - 8.f);
}
