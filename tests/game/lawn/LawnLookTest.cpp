// Pictures of yards drawn headless, for looking at rather than for pass or fail. Run by hand:
//   GS_LAWN_SHOTS=build/lawn-shots build/tests/game_tests --gtest_also_run_disabled_tests --gtest_filter='LawnLook.*'

#include "LawnFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "game/world/StreetManager.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

using namespace LawnTest;

namespace {

// Both sides divide evenly by the shrink factors used below: 540 x 1170 becomes 180 x 390 at 3 and
// 270 x 585 at 2, so the tiles of a sheet lose no edge pixels.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 1170;
constexpr int TIMED_FRAMES = 5;

class LawnLook : public LawnFixture {
protected:
    void SetUp() override {
        LawnFixture::SetUp();
        std::string error;
        m_context = Engine::RenderContext::Create(&error);
        ASSERT_TRUE(m_context) << error;
        // The screen is given the same size as the target drawn into, so that whatever asks for
        // the screen's shape gets that of the picture.
        Engine::Screen::SetSize({WIDTH, HEIGHT});
        m_renderer = std::make_unique<Engine::Renderer>();
        m_screen = std::make_unique<Engine::RenderTarget>(Engine::RenderTargetDesc{WIDTH, HEIGHT, true, 1});
        const char* dir = std::getenv("GS_LAWN_SHOTS");
        // Without the environment variable the pictures go into the build folder. The folder is
        // made here because the tests save straight into it.
        m_dir = dir ? dir : (TestEnv::BuildDir() / "lawn-shots").string();
        std::filesystem::create_directories(m_dir);
    }
    // The scene is cleared while the context still exists, and the context is released after
    // everything that was made in it.
    void TearDown() override {
        LawnFixture::TearDown();
        m_screen.reset();
        m_renderer.reset();
        m_context.reset();
    }

    /// A camera like the game's while mowing: south of the lawn, tilted to look up it.
    void AddCamera(const Level& level, float tilt, float distance) {
        Engine::Object& o = m_scene.CreateObject("Camera");
        auto& camera = o.AddComponent<Engine::Camera>();
        camera.SetFieldOfView(36.f);
        camera.SetBackgroundColor(level.BackgroundColor());
        // The tilt is set before the position, because Forward() depends on it. Stepping back
        // along the view direction keeps the middle of the lawn in the middle of the picture,
        // whatever the tilt and distance.
        o.SetEuler({tilt, 0.f, 0.f});
        const Engine::Vec2 centre = level.GetLevelCenter();
        o.SetPosition(Engine::Vec3(centre, 0.f) - o.Forward() * distance);
    }

    // Saves the scene as it now stands and prints what drawing it costs. Both times cover drawing
    // and read-back but not the warm-up or the writing of the PNG.
    double Shot(const std::string& name) {
        m_renderer->Render(m_scene, m_screen.get()); // warm-up: programs and uploads
        Engine::Image image = m_screen->ReadPixels();
        // The fastest of a few frames: the machine is shared, and the slow ones say more about it.
        // The processor time of all drawing threads, a frame, depends less on what else runs.
        double ms = 1e9;
        const std::clock_t cpuStart = std::clock();
        for (int frame = 0; frame < TIMED_FRAMES; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            m_renderer->Render(m_scene, m_screen.get());
            // Reading the pixels belongs inside the timed part: it needs the finished picture, so
            // work that the renderer has put off is counted too.
            image = m_screen->ReadPixels();
            ms = std::min(ms,
                          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        // An average over the timed frames, unlike the wall time, which is the fastest one. Half a
        // second of processor time over 5 frames prints as 100 ms, and it can exceed the wall time
        // when several threads draw.
        const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC / TIMED_FRAMES;
        image.SavePng(m_dir + "/" + name + ".png");
        std::printf("%-28s %7.2f ms  %7.2f cpu ms  %d draws  %d triangles\n", name.c_str(), ms, cpuMs,
                    m_renderer->Stats().drawCalls, m_renderer->Stats().triangles);
        return ms;
    }

    /// Cuts a winding strip the width of a mower, as a mower would.
    void MowStrip(Level& level, Engine::Vec2 from, Engine::Vec2 to, float width) {
        Engine::Object& cutter = m_scene.CreateObject("cutter");
        cutter.SetLayer(LawnLayers::CUTTER);
        auto& box = cutter.AddComponent<Engine::BoxCollider2D>(Engine::Vec2(width, width * 0.6f));
        // Steps are kept under 0.1: a length of 1.05 gives 10 + 1 = 11 steps of about 0.095. That
        // is far less than the box's depth of 0.6 at width 1, so no grass is skipped between two
        // positions. The added 1 also keeps the division below from being by zero when both ends
        // are the same.
        const int steps = static_cast<int>(glm::length(to - from) / 0.1f) + 1;
        // Runs up to and including steps, so the box is placed at both ends of the strip.
        for (int i = 0; i <= steps; ++i) {
            cutter.SetPosition(
                Engine::Vec3(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)), 0.f));
            float volume = 0.f;
            level.CutGrassMower(box, volume);
        }
        // The cutter is done with after one strip. The tick that follows lets the scene deal with
        // its removal and with the cuts before the next strip or picture.
        cutter.Destroy();
        m_scene.Tick();
    }
    /// Mows the whole lawn in lanes, draws it, and shrinks the picture into tile `index` of a sheet `columns`
    /// tiles wide.
    void MowAndDrawIntoSheet(Level& level, Engine::Image& sheet, int index, int columns, int shrink) {
        const Engine::Vec2 area = level.GetLevelArea();
        // Lanes are 1 wide but 0.9 apart, so neighbours overlap by 0.1. The first covers x from 0
        // to 1. Running on to area.x + 0.5 reaches the far edge: on a lawn 10 wide the last lane
        // is at 10.4 and covers 9.9 to 10.9. The ends lie 0.3 inside the lawn because the box
        // reaches 0.3 beyond its middle.
        for (float x = 0.5f; x < area.x + 0.5f; x += 0.9f)
            MowStrip(level, {x, 0.3f}, {x, area.y - 0.3f}, 1.f);
        m_renderer->Render(m_scene, m_screen.get());
        const Engine::Image image = m_screen->ReadPixels();
        const int tileW = WIDTH / shrink, tileH = HEIGHT / shrink;
        // Tiles fill the sheet row by row: with 6 columns and a shrink of 3, index 8 is column 2
        // of row 1, so its corner is at (360, 390). The caller must have made the sheet large
        // enough.
        const int left = (index % columns) * tileW, top = (index / columns) * tileH;
        // Takes one pixel out of each shrink x shrink block and doesn't average them, so fine
        // detail may look rougher than in the full picture.
        for (int y = 0; y < tileH; ++y)
            for (int x = 0; x < tileW; ++x)
                sheet.SetPixel(left + x, top + y, image.Pixel(x * shrink, y * shrink));
    }

    std::unique_ptr<Engine::RenderContext> m_context;
    std::unique_ptr<Engine::Renderer> m_renderer;
    std::unique_ptr<Engine::RenderTarget> m_screen;
    std::string m_dir;
};

} // namespace

TEST_F(LawnLook, DISABLED_YardsBeforeDuringAndAfter) {
    struct Case {
        const char* name;
        LevelSize size;
        float distance;
    };
    // The camera moves closer as the yards get smaller, so that each fills a similar part of the
    // picture.
    for (const Case& c : {Case{"large", LevelSize::LARGE, 25.f}, Case{"medium", LevelSize::MEDIUM, 22.f},
                          Case{"small", LevelSize::SMALL, 19.f}, Case{"extrasmall", LevelSize::EXTRA_SMALL, 14.f}}) {
        // Drops the level and camera of the previous case; references to them are no longer valid
        // after this.
        m_scene.Clear();
        Level& level = MakeLevel(DefaultPlan(c.size, 11));
        level.InitSession();
        AddCamera(level, -38.f, c.distance);
        m_scene.Tick();
        Shot(std::string(c.name) + "-before");
        const Engine::Vec2 area = level.GetLevelArea();
        // Mows a little over half: on a lawn 10 wide the lanes run from 0.5 to 5.0 and leave the
        // grass beyond 5.5 standing.
        for (float x = 0.5f; x < area.x * 0.55f; x += 0.9f)
            MowStrip(level, {x, 0.3f}, {x, area.y - 0.3f}, 1.f);
        Shot(std::string(c.name) + "-during");
        // Starts again from the first lane. Going over mown grass changes nothing, since a cell is
        // cut only once.
        for (float x = 0.5f; x < area.x + 0.5f; x += 0.9f)
            MowStrip(level, {x, 0.3f}, {x, area.y - 0.3f}, 1.f);
        Shot(std::string(c.name) + "-after");
    }
}

// Every stripe pattern on a mowed yard, seen from above, on one sheet (stripes.png) in pattern order from the
// top left: none, texture (which without its picture draws none), checker and on to the Sierpinski triangle.
TEST_F(LawnLook, DISABLED_EveryStripePattern) {
    constexpr int COLUMNS = 6, SHRINK = 3;
    const int count = static_cast<int>(GrassPatternType::TOTAL);
    const int tileW = WIDTH / SHRINK, tileH = HEIGHT / SHRINK;
    // The number of rows is rounded up, so a last row that is only partly filled still has room:
    // 13 patterns in 6 columns would take (13 + 5) / 6 = 3 rows. Tiles left over keep the dark
    // grey.
    Engine::Image sheet(tileW * COLUMNS, tileH * ((count + COLUMNS - 1) / COLUMNS), {40, 40, 40, 255});
    for (int p = 0; p < count; ++p) {
        m_scene.Clear();
        LevelPlan plan = DefaultPlan(LevelSize::MEDIUM, 11);
        // The loop counter is the enum value itself, so a tile's place on the sheet tells which
        // pattern it shows.
        plan.pattern = static_cast<GrassPatternType>(p);
        Level& level = MakeLevel(plan);
        level.InitSession();
        // A gentle tilt gives a view from nearly overhead, where stripes are easier to compare
        // than from the mowing camera.
        AddCamera(level, -12.f, 24.f);
        MowAndDrawIntoSheet(level, sheet, p, COLUMNS, SHRINK);
    }
    ASSERT_TRUE(sheet.SavePng(m_dir + "/stripes.png"));
}

// Every lawn picture of the shipped list on a mowed picture yard, seen as the player admires it, on one sheet
// (pictures.png) in list order from the top left.
TEST_F(LawnLook, DISABLED_EveryLawnPicture) {
    StreetManager streets;
    std::string error;
    ASSERT_TRUE(Engine::Resources::Shared().LoadRecord("StreetManager/streetManager", streets, &error)) << error;
    const std::vector<std::string>& pictures = streets.GetCurrentGrassPicTextures();
    constexpr int COLUMNS = 7, SHRINK = 3;
    const int tileW = WIDTH / SHRINK, tileH = HEIGHT / SHRINK;
    const int count = static_cast<int>(pictures.size());
    Engine::Image sheet(tileW * COLUMNS, tileH * ((count + COLUMNS - 1) / COLUMNS), {40, 40, 40, 255});
    for (int p = 0; p < count; ++p) {
        m_scene.Clear();
        LevelPlan plan = DefaultPlan(LevelSize::MEDIUM, 11);
        // The yard's identifier, both flags and the texture are set before the level is made,
        // since Init() receives the plan as it is then.
        plan.yardId = StreetManager::PICTURE_YARD_IDENTIFIER;
        plan.isPicture = plan.isSpecial = true;
        plan.pictureTexture = StreetManager::LoadGrassPic(pictures[static_cast<size_t>(p)]);
        // A picture that doesn't load ends the test by name, before a sheet with a gap in it could
        // be saved.
        ASSERT_TRUE(plan.pictureTexture) << pictures[static_cast<size_t>(p)];
        Level& level = MakeLevel(plan);
        level.InitSession();
        AddCamera(level, -30.f, 24.f);
        MowAndDrawIntoSheet(level, sheet, p, COLUMNS, SHRINK);
    }
    ASSERT_TRUE(sheet.SavePng(m_dir + "/pictures.png"));
}

// Splits the cost of a frame by taking pieces away and comparing the printed times. The shots
// build on each other: shadows and antialiasing, once off, stay off for the rest, so a time is
// best compared with the one just before it or with the empty frame.
TEST_F(LawnLook, DISABLED_WhereTheTimeGoes) {
    Level& level = MakeLevel(DefaultPlan(LevelSize::LARGE, 11));
    level.InitSession();
    AddCamera(level, -38.f, 25.f);
    m_scene.Tick();
    Engine::Object& root = level.GetObject();
    // Switches the level's direct children whose names begin with the given text, so a name with
    // something added at its end is matched too.
    auto show = [&](const char* name, bool on) {
        for (Engine::Object* child : root.Children())
            if (child->Name().rfind(name, 0) == 0) child->SetActive(on);
    };
    Shot("pieces-all");
    m_renderer->Settings().shadows = false;
    Shot("pieces-no-shadows");
    m_renderer->Settings().antialiasing = Engine::Antialiasing::None;
    Shot("pieces-no-shadows-no-aa");
    show("grassMesh", false);
    Shot("pieces-no-grass");
    show("grassMesh", true);
    // With the grass back on, the yard and the chunks are hidden instead, which leaves the lawn as
    // the only one of the three still drawn.
    show("Yard", false);
    for (Engine::Object* child : root.Children())
        if (child->GetComponent<Chunk>()) child->SetActive(false);
    Shot("pieces-grass-only");
    // Now the grass goes as well. The time of this shot is what a frame costs before any of these
    // pieces is drawn.
    show("grassMesh", false);
    Shot("pieces-nothing");
    // Each piece alone, against the empty frame above (clear, smoothing and read-back).
    std::vector<Engine::Object*> all(root.Children().begin(), root.Children().end());
    for (Engine::Object* piece : all) {
        for (Engine::Object* child : all)
            child->SetActive(child == piece);
        Shot("pieces-only-" + piece->Name());
    }
    // Only the grass is switched back on, for the shots that follow.
    for (Engine::Object* child : all)
        child->SetActive(child->Name().rfind("grassMesh", 0) == 0);
    // Half mowed: standing and mown blades apart.
    const Engine::Vec2 area = level.GetLevelArea();
    for (float x = 0.5f; x < area.x * 0.55f; x += 0.9f)
        MowStrip(level, {x, 0.3f}, {x, area.y - 0.3f}, 1.f);
    Shot("grass-during");
    // Relies on the mown blades being the first child of the grass object, while the standing ones
    // are drawn by the grass object itself.
    Engine::Object* cutGrass = level.GetGrassMesh()->GetObject().Children().front();
    cutGrass->SetActive(false);
    Shot("grass-during-standing-only");
    cutGrass->SetActive(true);
    // Only the renderer of the standing blades is turned off. Deactivating their object would hide
    // the mown blades too, as those are its child.
    cutGrass->Parent()->GetComponent<Engine::MeshRenderer>()->SetEnabled(false);
    Shot("grass-during-mown-only");
    for (Engine::Object* child : root.Children())
        for (ChunkModel* m : child->GetComponentsInChildren<ChunkModel>(true))
            std::printf("%s/%s: %zu triangles\n", child->Name().c_str(), m->ModelPath().c_str(),
                        m->Renderer() ? m->Renderer()->SharedMesh()->TriangleCount() : 0);
}

// Every theme's yards mowed, their pieces revived, from the mowing camera: a yard for each house with all the
// theme's decorations, then one for each special chunk; a sheet a theme (yards-THEME.png).
TEST_F(LawnLook, DISABLED_EveryThemesYardsMowed) {
    StreetManager streets;
    std::string error;
    ASSERT_TRUE(Engine::Resources::Shared().LoadRecord("StreetManager/streetManager", streets, &error)) << error;
    constexpr int COLUMNS = 5, SHRINK = 2;
    constexpr float REVIVE_SECONDS = 4.f;
    const int tileW = WIDTH / SHRINK, tileH = HEIGHT / SHRINK;
    for (const StreetChunkSet& set : streets.ChunkSets()) {
        // A plain record of this test's own, which hides the game's Yard within the loop.
        struct Yard {
            std::string chunk;
            bool special;
        };
        std::vector<Yard> yards;
        for (const auto& ref : set.m_houses)
            yards.push_back({ref.m_resource, false});
        // The special, sport, civic, shop and farm chunks are all treated alike: each becomes the
        // special chunk of a yard of its own.
        for (const auto* list : {&set.m_special, &set.m_sport, &set.m_civic, &set.m_shop, &set.m_farm})
            for (const auto& ref : *list)
                yards.push_back({ref.m_resource, true});
        const int count = static_cast<int>(yards.size());
        Engine::Image sheet(tileW * COLUMNS, tileH * ((count + COLUMNS - 1) / COLUMNS), {40, 40, 40, 255});
        for (int i = 0; i < count; ++i) {
            m_scene.Clear();
            // Medium and large yards take turns, and the level seed moves on with each yard, so
            // the layouts on a sheet differ but come out the same on the next run.
            LevelPlan plan = DefaultPlan(i % 2 ? LevelSize::LARGE : LevelSize::MEDIUM, 11 + i);
            plan.houseChunks = {};
            plan.decoChunks = {};
            // A yard for a special chunk still gets a house, the theme's first. This needs a theme
            // with at least one house.
            plan.houseChunks.Add(yards[static_cast<size_t>(i)].special ? set.m_houses.front().m_resource
                                                                       : yards[static_cast<size_t>(i)].chunk,
                                 LevelSize::ANY);
            for (const auto& ref : set.m_decorations)
                plan.decoChunks.Add(ref.m_resource, LevelSize::ANY);
            if (yards[static_cast<size_t>(i)].special) {
                plan.specialChunk = yards[static_cast<size_t>(i)].chunk;
                plan.isSpecial = true;
            }
            plan.yardAssets.pavingBorder = "YardAssets/" + set.m_setName + "/pavingBorder";
            Level& level = MakeLevel(plan);
            level.InitSession();
            AddCamera(level, -38.f, 22.f);
            m_scene.Tick();
            const Engine::Vec2 area = level.GetLevelArea();
            for (float x = 0.5f; x < area.x + 0.5f; x += 0.9f)
                MowStrip(level, {x, 0.3f}, {x, area.y - 0.3f}, 1.f);
            // Comes after the mowing and before the wait, so that what the end of a level sets off
            // has time to play out.
            level.OnEndLevel();
            // Counts 60 ticks to the second, so 4 seconds are 240 ticks. Drawing earlier would
            // catch the pieces part of the way through their revival.
            for (int f = 0; f < static_cast<int>(REVIVE_SECONDS * 60.f); ++f)
                m_scene.Tick();
            m_renderer->Render(m_scene, m_screen.get());
            const Engine::Image image = m_screen->ReadPixels();
            const int left = (i % COLUMNS) * tileW, top = (i / COLUMNS) * tileH;
            for (int y = 0; y < tileH; ++y)
                for (int x = 0; x < tileW; ++x)
                    sheet.SetPixel(left + x, top + y, image.Pixel(x * SHRINK, y * SHRINK));
        }
        // Saved inside the loop, so the sheets of finished themes are kept even if a later one
        // fails.
        ASSERT_TRUE(sheet.SavePng(m_dir + "/yards-" + set.m_setName + ".png"));
    }
}
