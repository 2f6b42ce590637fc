// The authored chunks: their footprints are what their colliders say, and the first theme has what
// every street needs.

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

class ChunkContent : public LawnFixture {};

} // namespace

TEST_F(ChunkContent, AuthoredFootprintsMatchTheirColliders) {
    for (const char* path : {"Chunks/Default/house", "Chunks/Default/tree", "Chunks/Default/flowerBed",
                             "Tutorial/tutorial", "Tutorial/tutorialFlowers"}) {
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
