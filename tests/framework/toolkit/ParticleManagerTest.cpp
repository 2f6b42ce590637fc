#include "framework/toolkit/ParticleManager.h"
#include "framework/toolkit/EntityParticle.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "framework/LogCapture.h"

#include <gtest/gtest.h>

using namespace Tarn;

namespace {

// The game's own effect templates, pooled as the game pools them.
struct Effects : ::testing::Test {
    static void SetUpTestSuite() {
        if (!Engine::ComponentRegistry::Shared().Find("ParticleSystem"))
            Engine::ComponentRegistry::Shared().Add<Engine::ParticleSystem>("ParticleSystem");
        Engine::Resources::Shared().AddContentDirectory(std::filesystem::path(GS_TEST_SOURCE_DIR) / "content");
    }
    Effects() {
        for (const char* path : {"dust", "coinGet"}) {
            SimpleEntityClass pool;
            pool.m_pool.m_entitySource = path;
            particles.m_particlePools.push_back(pool);
        }
        particles.Init(scene.CreateObject("particles"));
    }
    void RunUntilIdle(SimpleEntityClass& pool) {
        for (int i = 0; i < 600 && pool.GetPool().GetNumActive() > 0; ++i)
            scene.Tick();
    }
    Engine::Scene scene;
    ParticleManager particles;
};

} // namespace

TEST_F(Effects, SpawnedEffectsReturnToTheirPoolWhenTheyFinish) {
    SimpleEntityClass* dust = particles.GetParticlePoolByName("dust");
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->GetPool().GetNumInactive(), 1);
    EntityParticle* first = particles.Spawn("dust", {1, 2, 0});
    EntityParticle* second = particles.Spawn("dust", {3, 2, 0});
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second); // the pool grew by its block
    EXPECT_EQ(first->GetObject().Position(), Engine::Vec3(1, 2, 0));
    RunUntilIdle(*dust);
    EXPECT_FALSE(first->IsSpawned());
    EXPECT_EQ(dust->GetPool().GetNumInactive(), 2);
    EntityParticle* again = particles.Spawn("dust", {});
    EXPECT_TRUE(again == first || again == second); // reused, not made
    EXPECT_EQ(dust->GetPool().GetNumInactive(), 1);
}

TEST_F(Effects, AnEffectThatStaysStaysUntilDespawned) {
    EntityParticle* coin = particles.Spawn("coinGet", {});
    ASSERT_TRUE(coin);
    coin->m_despawnAutomatically = false;
    SimpleEntityClass* pool = particles.GetParticlePoolByName("coinGet");
    for (int i = 0; i < 600; ++i)
        scene.Tick();
    EXPECT_TRUE(coin->IsSpawned());
    coin->Despawn();
    EXPECT_EQ(pool->GetPool().GetNumActive(), 0);
}

TEST_F(Effects, UnknownNamesAndExternalEffects) {
    LogCapture log;
    EXPECT_EQ(particles.Spawn("sparkle", {}), nullptr);
    EXPECT_TRUE(log.Has("sparkle does not exist"));

    particles.LoadExternalParticle("dust", 1, 1); // stands in for the configured "dust"
    SimpleEntityClass* configured = particles.GetParticlePoolByName("dust");
    EntityParticle* external = particles.Spawn("dust", {});
    ASSERT_TRUE(external);
    EXPECT_NE(external->ParentPool(), &configured->GetPool());
    particles.ReleaseExternalParticle("dust");
    EXPECT_EQ(particles.Spawn("dust", {})->ParentPool(), &configured->GetPool());
    particles.LoadExternalParticle("dust", 1, 1);
    EXPECT_EQ(particles.ReleaseAllExternalParticles(), 1);
    EXPECT_EQ(particles.Spawn("dust", {}), nullptr); // released all: the name is gone
}

// Every effect the game spawns is in the authored asset, and each one ends by itself: a looping or
// endless effect would never go back to its pool and the game would run out.
TEST_F(Effects, TheGamesEffectsAllStopByThemselves) {
    ParticleManager authored;
    std::string error;
    ASSERT_TRUE(Engine::Resources::Shared().LoadRecord("particleManager", authored, &error)) << error;
    authored.Init(scene.CreateObject("authored"));
    for (const char* name :
         {"dust", "impact", "strayGrassAttract", "dailyRewardBeam", "effectChunkClear", "mowbotExplode",
          "critterSpotted", "critterSpottedRare", "critterFound", "critterFoundRare", "coinGet", "tickDing"}) {
        SimpleEntityClass* pool = authored.GetParticlePoolByName(name);
        ASSERT_NE(pool, nullptr) << name;
        ASSERT_NE(authored.Spawn(name, {}), nullptr) << name;
        RunUntilIdle(*pool);
        EXPECT_EQ(pool->GetPool().GetNumActive(), 0) << name << " is still playing after ten seconds";
    }
    // A cleared chunk bursts as many effects as are idle; a whole street's worth is ready at once.
    EXPECT_GE(authored.GetParticlePoolByName("effectChunkClear")->GetPool().GetNumInactive(), 26);
}
