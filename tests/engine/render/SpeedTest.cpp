// Frame times of a large yard on this machine's rasteriser, for tuning rather than for pass or fail
// (timings are never asserted). Run by hand:
//   LP_NUM_THREADS=8 build/tests/engine_tests --gtest_also_run_disabled_tests --gtest_filter='RenderSpeed.*'

#include "RenderFixture.h"
#include "Shapes.h"

#include "engine/render/SortingLayers.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace Engine;
using RenderTest::Hex;

namespace {

// 90 by 160 cells of 0.2 cover 18 by 32 units: 14400 quads and 57600 vertices in each grass mesh.
constexpr int GRID_X = 90;
constexpr int GRID_Y = 160;
constexpr float CELL = 0.2f;

// Blades like the game's: a textured, blended quad per cell, standing and leaning toward the camera.
constexpr const char* GRASS_SOURCE = R"(
#include "engine"
#ifdef VERTEX
out vec4 v_color;
out vec2 v_uv;
void main() {
    v_color = a_color;
    v_uv = a_uv;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
#endif
#ifdef FRAGMENT
uniform sampler2D _GrassTex0;
in vec4 v_color;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    fragColor = texture(_GrassTex0, v_uv) * v_color;
}
#endif
)";

// Builds a hard-edged blade: alpha is either 255 or 0, and the opaque part shrinks row by row. Row
// 0 has 26 opaque texels (x 3 to 28), row 16 has 12, and row 31 has none.
std::shared_ptr<Texture> BladeTexture() {
    auto t = std::make_shared<Texture>(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float w = 1.f - y / 32.f; // narrower toward the tip
            float d = std::abs(x - 15.5f) / 16.f;
            uint8_t a = d < w * 0.8f ? 255 : 0;
            t->SetPixel(x, y, {255, 255, 255, a});
        }
    return t;
}

// Rewrites every vertex in place and never resizes, so the mesh must already hold four vertices
// per cell in the order GrassMesh lays down: two at the base, then two at the tip.
void FillGrass(Mesh& mesh, float time, bool collapsed) {
    auto& p = mesh.EditPositions();
    auto& c = mesh.EditColors();
    for (int j = 0; j < GRID_Y; ++j)
        for (int i = 0; i < GRID_X; ++i) {
            // Cells run row by row: i = 2, j = 1 starts at vertex (90 + 2) * 4 = 368.
            size_t v = (static_cast<size_t>(j) * GRID_X + i) * 4;
            // The halves are whole numbers, so x runs from -9 to 8.8 and y from -16 to 15.8.
            Vec3 base{(i - GRID_X / 2) * CELL, (j - GRID_Y / 2) * CELL, 0.f};
            float sway = 0.05f * std::sin(time * 2.f + i * 0.3f + j * 0.2f);
            // Up is negative z, toward the camera. A collapsed blade lies flat in z = 0 but keeps
            // its 0.12 depth in y, so it still covers pixels.
            float h = collapsed ? 0.f : 0.45f;
            p[v + 0] = base + Vec3(-0.17f, 0, 0);
            p[v + 1] = base + Vec3(0.17f, 0, 0);
            p[v + 2] = base + Vec3(0.17f + sway, -0.12f, -h);
            p[v + 3] = base + Vec3(-0.17f + sway, -0.12f, -h);
            Color32 col = ((i + j) % 3) ? Hex(0x66B93C) : Hex(0x3E8E2F);
            for (int k = 0; k < 4; ++k)
                c[v + k] = col;
        }
}

// Positions and colours are only sized here; FillGrass gives them their values, and Measure calls
// it before each render.
std::shared_ptr<Mesh> GrassMesh() {
    auto mesh = std::make_shared<Mesh>();
    size_t quads = static_cast<size_t>(GRID_X) * GRID_Y;
    std::vector<Vec3> positions(quads * 4);
    std::vector<Color32> colors(quads * 4);
    std::vector<Vec2> uvs(quads * 4);
    std::vector<uint32_t> indices;
    indices.reserve(quads * 6);
    for (size_t q = 0; q < quads; ++q) {
        auto b = static_cast<uint32_t>(q * 4);
        // v is 0 at the base pair and 1 at the tip pair, matching the texture's wide and narrow
        // ends.
        uvs[b] = {0, 0}, uvs[b + 1] = {1, 0}, uvs[b + 2] = {1, 1}, uvs[b + 3] = {0, 1};
        indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    mesh->SetPositions(std::move(positions));
    mesh->SetColors(std::move(colors));
    mesh->SetUVs(std::move(uvs));
    mesh->SetIndices(std::move(indices));
    mesh->SetDynamic(true);
    // Has to enclose all that FillGrass can write: x from -9.22 to 9.02 with sway, y from -16.12
    // to 15.8, z from -0.45 to 0. Enlarge it along with the grid or the blades.
    mesh->SetBounds(Bounds({-10, -17, -1}, {10, 17, 0.1f}));
    return mesh;
}

class RenderSpeed : public RenderTest::RenderFixture {
protected:
    void BuildYard(bool grass, int props) {
        // Comes before the SetSortingLayerName calls below, which use two of these names.
        SortingLayers::Configure({"BelowGrass", "Default", "CutGrass", "UncutGrass", "UI"});
        Screen::SetSize({540, 1170});
        m_screen = std::make_unique<RenderTarget>(RenderTargetDesc{540, 1170, true, 1});
        m_camera->SetOrthographic(false);
        m_camera->SetFieldOfView(38.f);
        m_camera->GetObject().SetPosition({0, -17.f, -19.f});
        m_camera->GetObject().SetEuler({-40.f, 0, 0});
        auto lit = Material::Make(Shader::Lit());
        AddMesh("lawn", RenderTest::Quad(40, 60, Hex(0x66B93C)), lit, {0, 0, 0}).SetShadow(ShadowCasting::Off);
        for (int k = 0; k < props; ++k) {
            // Six props to a row: k = 8 is column 2, row 1, at x = -1.4, y = -8.5.
            float x = -7.f + (k % 6) * 2.8f, y = -12.f + (k / 6) * 3.5f;
            Color32 col = Hex(k % 3 == 0 ? 0xE8503A : (k % 3 == 1 ? 0xFFC93C : 0x2FA8E0));
            // Half the 1.2 height is 0.6, so each box stands on the lawn at z = 0. At the default
            // steps each face is 13 by 13 cells, giving 2028 triangles a prop.
            AddMesh("prop", RenderTest::RoundedBox({1.f, 1.f, 1.2f}, 0.25f, col), lit, {x, y, -0.6f});
        }
        if (grass) {
            auto shader = std::make_shared<Shader>("Grass", GRASS_SOURCE, RenderState::Transparent());
            auto material = Material::Make(shader);
            material->SetTexture("_GrassTex0", BladeTexture());
            // Two meshes, because each frame fills one collapsed and the other standing.
            m_cut = GrassMesh();
            m_uncut = GrassMesh();
            auto& cut = AddMesh("cut", m_cut, material, {0, 0, 0});
            cut.SetSortingLayerName("CutGrass");
            cut.SetShadow(ShadowCasting::Off);
            auto& uncut = AddMesh("uncut", m_uncut, material, {0, 0, 0});
            uncut.SetSortingLayerName("UncutGrass");
            uncut.SetShadow(ShadowCasting::Off);
        }
    }

    /// The fastest and the median frame: the machine is shared, and the fastest is the least disturbed.
    std::pair<double, double> Measure(int frames = 41) {
        std::vector<double> times;
        // Frames -3 to -1 warm up and are not recorded. The 41 kept by default sort to a true
        // middle at index 20; frames must be at least 1, since front() needs an element.
        for (int f = -3; f < frames; ++f) {
            auto start = std::chrono::steady_clock::now();
            // Tests the mesh, not its scene object, so the refill is part of the time even while
            // the grass objects are inactive.
            if (m_cut) {
                FillGrass(*m_cut, f * 0.016f, true);
                FillGrass(*m_uncut, f * 0.016f, false);
            }
            m_renderer->Render(m_scene, m_screen.get());
            // Without this wait the clock could stop while the frame is still being drawn.
            m_renderer->WaitForGpu();
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (f >= 0) times.push_back(ms);
        }
        std::sort(times.begin(), times.end());
        return {times.front(), times[times.size() / 2]};
    }

    void Report(const char* what) {
        auto [fastest, median] = Measure();
        // Counts come from the last frame measured, not an average.
        const RenderStats& s = m_renderer->Stats();
        std::printf("%-40s %6.2f ms fastest, %6.2f median  (%d draws, %d shadow, %d triangles)\n", what, fastest,
                    median, s.drawCalls, s.shadowDrawCalls, s.triangles);
    }

    std::shared_ptr<Mesh> m_cut, m_uncut;
};

} // namespace

TEST_F(RenderSpeed, DISABLED_LargeYard) {
    // A reference to the renderer's own settings: each change below applies from the next Report
    // and stays until changed again.
    auto& settings = m_renderer->Settings();
    BuildYard(true, 36);
    std::printf("%s\n", m_context->Description().c_str());
    struct Config {
        const char* name;
        Antialiasing aa;
        bool shadows;
        int shadowSize;
    };
    const Config configs[] = {
        {"yard, no smoothing, no shadows", Antialiasing::None, false, 1024},
        {"yard, no smoothing, shadows", Antialiasing::None, true, 512},
        {"yard, fxaa, shadows", Antialiasing::Fxaa, true, 512},
        {"yard, msaa 4x, shadows", Antialiasing::Msaa4x, true, 512},
    };
    for (const Config& c : configs) {
        settings.antialiasing = c.aa;
        settings.shadows = c.shadows;
        settings.shadowMapSize = c.shadowSize;
        Report(c.name);
    }
    // Shadows stay on from the last configuration.
    settings.antialiasing = Antialiasing::Fxaa;
    settings.shadowMapSize = 512;
    for (float scale : {0.9f, 0.8f}) {
        settings.renderScale = scale;
        // 0.85 lies between the two scales, which avoids comparing floats for equality.
        Report(scale > 0.85f ? "yard, fxaa, shadows, drawn at 0.9" : "yard, fxaa, shadows, drawn at 0.8");
    }
    settings.renderScale = 1.f;
    m_scene.Find("cut")->SetActive(false);
    m_scene.Find("uncut")->SetActive(false);
    Report("props only, fxaa, shadows");
    m_scene.Find("cut")->SetActive(true);
    m_scene.Find("uncut")->SetActive(true);
    // The props share one name, so they are found by walking the roots. The lawn stays active
    // under the grass.
    for (Object* o : m_scene.Roots())
        if (o->Name() == "prop") o->SetActive(false);
    settings.antialiasing = Antialiasing::None;
    settings.shadows = false;
    Report("grass only, no smoothing");
    if (const char* dir = std::getenv("GS_BUILD_DIR"))
        m_screen->ReadPixels().SavePng(std::string(dir) + "/render-speed.png");
    SortingLayers::Configure({});
}

// Changes one thing at a time on a bare lawn, so the difference between two reports is the cost of
// that piece.
TEST_F(RenderSpeed, DISABLED_Pieces) {
    auto& settings = m_renderer->Settings();
    BuildYard(false, 0);
    settings.antialiasing = Antialiasing::None;
    settings.shadows = false;
    Report("lawn lit, nothing else");
    m_scene.Find("lawn")->GetComponent<MeshRenderer>()->SetSharedMaterial(RenderTest::Flat({0.4f, 0.7f, 0.2f, 1}));
    Report("lawn flat");
    // Just under full size: nearly the same pixel count, but no longer a 1:1 scale, so the gap to
    // the previous report is the copy.
    settings.renderScale = 0.999f;
    Report("lawn flat + copy");
    settings.renderScale = 1.f;
    settings.antialiasing = Antialiasing::Fxaa;
    Report("lawn flat + fxaa");
    settings.antialiasing = Antialiasing::Msaa4x;
    Report("lawn flat + msaa");
    settings.antialiasing = Antialiasing::None;
    m_scene.Find("lawn")->SetActive(false);
    Report("clear only");
}

// With no grass built, m_cut stays null and Measure times rendering alone. The first and last
// reports differ only by the lawn.
TEST_F(RenderSpeed, DISABLED_Props) {
    auto& settings = m_renderer->Settings();
    BuildYard(false, 36);
    settings.antialiasing = Antialiasing::None;
    settings.shadows = false;
    Report("36 props, no shadows");
    settings.shadows = true;
    Report("36 props, shadows");
    m_scene.Find("lawn")->SetActive(false);
    settings.shadows = false;
    Report("36 props, no lawn, no shadows");
}
