// Which blade quads a drawn frame lists: standing blades of uncut cells, mown blades of mowed cells,
// nothing for cells outside the lawn or under a chunk; and the lawn throws no shadow of its own.

#include "LawnFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

#include <set>

using namespace LawnTest;
using Engine::Vec2;
using Engine::Vec2i;

namespace {

// The lawn is 6 x 6, so 36 cells can hold a blade. The mesh's own grid is wider than that, which
// is why Listed() divides by MaxSize().x and not by SIDE.
constexpr int SIDE = 6;

class GrassDrawList : public LawnFixture {
protected:
    // The base set-up comes first because Settings() and the physics world must exist before a
    // lawn is made. The render context is made before the renderer and the target, which need one
    // to work in.
    void SetUp() override {
        LawnFixture::SetUp();
        std::string error;
        m_context = Engine::RenderContext::Create(&error);
        ASSERT_TRUE(m_context) << error;
        m_renderer = std::make_unique<Engine::Renderer>();
        m_target = std::make_unique<Engine::RenderTarget>(Engine::RenderTargetDesc{8, 8, true, 1});
        Engine::Object& o = m_scene.CreateObject("grass");
        m_grass = &o.AddComponent<GrassMesh>();
        GrassMesh::Setup setup;
        setup.sessionSize = {SIDE, SIDE};
        setup.lawnSize = {1.f, 1.f};
        setup.params = Settings()->CreateGrassParams(1, {}, 0);
        m_grass->Init(*Settings(), setup);
        Engine::Object& c = m_scene.CreateObject("cutter");
        c.SetLayer(LawnLayers::CUTTER);
        m_cutter = &c.AddComponent<Engine::BoxCollider2D>(Vec2(0.01f));
    }
    // The scene goes first, so that meshes and other objects holding drawing resources are
    // released while the context is still alive. The context goes last for the same reason.
    void TearDown() override {
        LawnFixture::TearDown();
        m_target.reset();
        m_renderer.reset();
        m_context.reset();
    }

    // Moves the tiny cutter onto the middle of one cell and cuts there. The volume starts at zero
    // and is filled in by the lawn, so a result above zero means that something was mown and zero
    // means that nothing stood there.
    float Mow(Vec2i cell) {
        m_cutter->GetObject().SetPosition(Engine::Vec3(m_grass->GridPosToWorld(cell), 0.f));
        float volume = 0.f;
        m_grass->CutGrassByMower(*m_cutter, volume);
        return volume;
    }
    void Draw() { m_renderer->Render(m_scene, m_target.get()); }

    /// The cells whose quads a mesh lists, each checked to be listed whole.
    std::set<std::pair<int, int>> Listed(const Engine::Mesh& mesh) const {
        // A quad is six indices over four vertices of its own, and the quads lie in row order over
        // the full grid. The first index therefore gives the cell: with a grid W wide, cell (2, 3)
        // is number 3 * W + 2 and its first vertex is four times that.
        std::set<std::pair<int, int>> cells;
        const auto& indices = mesh.Indices();
        EXPECT_EQ(indices.size() % 6, 0u);
        for (size_t k = 0; k + 6 <= indices.size(); k += 6) {
            const uint32_t first = indices[k];
            EXPECT_EQ(first % 4, 0u);
            const int cell = static_cast<int>(first / 4);
            const int width = m_grass->MaxSize().x;
            // The insert reports false for a cell already in the set, so a repeated quad fails
            // here even though the set itself would hide it.
            EXPECT_TRUE(cells.insert({cell % width, cell / width}).second) << "a quad is listed twice";
        }
        return cells;
    }

    std::unique_ptr<Engine::RenderContext> m_context;
    std::unique_ptr<Engine::Renderer> m_renderer;
    std::unique_ptr<Engine::RenderTarget> m_target;
    GrassMesh* m_grass = nullptr;
    Engine::BoxCollider2D* m_cutter = nullptr;
};

} // namespace

TEST_F(GrassDrawList, ListsStandingAndMownBladesAsTheLawnIsCut) {
    Draw();
    EXPECT_EQ(Listed(*m_grass->UncutMesh()).size(), static_cast<size_t>(SIDE * SIDE))
        << "only the lawn's own cells stand; the rest of the full grid is never drawn";
    EXPECT_TRUE(Listed(*m_grass->CutMesh()).empty());

    EXPECT_GT(Mow({2, 3}), 0.f) << "a mown blade still slows the mower";
    EXPECT_GT(Mow({4, 0}), 0.f);
    // Nothing has been drawn since the two cuts, so the list must still hold all 36 cells.
    EXPECT_EQ(Listed(*m_grass->UncutMesh()).size(), static_cast<size_t>(SIDE * SIDE))
        << "the lists change only when the lawn is next drawn";
    Draw();
    const auto standing = Listed(*m_grass->UncutMesh());
    EXPECT_EQ(standing.size(), static_cast<size_t>(SIDE * SIDE - 2));
    EXPECT_FALSE(standing.count({2, 3}));
    // The mown list must be exactly these two cells; the set comparison also catches a mown blade
    // that turns up somewhere else.
    EXPECT_EQ(Listed(*m_grass->CutMesh()), (std::set<std::pair<int, int>>{{2, 3}, {4, 0}}));

    EXPECT_EQ(Mow({2, 3}), 0.f) << "a cell is mown once";
    Draw();
    EXPECT_EQ(Listed(*m_grass->CutMesh()).size(), 2u);
}

TEST_F(GrassDrawList, AChunksCellsShowNoBlade) {
    Engine::Object& o = m_scene.CreateObject("chunk");
    Chunk& chunk = o.AddComponent<Chunk>();
    // The box is wide enough to take in cell (3, 3). How many neighbours it takes too is read back
    // from the lawn below, not worked out here.
    auto& box = o.AddComponent<Engine::BoxCollider2D>(Vec2(0.35f));
    o.SetPosition(Engine::Vec3(m_grass->GridPosToWorld({3, 3}), 0.f));
    Engine::Collider2D* colliders[] = {&box};
    m_grass->CutOutChunk(chunk, colliders, false);
    const int underChunk = SIDE * SIDE - m_grass->NumGrassRemaining();
    // Guards the comparisons that follow: if the chunk had removed nothing, they would pass
    // without testing it.
    ASSERT_GT(underChunk, 0);
    Draw();
    EXPECT_EQ(Listed(*m_grass->UncutMesh()).size(), static_cast<size_t>(m_grass->NumGrassRemaining()));
    EXPECT_TRUE(Listed(*m_grass->CutMesh()).empty()) << "grass under a chunk is gone, not mown";
}

TEST_F(GrassDrawList, TheLawnOnItsOwnCastsNoShadow) {
    Engine::Object& eye = m_scene.CreateObject("camera");
    eye.SetPosition({0.5f, 0.5f, -10.f});
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(1.f);
    Draw();
    // One camera counted proves that the view was really drawn. Without it, zero shadow calls
    // could just mean that nothing was rendered.
    EXPECT_EQ(m_renderer->Stats().cameras, 1);
    EXPECT_EQ(m_renderer->Stats().shadowDrawCalls, 0);
}
