// The authored chunks: their footprints are what their colliders say, centred ones land in the yard's middle,
// and only their blockers stop the mower.

#include "LawnFixture.h"

#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"

#include <string>

using namespace LawnTest;

namespace {

std::string Rows(const ChunkFootprint& f) {
    std::string out;
    for (int y = f.GridSize().y - 1; y >= 0; --y) {
        std::string row(static_cast<size_t>(f.GridSize().x), '.');
        for (int i = 0; i < f.GetNumGridPositions(); ++i)
            if (f.GetGridPosition(i, false).y == y) row[static_cast<size_t>(f.GetGridPosition(i, false).x)] = '#';
        out += "\"" + row + "\",\n";
    }
    return out;
}

constexpr const char* AUTHORED[] = {"Chunks/Default/house", "Chunks/Default/tree",      "Chunks/Default/flowerBed",
                                    "Tutorial/tutorial",    "Tutorial/tutorialFlowers", "Chunks/Default/chunk.park1"};

class ChunkContent : public LawnFixture {};

} // namespace

TEST_F(ChunkContent, AuthoredFootprintsMatchTheirColliders) {
    for (const char* path : AUTHORED) {
        Engine::Object* o = Engine::Templates::Shared().Instantiate(m_scene, path);
        ASSERT_TRUE(o) << path;
        Chunk* chunk = o->GetComponent<Chunk>();
        ASSERT_TRUE(chunk) << path;
        m_scene.GetSystem<Engine::PhysicsWorld2D>()->SyncTransforms();
        ChunkFootprint derived;
        ASSERT_TRUE(derived.CalcGrid(*o, chunk->Placement(), chunk->CenterHorizontally())) << path;
        const ChunkFootprint& authored = chunk->FootPrint();
        EXPECT_EQ(Rows(authored), Rows(derived))
            << path << " offset " << derived.m_offset.x << ", " << derived.m_offset.y;
        EXPECT_NEAR(authored.m_offset.x, derived.m_offset.x, 1e-4) << path;
        EXPECT_NEAR(authored.m_offset.y, derived.m_offset.y, 1e-4) << path;
        o->DestroyImmediate();
    }
}

TEST_F(ChunkContent, CentredChunksStandInTheYardsMiddleAndOnlyBlockersAreSolid) {
    for (const char* path : AUTHORED) {
        Engine::Object* o = Engine::Templates::Shared().Instantiate(m_scene, path);
        ASSERT_TRUE(o) << path;
        Chunk* chunk = o->GetComponent<Chunk>();
        ASSERT_TRUE(chunk) << path;
        if (chunk->CenterHorizontally()) {
            // Placement puts the anchor cell on the middle column and the chunk at the anchor's offset: a wider
            // collider can tip the derived offset past the anchor, and the chunk then stands half a cell aside.
            const ChunkFootprint& f = chunk->FootPrint();
            const float anchorX = static_cast<float>(f.GetPlacementOffset(chunk->Placement(), false).x) * 0.5f;
            EXPECT_FLOAT_EQ(f.GetOffset(false).x, anchorX) << path;
        }
        // The mower drives over a chunk's ground and bumps only into its solid parts.
        for (Engine::Collider2D* c : o->GetComponentsInChildren<Engine::Collider2D>())
            EXPECT_EQ(c->IsTrigger(), c->GetObject().Layer() != LawnLayers::BLOCKER)
                << path << " / " << c->GetObject().Name();
        o->DestroyImmediate();
    }
}
