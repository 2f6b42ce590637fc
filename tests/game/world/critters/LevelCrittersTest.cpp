#include "CritterFixture.h"

#include "engine/base/Random.h"

#include <set>

using namespace CritterTest;

namespace {

const CatalogItemDefinition& Item(const InventoryLawnMower& inventory, const char* id) {
    const CatalogItemDefinition* item = inventory.GetCatalogItemById(id);
    if (!item) throw std::runtime_error(id);
    return *item;
}

} // namespace

using LevelCrittersTest = CritterFixture;

// The first street has no critters; from street 1 a new player's special yard has exactly the opening butterfly,
// waiting hidden for its threshold, and each house yard has a visible cat perch.
TEST_F(LevelCrittersTest, TheFirstStreetHasNoCrittersAndTheSpecialYardOpensWithTheButterfly) {
    m_host.choice.streetNumber = 0;
    m_host.choice.doSpecialSpawn = true;
    LevelCritters& none = Critters(MakeYard());
    EXPECT_TRUE(none.NonPerchedSpawns().empty());
    EXPECT_FLOAT_EQ(none.GrassForNextCritter(), 1.f) << "an empty list waits for nothing";
    m_scene.Clear();
    m_host.choice.streetNumber = 1;
    LevelCritters& critters = Critters(MakeYard());
    ASSERT_EQ(critters.NonPerchedSpawns().size(), 1u);
    const auto& spawn = critters.NonPerchedSpawns().front();
    ASSERT_TRUE(spawn.m_critter);
    EXPECT_EQ(spawn.m_critter->Id(), "butterfly");
    EXPECT_FALSE(spawn.m_critter->GetObject().IsActiveSelf()) << "hidden until revealed";
    EXPECT_TRUE(critters.GetAvailablePerchTypes().Contains(CritterPerches::cat)) << "the house has a cat perch";
    EXPECT_TRUE(critters.GetAvailablePerchTypes().Contains(CritterPerches::dog));
}

// An owned cat comes back seated on the house's perch, revealed at once with its marker, in a cat pose.
TEST_F(LevelCrittersTest, SeatedCrittersTakeAPerchAndAPose) {
    const CatalogItemDefinition& cat = Item(*m_inventory, "cat");
    const CatalogItemDefinition& dog = Item(*m_inventory, "dog");
    Level& level = MakeYard();
    LevelCritters& critters = Critters(level);
    critters.CreateSessionCritters({&cat, &dog});
    ASSERT_EQ(critters.PerchedCritters().size(), 2u);
    for (const auto& ref : critters.PerchedCritters()) {
        CritterBase* c = ref.Get();
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->GetObject().IsActiveSelf());
        EXPECT_NE(c->Selector(), nullptr);
        auto* perch = c->GetObject().Parent()->GetComponent<PerchPoint>();
        ASSERT_NE(perch, nullptr);
        EXPECT_EQ(perch->Occupant(), c);
        auto* anim = c->GetObject().GetComponentInChildren<Engine::Animator>(true);
        ASSERT_NE(anim, nullptr);
        EXPECT_TRUE(anim->CurrentState().starts_with("Armature|")) << anim->CurrentState();
    }
    auto* dogObject = critters.PerchedCritters()[1]->GetObject().Parent();
    EXPECT_NE(dogObject->FindChild(PerchPoint::COL_NAME), nullptr) << "the dog blocks the mower";
    // Cats take the free cat perches one each; once they are all taken another cat has nowhere to sit and is
    // not kept.
    std::set<const PerchPoint*> seats;
    CritterBase* extra = nullptr;
    size_t kept = 0;
    for (int i = 0; i < 32; ++i) {
        extra = critters.ApplyCritterLureSpawn(Item(*m_inventory, "catBlack"));
        if (!extra) break;
        ++kept;
        seats.insert(extra->GetObject().Parent()->GetComponent<PerchPoint>());
    }
    EXPECT_EQ(extra, nullptr) << "a cat kept with no perch free";
    EXPECT_EQ(seats.size(), kept) << "two cats on one perch";
}

// A perch that takes cats and dogs is kept for the dog when the only other seat takes cats alone: a cat seated
// at random on the shared perch would leave the dog chosen for the yard with nowhere to sit. A hidden perch
// seats no one, so it offers nothing to choose for.
TEST_F(LevelCrittersTest, SeatingKeepsThePerchALaterCritterNeeds) {
    const CatalogItemDefinition& cat = Item(*m_inventory, "cat");
    const CatalogItemDefinition& dog = Item(*m_inventory, "dog");
    for (int seed = 0; seed < 16; ++seed) {
        m_scene.Clear();
        Level& level = MakeYard(LevelSize::LARGE, seed);
        LevelCritters& critters = Critters(level);
        std::vector<PerchPoint*> seats;
        for (PerchPoint* p : level.GetObject().GetComponentsInChildren<PerchPoint>(false))
            if (!p->IsOnGround() && (p->SupportsCats() || p->SupportsDogs())) seats.push_back(p);
        ASSERT_GE(seats.size(), 3u) << "the house seats cats and dogs";
        seats[0]->SetCritterSupport(CritterPerches::dog, false);
        seats[1]->SetCritterSupportBits((1 << static_cast<int>(CritterPerches::cat)) |
                                        (1 << static_cast<int>(CritterPerches::dog)));
        for (size_t i = 2; i < seats.size(); ++i)
            seats[i]->SetHiddenPerch(true);
        EXPECT_EQ(critters.GetFreePerches().size(), 2u) << "hidden perches offer no seat";
        Engine::SharedRandom().Reseed(seed);
        critters.CreateSessionCritters({&cat, &dog});
        ASSERT_EQ(critters.PerchedCritters().size(), 2u) << "seed " << seed;
        EXPECT_EQ(seats[1]->Occupant(), critters.PerchedCritters()[1].Get()) << "the dog sits on the shared perch";
    }
}

// When one cut jumps past two thresholds only the first critter shows; the second follows on the next cut.
TEST_F(LevelCrittersTest, OneCutRevealsAtMostOneCritter) {
    Level& level = MakeYard(LevelSize::LARGE);
    level.InitSession();
    LevelCritters& critters = Critters(level);
    critters.CreateSessionCritters({&Item(*m_inventory, "robin"), &Item(*m_inventory, "sparrow")});
    ASSERT_EQ(critters.NonPerchedSpawns().size(), 2u);
    // One waits at the lawn's edge, one in the grass, for thresholds that one large cut passes together.
    auto& spawns = const_cast<std::vector<LevelCritters::CritterSpawn>&>(critters.NonPerchedSpawns());
    spawns[0].m_spawnStyle = CritterBase::CritterSpawnStyle::OFFSCREEN;
    spawns[1].m_spawnStyle = CritterBase::CritterSpawnStyle::GRASS;
    spawns[0].m_spawnOnChunk = spawns[1].m_spawnOnChunk = {};
    spawns[0].grassProgress = 0.2f;
    spawns[1].grassProgress = 0.3f;
    critters.SortSpawns();
    // Cut a strip: the fraction passes both thresholds at once.
    Engine::Object& cutter = m_scene.CreateObject("cutter");
    cutter.SetLayer(12);
    auto& box = cutter.AddComponent<Engine::BoxCollider2D>();
    box.SetSize({8.f, 12.f});
    cutter.SetPosition({4.f, 6.f, 0.f});
    m_scene.GetSystem<Engine::PhysicsWorld2D>()->SyncTransforms();
    float volume = 0.f;
    ASSERT_GT(level.CutGrassMower(box, volume), 0);
    ASSERT_GT(level.GetGrassMowedProgressFraction(), 0.7f);
    auto revealed = [&] {
        int n = 0;
        for (const auto& s : critters.NonPerchedSpawns())
            n += s.m_isRevealed;
        return n;
    };
    EXPECT_EQ(revealed(), 1);
    // A player who has found no critter yet is pointed at the first one to show; one who owns a critter is not.
    EXPECT_EQ(m_host.pointedAt, std::vector<std::string>{critters.NonPerchedSpawns()[0].m_critter->Id()});
    ASSERT_NE(m_inventory->AwardItem("cat", 1), nullptr);
    // The one in the grass springs up under the cutter that found it, wherever the player's mower is.
    m_host.mowerPos = {-3.f, -2.f, 0.f};
    cutter.SetPosition({4.f, 13.f, 0.f});
    m_scene.GetSystem<Engine::PhysicsWorld2D>()->SyncTransforms();
    ASSERT_GT(level.CutGrassMower(box, volume), 0);
    EXPECT_EQ(revealed(), 2);
    EXPECT_EQ(m_host.pointedAt.size(), 1u);
    const CritterBase* inGrass = critters.NonPerchedSpawns()[1].m_critter.Get();
    ASSERT_NE(inGrass, nullptr);
    EXPECT_EQ(inGrass->GetObject().Position(), Engine::Vec3(4.f, 13.f, 0.f));
}

// The lure's critter joins the waiting list sorted by threshold; a seated one it brings stays hidden until the
// lure's spark reveals it, with its marker.
TEST_F(LevelCrittersTest, TheLureAddsACritterThatStaysHiddenUntilRevealed) {
    Level& level = MakeYard();
    LevelCritters& critters = Critters(level);
    CritterBase* lured = critters.ApplyCritterLureSpawn(Item(*m_inventory, "cat"));
    ASSERT_NE(lured, nullptr);
    EXPECT_FALSE(lured->GetObject().IsActiveSelf());
    EXPECT_EQ(lured->Selector(), nullptr);
    critters.RevealLuredCritter(*lured, lured->GetObject().Position());
    EXPECT_TRUE(lured->GetObject().IsActiveSelf());
    EXPECT_NE(lured->Selector(), nullptr);
    CritterBase* bird = critters.ApplyCritterLureSpawn(Item(*m_inventory, "bluebird"));
    ASSERT_NE(bird, nullptr);
    ASSERT_FALSE(critters.NonPerchedSpawns().empty());
    float last = -1.f;
    for (const auto& s : critters.NonPerchedSpawns()) {
        EXPECT_GE(s.grassProgress, last);
        last = s.grassProgress;
    }
    EXPECT_FLOAT_EQ(critters.GrassForNextCritter(), critters.NonPerchedSpawns().front().grassProgress);
}

// A started event lights four flower spots on a yard of a player with no event prize yet, and keeps no more
// placements listed than it has.
TEST_F(LevelCrittersTest, TheEventHidesObjectsInFlowerSpots) {
    EventDefinesHiddenObject::ResetCache();
    EventDefinesHiddenObject::StartEvent(m_host);
    LevelCritters& critters = Critters(MakeYard());
    int placed = 0;
    for (HiddenObjectPlacement* p : critters.GetObject().GetComponentsInChildren<HiddenObjectPlacement>(true))
        placed += p->Placed() != nullptr;
    EXPECT_EQ(placed, 4) << "no prize won yet: four objects";
    EXPECT_TRUE(critters.HiddenPlacements().empty());
    EventDefinesHiddenObject::ResetCache();
}
