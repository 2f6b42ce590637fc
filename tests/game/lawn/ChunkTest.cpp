/*
 * Follows a chunk from derelict to cleared: cutting the grass cells round it raises one event and
 * brings its colour back, and the clear-up show adds a hop, particles and sounds. The first test
 * mows cell by cell through the grass mesh, while the show tests call DoAllGrassClear on the house
 * directly. The last test checks which of a chunk's optional parts are there for different seeds.
 */
#include "LawnFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/ui/Sound.h"

using namespace LawnTest;
using Engine::Vec2;
using Engine::Vec2i;

namespace {

class ChunkTest : public LawnFixture {
protected:
    // Cuts a single cell by moving a tiny cutter to its position. The cutter is made on first use
    // and then reused, so the pointer holds only as long as the scene is not cleared.
    void CutCell(GrassMesh& grass, Vec2i cell) {
        if (!m_cutter) {
            Engine::Object& o = m_scene.CreateObject("cutter");
            o.SetLayer(LawnLayers::CUTTER);
            m_cutter = &o.AddComponent<Engine::BoxCollider2D>(Vec2(0.01f));
        }
        m_cutter->GetObject().SetPosition(Engine::Vec3(grass.GridPosToWorld(cell), 0.f));
        // The call needs somewhere to put the volume, but these tests don't use it.
        float volume = 0.f;
        grass.CutGrassByMower(*m_cutter, volume);
    }
    Engine::BoxCollider2D* m_cutter = nullptr;
};

// Reads only the first material of the first renderer found. A chunk without a renderer gives -1,
// so it can't pass for a fully coloured one, which has 0.
float Desaturation(const Chunk& chunk) {
    const auto* r = chunk.GetObject().GetComponentInChildren<Engine::MeshRenderer>();
    return r ? r->SharedMaterials().front()->GetFloat(Chunk::SHADER_VAR_DESATCH) : -1.f;
}

} // namespace

TEST_F(ChunkTest, ADecorationComesAliveOnceItsRingIsMowed) {
    LevelPlan plan = DefaultPlan(LevelSize::LARGE, 5);
    plan.numLevelsCompleted = 3;
    Level& level = MakeLevel(plan);
    level.InitSession();
    GrassMesh& grass = *level.GetGrassMesh();
    ASSERT_FALSE(grass.BorderGroups().empty());
    int cleared = 0;
    level.ChunkCleared().Subscribe(level, [&](Chunk&) { ++cleared; });

    const GrassMesh::ChunkGroup& group = grass.BorderGroups().front();
    Chunk* chunk = group.m_chunk.Get();
    ASSERT_TRUE(chunk);
    EXPECT_TRUE(chunk->IsDerelict());
    EXPECT_FLOAT_EQ(Desaturation(*chunk), Chunk::SHADER_DESATCH_DERRO);
    // Thin slivers were cut at build time: every ring cell left has company.
    for (int i = 0; i < group.m_cutIndex; ++i) {
        const Vec2i c = group.m_grassMapIndices[static_cast<size_t>(i)];
        // Counts the eight cells around this one; the test on dx and dy leaves out the cell
        // itself.
        int uncut = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                uncut += (dx || dy) && grass.IsUncutGrassAtGrid(c + Vec2i(dx, dy));
        EXPECT_GT(uncut, GrassMesh::LONELY_NEIGHBOURS);
    }
    // Only the entries before m_cutIndex are still uncut. They are copied because cutting changes
    // the group while the loop below runs.
    const std::vector<Vec2i> ring(group.m_grassMapIndices.begin(), group.m_grassMapIndices.begin() + group.m_cutIndex);
    ASSERT_FALSE(ring.empty());
    for (Vec2i c : ring)
        CutCell(grass, c);
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(chunk->IsDerelict());
    EXPECT_TRUE(chunk->IsCleared());
    EXPECT_FLOAT_EQ(Desaturation(*chunk), 0.f);
    // Cuts the cells one column to the right as well: more mowing beside a cleared chunk must not
    // raise the event again.
    for (Vec2i c : ring)
        CutCell(grass, c + Vec2i(1, 0));
    EXPECT_EQ(cleared, 1) << "only once";
}

TEST_F(ChunkTest, TheClearUpShowNeedsNoParticlesAndNoBigFootprint) {
    Level& level = MakeLevel(DefaultPlan(LevelSize::LARGE, 5));
    Chunk* house = level.GetPrimaryChunk();
    ASSERT_TRUE(house);
    house->DoAllGrassClear(0, false);
    EXPECT_TRUE(house->ClearParticlePoints().empty()) << "no idle particle: none spawned";
    ChunkFootprint one;
    one.m_gridSize = {1, 1};
    one.m_gridPositions = {{0, 0}};
    house->SetFootPrint(one);
    house->DoAllGrassClear(Chunk::MAX_CLEAR_PARTICLES, false);
    EXPECT_TRUE(house->ClearParticlePoints().empty()) << "one cell is too few to spread particles over";
    // Measured after both calls, so the drop in z has to come from the frames that follow.
    const float before = house->GetObject().LocalPosition().z;
    for (int frame = 0; frame < 12; ++frame)
        m_scene.Tick();
    EXPECT_LT(house->GetObject().LocalPosition().z, before) << "the chunk hops";
}

// A cleared chunk chimes and thuds as its hop lands; the thuds are over once it has bounced.
TEST_F(ChunkTest, TheClearUpShowChimesAndLandsWithASound) {
    // The silent output lets the test ask which sounds are playing without a sound device.
    Engine::AudioSystem audio(Engine::AudioOutput::Silent, std::filesystem::path(GS_TEST_BUILD_DIR) / "content/audio");
    ASSERT_TRUE(audio.LoadContent(std::filesystem::path(GS_TEST_SOURCE_DIR) / "content/audio"));
    Tarn::Sound::Bind(&audio);
    Tarn::Sound::SetSFXEnabled(true);
    Level& level = MakeLevel(DefaultPlan(LevelSize::LARGE, 5));
    Chunk* house = level.GetPrimaryChunk();
    ASSERT_TRUE(house);
    house->DoAllGrassClear(0, false);
    EXPECT_TRUE(audio.IsGroupPlaying("glockGlissUp"));
    EXPECT_TRUE(audio.IsGroupPlaying("chunkLanding"));
    // Five seconds pass in one step, which is longer than the bounce, so no landing sound may be
    // left.
    audio.Update(5.0);
    EXPECT_FALSE(audio.IsGroupPlaying("chunkLanding"));
    // Sound is shared by all tests and holds a pointer to the local audio system, so it is
    // switched off and unbound before that goes out of scope.
    Tarn::Sound::SetSFXEnabled(false);
    Tarn::Sound::Bind(nullptr);
}

TEST_F(ChunkTest, ThePrimaryChunkSpreadsItsParticlesOverItsFootprint) {
    Level& level = MakeLevel(DefaultPlan(LevelSize::LARGE, 5));
    Chunk* house = level.GetPrimaryChunk();
    ASSERT_TRUE(house);
    house->DoAllGrassClear(Chunk::MAX_CLEAR_PARTICLES, false);
    const int cells = house->FootPrint().GetNumGridPositions();
    // Only points over the house's solid parts get one.
    EXPECT_GT(house->ClearParticlePoints().size(), 0u);
    // At most one particle for every two cells: a footprint of 20 cells allows 10, unless the
    // fixed maximum is lower.
    EXPECT_LE(static_cast<int>(house->ClearParticlePoints().size()), std::min(cells / 2, Chunk::MAX_CLEAR_PARTICLES));
}

TEST_F(ChunkTest, ASlotShowsOneVariantAndSlotZeroAlwaysShows) {
    for (int seed : {1, 2, 3, 4}) {
        m_scene.Clear();
        Level& level = MakeLevel(DefaultPlan(LevelSize::LARGE, seed));
        Chunk* house = level.GetPrimaryChunk();
        ASSERT_TRUE(house);
        // One frame runs before the parts are looked up, since the lookup has to miss the variant
        // that isn't shown.
        m_scene.Tick();
        const bool pot = house->GetObject().FindChild("pot") != nullptr;
        const bool mailbox = house->GetObject().FindChild("mailbox") != nullptr;
        // The two must differ, so a house with both parts fails just like one with neither.
        EXPECT_NE(pot, mailbox) << "seed " << seed;
        EXPECT_TRUE(house->GetObject().FindChild("potLeft")) << "seed " << seed;
    }
}
