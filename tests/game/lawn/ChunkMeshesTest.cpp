// Chunk meshes and view models made ahead on the worker are the ones the main thread would have made, and a faulty
// model is still reported on the main thread, once, when a chunk asks for it.

#include "LawnFixture.h"

#include "game/lawn/ChunkMeshes.h"

#include "engine/base/Log.h"
#include "engine/model/ModelLoader.h"
#include "engine/render/Mesh.h"

#include <string>
#include <vector>

using namespace LawnTest;

namespace {

class ChunkMeshesTest : public ::testing::Test {
protected:
    ChunkMeshesTest() { SetUpContent(); }
};

void ExpectSameMesh(const ChunkMeshes::Built& a, const ChunkMeshes::Built& b, const std::string& path) {
    SCOPED_TRACE(path);
    EXPECT_EQ(a.materials, b.materials);
    EXPECT_EQ(a.mesh->Positions(), b.mesh->Positions());
    EXPECT_EQ(a.mesh->Normals(), b.mesh->Normals());
    EXPECT_EQ(a.mesh->Colors(), b.mesh->Colors());
    EXPECT_EQ(a.mesh->Indices(), b.mesh->Indices());
    ASSERT_EQ(a.mesh->SubmeshCount(), b.mesh->SubmeshCount());
    for (size_t i = 0; i < a.mesh->SubmeshCount(); ++i) {
        EXPECT_EQ(a.mesh->Submeshes()[i].indexStart, b.mesh->Submeshes()[i].indexStart);
        EXPECT_EQ(a.mesh->Submeshes()[i].indexCount, b.mesh->Submeshes()[i].indexCount);
    }
}

} // namespace

TEST_F(ChunkMeshesTest, MeshesMadeAheadAreTheOnesMadeOnTheSpot) {
    ChunkMeshes ahead;
    // A house that extends the plain one and swaps its model, a decoration, and a flat shape asked for by path.
    ahead.MakeAhead({"Chunks/Default/houseVeranda", "Chunks/Default/bench"}, {"Chunks/Default/flowerSoil"});
    ahead.WaitUntilIdle();
    const std::vector<std::string> made = {"Chunks/Default/houseVeranda", "Chunks/Default/bench",
                                           "Chunks/Default/flowerSoil"};
    for (const std::string& path : made)
        EXPECT_TRUE(ahead.IsMadeAhead(path)) << path;
    // The model that the house's override replaced is not meshed for nothing.
    EXPECT_FALSE(ahead.IsMadeAhead("Chunks/Default/house"));

    ChunkMeshes onTheSpot;
    for (const std::string& path : made) {
        const ChunkMeshes::Built* fromWorker = ahead.Find(path);
        const ChunkMeshes::Built* fromMain = onTheSpot.Find(path);
        ASSERT_TRUE(fromWorker && fromMain) << path;
        EXPECT_GT(fromWorker->mesh->TriangleCount(), 0u) << path;
        ExpectSameMesh(*fromWorker, *fromMain, path);
        // Handed out once, then kept: every chunk of that model shares the one mesh.
        EXPECT_FALSE(ahead.IsMadeAhead(path));
        EXPECT_EQ(ahead.Find(path), fromWorker);
    }
}

TEST_F(ChunkMeshesTest, AFaultyModelIsReportedOnceWhenFirstAskedFor) {
    std::vector<std::string> errors;
    Engine::Log::SetSink([&errors](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error) errors.emplace_back(line);
    });
    for (const bool madeAhead : {true, false}) {
        SCOPED_TRACE(madeAhead ? "made ahead" : "made on the spot");
        errors.clear();
        ChunkMeshes meshes;
        if (madeAhead) {
            meshes.MakeAhead({}, {"Chunks/Default/noSuchModel"});
            meshes.WaitUntilIdle();
            // The worker writes no log line of its own.
            EXPECT_TRUE(errors.empty());
        }
        EXPECT_EQ(meshes.Find("Chunks/Default/noSuchModel"), nullptr);
        EXPECT_EQ(meshes.Find("Chunks/Default/noSuchModel"), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("noSuchModel"), std::string::npos) << errors[0];
    }
    Engine::Log::SetSink({});
}

TEST_F(ChunkMeshesTest, ViewModelsBuiltAheadReachTheLoaderOnHandOver) {
    // A nature strip shows its planting through a model view.
    const std::string strip = "NatureStripsBack/flowers";
    ChunkMeshes ahead;
    ahead.MakeAhead({strip});
    ahead.WaitUntilIdle();
    Engine::ModelLoader loader = Engine::ModelLoader::FromResources(Engine::Resources::Shared());
    auto adopt = [&](std::string path, Engine::Model model) { loader.Adopt(std::move(path), std::move(model)); };
    EXPECT_EQ(ahead.HandOver(adopt), 1u);
    EXPECT_EQ(ahead.HandOver(adopt), 0u);
    ASSERT_TRUE(loader.Holds(strip));
    Engine::ModelLoader onTheSpot = Engine::ModelLoader::FromResources(Engine::Resources::Shared());
    const Engine::MeshData handed = loader.Load(strip).Merged();
    const Engine::MeshData built = onTheSpot.Load(strip).Merged();
    EXPECT_GT(handed.indices.size(), 0u);
    EXPECT_EQ(handed.positions, built.positions);
    EXPECT_EQ(handed.indices, built.indices);
    EXPECT_EQ(handed.colors, built.colors);
}
