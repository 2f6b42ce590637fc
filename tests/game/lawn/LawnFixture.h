/*
 * Gives the lawn tests a common footing: loaded content, registered components, a scene with 2D
 * physics and a ready-made yard plan. The first call of Settings() sets up the content and loads
 * the grass settings, and later calls share that result. A test then builds a level from a plan,
 * or adds a grass mesh to the scene by itself. The scene owns what is made in it, so references to
 * levels and components last only until it is cleared.
 */
#pragma once
// Shared by the lawn tests: the content roots, the lawn's components, a scene with 2D physics, and
// yards built from the first theme's chunks.

#include "TestPaths.h"

#include "engine/model/ModelView.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/lawn/Chunk.h"
#include "game/lawn/ChunkModel.h"
#include "game/lawn/ChunkProp.h"
#include "game/lawn/ChunkPropPickRandomChild.h"
#include "game/lawn/Destructible.h"
#include "game/lawn/GrassMesh.h"
#include "game/lawn/GrassSettings.h"
#include "game/lawn/HouseChunk.h"
#include "game/lawn/LawnLayers.h"
#include "game/lawn/Level.h"
#include "game/lawn/Yard.h"
#include "game/world/critters/HiddenObjectPlacement.h"
#include "game/world/critters/PerchPoint.h"
#include "game/world/critters/Toy.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>

namespace LawnTest {

using namespace Game;

// Content names its components by these strings, so they must be registered before anything is
// built from it. The later ones are added only if the name is still free, since the registry is
// shared by the whole process.
inline void SetUpContent() {
    TestEnv::UseGameContent(Engine::Resources::Shared());
    Engine::ComponentRegistry& c = Engine::ComponentRegistry::Shared();
    c.Add<Engine::MeshRenderer>("MeshRenderer");
    c.Add<Engine::BoxCollider2D>("BoxCollider2D");
    c.Add<Engine::CircleCollider2D>("CircleCollider2D");
    c.Add<Engine::PolygonCollider2D>("PolygonCollider2D");
    c.Add<Level>("Level");
    c.Add<GrassMesh>("GrassMesh");
    c.Add<Yard>("Yard");
    c.Add<Chunk>("Chunk");
    c.Add<HouseChunk>("HouseChunk");
    c.Add<ChunkProp>("ChunkProp");
    c.Add<ChunkPropPickRandomChild>("ChunkPropPickRandomChild");
    c.Add<ChunkModel>("ChunkModel");
    c.Add<Destructible>("Destructible");
    // Chunks carry critter perches and hidden-object spots.
    if (!c.Find("PerchPoint")) c.Add<PerchPoint>("PerchPoint");
    if (!c.Find("HiddenObjectPlacement")) c.Add<HiddenObjectPlacement>("HiddenObjectPlacement");
    // Sport yards carry their toys.
    if (!c.Find("ModelView")) c.Add<Engine::ModelView>("ModelView");
    if (!c.Find("Rigidbody2D")) c.Add<Engine::Rigidbody2D>("Rigidbody2D");
    if (!c.Find("Toy")) c.Add<Toy>("Toy");
    Engine::SortingLayers::Configure({"Background", "BelowGrass", "CutGrass", "BetweenGrass", "UncutGrass", "Mower",
                                      "AboveMower", "Effects", "Default", "UI", "FrontOfUI"});
}

inline const std::shared_ptr<GrassSettings>& Settings() {
    // The initialiser runs once, on first use, so the registrations in SetUpContent() aren't
    // repeated for each test. A failed load would stay in place for the whole run, which is why
    // SetUp() checks the pointer before a test goes on.
    static const std::shared_ptr<GrassSettings> s_settings = [] {
        SetUpContent();
        return GrassSettings::Load();
    }();
    return s_settings;
}

/// A yard plan of the first theme.
inline LevelPlan DefaultPlan(LevelSize size, int seed = 7) {
    // The seeds are fixed, so yards built from the same size and seed can be compared. The grass
    // seed stays the same even when a test picks another level seed. Callers may change any field,
    // but must do so before MakeLevel(), which hands the plan to the level.
    LevelPlan plan;
    plan.address = "1 Test Lane";
    plan.yardId = "house";
    plan.size = size;
    plan.levelSeed = seed;
    plan.grassSeed = 4242;
    plan.houseChunks.Add("Chunks/Default/house", LevelSize::ANY);
    plan.decoChunks.Add("Chunks/Default/tree", LevelSize::ANY);
    plan.decoChunks.Add("Chunks/Default/flowerBed", LevelSize::ANY);
    plan.lightColor = {0.95f, 0.45f, 0.35f, 1.f};
    plan.darkColor = {0.6f, 0.22f, 0.18f, 1.f};
    plan.stripeColor = {0.09f, 0.07f, 0.07f, 0.f};
    plan.pattern = GrassPatternType::VERTICAL_STRIPE;
    plan.yardAssets.pavingBorder = "YardAssets/Default/pavingBorder";
    plan.yardAssets.paving = "#E9DCC3";
    return plan;
}

class LawnFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Settings()) << "the grass settings must load";
        // Cutting and chunks work through colliders, so the physics world joins the scene before
        // any of them is created.
        m_scene.AddSystem<Engine::PhysicsWorld2D>();
    }
    // A fixture that also owns a renderer calls this first and frees its drawing objects
    // afterwards.
    void TearDown() override { m_scene.Clear(); }

    // Builds the level at the origin but doesn't start a session; a test that wants to mow calls
    // InitSession() itself.
    Level& MakeLevel(const LevelPlan& plan, bool canGiveRewards = true) {
        Engine::Object& o = m_scene.CreateObject("Level");
        Level& level = o.AddComponent<Level>();
        level.Init(canGiveRewards, Engine::Vec3(0.f), plan, Settings());
        return level;
    }

    Engine::Scene m_scene;
};

} // namespace LawnTest
