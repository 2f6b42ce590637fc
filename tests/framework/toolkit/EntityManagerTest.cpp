/*
 * Runs the entity manager against small JSON templates written to a temporary folder. The suite
 * set-up writes a template, registers its component type and adds the folder as content; each test
 * then gets a fresh scene and manager whose pool loads that template. Spawned entities move from
 * the pool's idle list to its active list and go back on despawn, and the tests follow those
 * counts, the order of reuse and the update passes. The component registry and the resources are
 * shared by the whole process, so what is registered there outlasts a single test.
 */
#include "framework/toolkit/EntityManager.h"

#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "framework/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace Tarn;

namespace {

// Counts the despawn and update calls it receives. A test can set onUpdate to act from inside the
// update pass, for instance to despawn the crate there.
class Crate final : public EntityBase {
public:
    void OnDespawn() override { ++despawns; }
    void UpdateEntity() override {
        ++updates;
        if (onUpdate) onUpdate(*this);
    }
    int despawns = 0, updates = 0;
    std::function<void(Crate&)> onUpdate;
};

// A content folder with one entity template, registered with the shared libraries.
struct EntityContent : ::testing::Test {
    static void SetUpTestSuite() {
        // The process id keeps test runs going on at the same time out of each other's folder.
        s_dir = std::filesystem::temp_directory_path() / ("tarn-entities-" + std::to_string(::getpid()));
        std::filesystem::create_directories(s_dir / "test" / "entities");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads it. The type name in the JSON must match the name
        // registered below.
        std::ofstream(s_dir / "test" / "entities" / "crate.json")
            << R"({"name": "crate", "components": [{"type": "TestCrate"}]})";
        Engine::ComponentRegistry::Shared().Add<Crate>("TestCrate");
        Engine::Resources::Shared().AddContentDirectory(s_dir);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(s_dir); }

    EntityContent() {
        EntityManager::EntityClass crates;
        crates.m_pool.m_entitySource = "entities/crate";
        manager.m_entityClasses.push_back(crates);
        // The class list must be filled before Init, which sets up the pools from it.
        manager.Init(scene.CreateObject("entities"));
    }
    // Gives null when nothing was spawned or the entity is not a Crate, because the cast is
    // dynamic.
    Crate* SpawnCrate(Engine::Vec3 at = {}) { return dynamic_cast<Crate*>(manager.Spawn("crate", "", at)); }
    EntityPool& Pool() { return manager.FindClass("crate")->GetPool(); }

    static inline std::filesystem::path s_dir;
    // Declared before the manager, so the scene is built first and destroyed last, while the
    // manager's pool objects live in it.
    Engine::Scene scene;
    EntityManager manager;
};

} // namespace

TEST_F(EntityContent, PoolsGrowInBlocksAndReuseTheLastReturned) {
    EXPECT_EQ(Pool().GetNumInactive(), 1);
    Crate* a = SpawnCrate();
    // Init left one idle crate, which the first spawn took. This one finds the pool empty and
    // makes it grow, hence the name crate1.
    Crate* b = SpawnCrate();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetObject().Name(), "crate0");
    EXPECT_EQ(b->GetObject().Name(), "crate1");
    EXPECT_TRUE(a->IsSpawned());
    EXPECT_EQ(a->GetObject().Parent(), nullptr);
    EXPECT_EQ(a->GetObject().LocalScale(), Engine::Vec3(1));
    b->Despawn();
    a->Despawn();
    EXPECT_EQ(Pool().GetNumInactive(), 2);
    // Idle entities are reused last in, first out: a went back after b, so a comes out first.
    EXPECT_EQ(SpawnCrate(), a);

    LogCapture log;
    b->Despawn(); // already idle
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"EntityBase.Despawn Attempting double despawn on crate1"});
    // Only b is idle here, since a was spawned again. A second entry for b would let two later
    // spawns hand out the same object.
    EXPECT_EQ(Pool().GetNumInactive(), 1);
    EXPECT_EQ(manager.Spawn("barrel", "", {}), nullptr);
    EXPECT_TRUE(log.Has("barrel does not exist"));
}

TEST_F(EntityContent, DespawnAllShiftsAndClosest) {
    std::vector<Crate*> crates = {SpawnCrate({0, 0, 0}), SpawnCrate({2, 0, 0}), SpawnCrate({5, 0, 0})};
    manager.ShiftAll({-8, 0, 0});
    EXPECT_EQ(crates[1]->GetObject().Position(), Engine::Vec3(-6, 0, 0));
    EXPECT_EQ(Pool().SourceObject()->Position(), Engine::Vec3(0)); // idle ones stay
    // After the shift the crates stand at x = -8, -6 and -3. The last argument is a squared
    // distance with the limit itself left out: from -10 the nearest crate is 2 away, and 4 is not
    // below 4.
    EXPECT_EQ(manager.GetClosestActiveOfType<Crate>("crate", {-8, 0}, 4.f), crates[0]);
    EXPECT_EQ(manager.GetClosestActiveOfType<Crate>("crate", {-10, 0}, 4.f), nullptr); // exactly 2 away: out
    const std::vector<Engine::Ref<EntityBase>>* active = nullptr;
    EXPECT_TRUE(manager.GetActiveEntities("crate", active));
    EXPECT_EQ(active->size(), 3u);
    {
        LogCapture log;
        EXPECT_FALSE(manager.GetActiveEntities("barrel", active));
        // For an unknown name the pointer is set to an empty list, not to null, so a caller may
        // loop over it without a check.
        EXPECT_TRUE(active->empty());
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"Entity Does Not Exist in Manager"});
    }
    int idleBefore = Pool().GetNumInactive();
    manager.DespawnAll();
    for (Crate* c : crates)
        EXPECT_EQ(c->despawns, 1);
    EXPECT_EQ(Pool().GetNumInactive(), idleBefore + 3);
    EXPECT_EQ(Pool().GetNumActive(), 0);
    EXPECT_EQ(Pool().SpawnCount(), 0);
}

TEST_F(EntityContent, AnEntityDespawningInItsUpdateSkipsTheNextForOneFrame) {
    Crate* a = SpawnCrate();
    Crate* b = SpawnCrate();
    Crate* c = SpawnCrate();
    b->onUpdate = [](Crate& self) { self.Despawn(); };
    manager.UpdateEntities();
    // b leaves the active list in the middle of the pass, so c is passed over once and is reached
    // again in the next pass.
    EXPECT_EQ(std::vector<int>({a->updates, b->updates, c->updates}), std::vector<int>({1, 1, 0}));
    manager.UpdateEntities();
    EXPECT_EQ(c->updates, 1);
    a->SetVelocity({1, 0, 0});
    manager.UpdateEntitiesFixed();
    // One fixed step at speed 1 moves the crate by exactly the length of the step.
    EXPECT_FLOAT_EQ(a->GetObject().Position().x, Engine::FrameTime::DEFAULT_FIXED_STEP);
    EXPECT_EQ(SpawnCrate()->Velocity(), Engine::Vec2(0)); // every spawn starts still
}

#include "framework/toolkit/EntityTemplated.h"

namespace {

class FenceLook : public EntityTemplateBase {};
class PicketLook final : public FenceLook {};
class GnomeLook final : public EntityTemplateBase {};

class Fence final : public EntityTemplated<FenceLook> {
protected:
    bool InitTemplate() override { return true; }
};

} // namespace

// A template finds the class of its own kind or of a kind it derives from; plain entities have none.
TEST_F(EntityContent, ATemplateFindsTheClassOfItsKindOrABaseKind) {
    std::ofstream(s_dir / "test" / "entities" / "fence.json")
        << R"({"name": "fence", "components": [{"type": "TestFence"}]})";
    std::ofstream(s_dir / "test" / "entities" / "picketLook.json")
        << R"({"name": "picket", "components": [{"type": "TestPicketLook"}]})";
    // The registry outlives the test, so a repeated run in the same process must not add the types
    // again. One check covers both, as they are added together.
    if (!Engine::ComponentRegistry::Shared().Find("TestFence")) {
        Engine::ComponentRegistry::Shared().Add<Fence>("TestFence");
        Engine::ComponentRegistry::Shared().Add<PicketLook>("TestPicketLook");
    }
    EntityManager withFences;
    for (const char* source : {"entities/crate", "entities/fence"}) {
        EntityManager::EntityClass c;
        c.m_pool.m_entitySource = source;
        withFences.m_entityClasses.push_back(c);
    }
    withFences.m_entityClasses[1].m_templates = {"entities/picketLook"};
    withFences.Init(scene.CreateObject("more"));
    // Taken after the last push_back, because a growing vector would move its elements and leave
    // this pointer dangling.
    EntityManager::EntityClass* fences = &withFences.m_entityClasses[1];

    auto& fence = scene.CreateObject("fence").AddComponent<FenceLook>();
    auto& picket = scene.CreateObject("picket").AddComponent<PicketLook>();
    auto& gnome = scene.CreateObject("gnome").AddComponent<GnomeLook>();
    EXPECT_EQ(withFences.GetClassByTemplate(fence), fences);
    EXPECT_EQ(withFences.GetClassByTemplate(picket), fences);
    // GnomeLook shares only the common template base with FenceLook, and that is not enough for a
    // match.
    EXPECT_EQ(withFences.GetClassByTemplate(gnome), nullptr);

    // Only authored templates count as the class's own; one added at run time is found, not owned.
    EXPECT_TRUE(fences->HasTemplate(picket));
    fence.Init();
    withFences.AddEntityTemplate("fence", fence);
    EXPECT_TRUE(fences->DoesTemplateExist("fence"));
    EXPECT_FALSE(fences->HasTemplate(fence));
}
