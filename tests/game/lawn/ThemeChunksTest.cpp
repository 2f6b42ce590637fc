// Every chunk that a theme of the street asset names: it loads, its authored footprint is what its
// colliders say, only its solid parts are solid and a centred one stands in the middle; and each theme has
// what every street needs.

#include "LawnFixture.h"

#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>

using namespace LawnTest;

namespace {

constexpr int ANY_SIZE = 4;

nlohmann::json StreetAsset() {
    std::ifstream in(TestEnv::SourceDir() / "content/world/StreetManager/streetManager.json");
    return nlohmann::json::parse(in);
}

// The footprint as the rows a chunk file holds, so a failure shows what to write.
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

// The first theme's original chunks and the tutorial's have a test of their own.
const std::set<std::string> CHECKED_ELSEWHERE = {"Chunks/Default/house", "Chunks/Default/tree",
                                                 "Chunks/Default/flowerBed", "Chunks/Default/chunk.park1"};

class ThemeChunks : public LawnFixture {};

} // namespace

TEST_F(ThemeChunks, EveryNamedChunkLoadsWithTheFootprintOfItsColliders) {
    std::set<std::string> seen;
    const nlohmann::json asset = StreetAsset();
    for (const auto& set : asset["m_levelChunkSets"]) {
        for (const char* list : {"m_houses", "m_special", "m_sport", "m_civic", "m_shop", "m_farm", "m_decorations"}) {
            for (const auto& ref : set[list]) {
                const std::string path = ref["m_resource"].get<std::string>();
                if (CHECKED_ELSEWHERE.count(path) || !seen.insert(path).second) continue;
                SCOPED_TRACE(path);
                Engine::Object* o = Engine::Templates::Shared().Instantiate(m_scene, path);
                ASSERT_TRUE(o);
                Chunk* chunk = o->GetComponent<Chunk>();
                ASSERT_TRUE(chunk);
                m_scene.GetSystem<Engine::PhysicsWorld2D>()->SyncTransforms();
                ChunkFootprint derived;
                ASSERT_TRUE(derived.CalcGrid(*o, chunk->Placement(), chunk->CenterHorizontally()));
                const ChunkFootprint& authored = chunk->FootPrint();
                EXPECT_EQ(Rows(authored), Rows(derived))
                    << "offset " << derived.m_offset.x << ", " << derived.m_offset.y;
                EXPECT_NEAR(authored.m_offset.x, derived.m_offset.x, 1e-4);
                EXPECT_NEAR(authored.m_offset.y, derived.m_offset.y, 1e-4);
                if (chunk->CenterHorizontally()) {
                    // A centred chunk stands on the middle column only when its offset is its anchor cell's.
                    const float anchorX =
                        static_cast<float>(authored.GetPlacementOffset(chunk->Placement(), false).x) * 0.5f;
                    EXPECT_FLOAT_EQ(authored.GetOffset(false).x, anchorX);
                }
                // The mower drives over ground and bumps only into solid parts; toys are bodies of their own.
                for (Engine::Collider2D* c : o->GetComponentsInChildren<Engine::Collider2D>())
                    if (c->GetObject().Layer() != LawnLayers::TOY) {
                        EXPECT_EQ(c->IsTrigger(), c->GetObject().Layer() != LawnLayers::BLOCKER)
                            << c->GetObject().Name();
                    }
                // Everything but a decoration is a yard's main chunk, which the game frames by its bubble;
                // a special one names its yard by an address style of its kind ("Elm Street Park").
                EXPECT_EQ(chunk->IsDecoration(), chunk->BubblePos() == nullptr);
                EXPECT_TRUE(chunk->ValidateAddress()) << static_cast<int>(chunk->AddressStyle());
                o->DestroyImmediate();
            }
        }
    }
}

TEST_F(ThemeChunks, EveryThemeHasAnyHousesDecorationsAndItsHomeSpecials) {
    const nlohmann::json asset = StreetAsset();
    for (const auto& set : asset["m_levelChunkSets"]) {
        const std::string name = set["m_setName"].get<std::string>();
        SCOPED_TRACE(name);
        for (const char* list : {"m_houses", "m_decorations"}) {
            bool any = false;
            for (const auto& ref : set[list])
                any = any || (ref["m_size"].get<int>() == ANY_SIZE && ref["m_subset"].get<int>() == 0);
            EXPECT_TRUE(any) << list;
        }
        EXPECT_FALSE(set["m_special"].empty());
        if (name == "Country") {
            EXPECT_FALSE(set["m_farm"].empty());
        }
        // The first theme's yards keep the yard's own fence; every later theme brings its own three.
        if (name != "Default") {
            for (const char* size : {"small", "medium", "large"}) {
                const std::string fence = name + "/Fence" + size + "/" + name + ".fence" + size;
                EXPECT_TRUE(Engine::Resources::Shared().Find(fence, ".model.json")) << fence;
            }
            EXPECT_TRUE(Engine::Resources::Shared().Find("YardAssets/" + name + "/pavingBorder", ".shape.json"));
            const std::string backdrop = set["m_backgroundResource"].get<std::string>();
            EXPECT_TRUE(Engine::Templates::Shared().Exists(backdrop)) << backdrop;
            EXPECT_TRUE(Engine::Templates::Shared().Exists(backdrop + "Summer")) << backdrop << "Summer";
        }
    }
}
