/*
 * Tests PerchPoint from three sides: the registry of enabled perches, the random draw of seats and
 * poses from bit masks, and what seating a dog does to its surroundings. MakePerch gives a perch
 * that takes exactly one kind; a test then changes flags on it and asks the static queries or the
 * pick methods. The registry is shared by all perches of the process, so its tests measure from a
 * count or size read at the start. Random picks are repeated and gathered in sets, since a single
 * draw proves little.
 */
#include "CritterFixture.h"

#include "engine/base/Random.h"
#include "engine/physics/CircleCollider2D.h"

#include <set>

using namespace CritterTest;

namespace {

class PerchPointTest : public CritterFixture {
protected:
    // Overwrites the whole support mask, defaults included: a kind numbered 2 gives 1 << 2 = 4 and
    // nothing else. The position is local to the parent; a null parent makes a perch that belongs
    // to no level.
    PerchPoint& MakePerch(Engine::Object* parent, CritterPerches kind, Engine::Vec3 at = Engine::Vec3(0.f)) {
        Engine::Object& o = m_scene.CreateObject("perch", parent);
        o.SetLocalPosition(at);
        PerchPoint& p = o.AddComponent<PerchPoint>();
        p.SetCritterSupportBits(1 << static_cast<int>(kind));
        return p;
    }
};

} // namespace

// A grass perch is registered when enabled and again when marked as on the ground; disabling and destroying it
// remove one entry each.
TEST_F(PerchPointTest, AGrassPerchStandsTwiceInTheRegistry) {
    const size_t before = PerchPoint::RegistryCount();
    Engine::Object& o = m_scene.CreateObject("grass");
    PerchPoint& p = o.AddComponent<PerchPoint>();
    p.SetOnGround();
    EXPECT_EQ(PerchPoint::RegistryCount(), before + 2);
    // One perch, counted once per entry. Its support mask is untouched, so this also shows that a
    // new perch takes birds.
    EXPECT_EQ(PerchPoint::GetNumActivePerchPoints(true, std::nullopt, CritterPerches::bird), 2);
    o.SetActive(false);
    EXPECT_EQ(PerchPoint::RegistryCount(), before + 1);
    EXPECT_FLOAT_EQ(p.Size(), PerchPoint::MIN_SIZE);
    o.Destroy();
    // Destroy is deferred, so the scene has to tick before the count can show that the last entry
    // is gone.
    m_scene.Tick();
    EXPECT_EQ(PerchPoint::RegistryCount(), before) << "the second entry leaves with the object";
}

// The total doubles as the answer for "no bit to pick". In the first case bits 0 and 2 are set, so
// only 0 and 2 may come out; with 0b1111 and total 3, bit 3 is set but out of range. The mask
// 0x80000000 has just bit 31, which is not below 13, so the result is 13.
TEST_F(PerchPointTest, PickRandomBitIndexTakesOnlySetBitsBelowTheTotal) {
    struct Case {
        int bits, total;
        std::set<int> allowed;
    };
    const Case cases[] = {
        {0b0000101, 7, {0, 2}},
        {0, 7, {7}},
        {static_cast<int>(0x80000000u), 13, {13}}, // a dog perch left at its defaults
        {0b1111, 3, {0, 1, 2}},
        {0b1, 0, {0}},
    };
    for (const Case& c : cases) {
        // Equality of the sets checks both directions: no index outside the allowed ones, and each
        // allowed one drawn at least once. If the draw is even, 200 tries make missing one of
        // three practically impossible.
        std::set<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(PerchPoint::PickRandomBitIndex(c.bits, c.total));
        EXPECT_EQ(seen, c.allowed) << "bits " << c.bits << " total " << c.total;
    }
}

TEST_F(PerchPointTest, ShuffleBufferDoublesWhenTheRegistryFillsIt) {
    // Read at run time because earlier tests may already have made the buffer grow; hence also the
    // "at least" check below.
    const size_t start = PerchPoint::ShuffleBufferSize();
    ASSERT_GE(start, PerchPoint::INITIAL_BUFFER);
    // Stops one entry short of the buffer size. If start were 8, seven entries would leave it at 8
    // and the eighth would double it to 16.
    while (PerchPoint::RegistryCount() < start - 1)
        m_scene.CreateObject("p").AddComponent<PerchPoint>();
    EXPECT_EQ(PerchPoint::ShuffleBufferSize(), start);
    m_scene.CreateObject("p").AddComponent<PerchPoint>();
    EXPECT_EQ(PerchPoint::ShuffleBufferSize(), 2 * start);
}

// The level seats its cats only on free, visible, raised perches of its own yard that take cats.
TEST_F(PerchPointTest, SeatsComeOnlyFromFreeVisibleChunkPerchesOfThatLevel) {
    Level& yard = MakeLevel(LawnTest::DefaultPlan(LevelSize::SMALL));
    Level& other = MakeLevel(LawnTest::DefaultPlan(LevelSize::SMALL, 9));
    // The two levels may bring perches of their own, so a pick can be one that this test did not
    // make. That is why the picks are checked against good and wrong and not required to equal
    // good.
    const size_t seeded = PerchPoint::RegistryCount();
    PerchPoint& good = MakePerch(&yard.GetObject(), CritterPerches::cat);
    // One perch for each reason to be refused: hidden, on the ground, wrong kind, another yard,
    // and already occupied.
    std::set<const PerchPoint*> wrong;
    PerchPoint& hidden = MakePerch(&yard.GetObject(), CritterPerches::cat);
    hidden.SetHiddenPerch(true);
    PerchPoint& ground = MakePerch(&yard.GetObject(), CritterPerches::cat);
    ground.SetOnGround();
    wrong = {&hidden, &ground, &MakePerch(&yard.GetObject(), CritterPerches::dog),
             &MakePerch(&other.GetObject(), CritterPerches::cat)};
    PerchPoint& taken = MakePerch(&yard.GetObject(), CritterPerches::cat);
    Engine::Object& sitter = m_scene.CreateObject("sitter");
    // Seating a cat is what makes this perch taken; otherwise it matches the good one.
    taken.OnPerch(sitter.AddComponent<CritterCat>(), false);
    wrong.insert(&taken);
    ASSERT_GT(PerchPoint::RegistryCount(), seeded);
    std::set<const PerchPoint*> picked;
    // Each draw must find a seat, since good stays free throughout; a null among the picks fails
    // below.
    for (int i = 0; i < 80; ++i)
        picked.insert(PerchPoint::GetRandomPerchPointByCritter(yard, CritterPerches::cat));
    EXPECT_TRUE(picked.contains(&good));
    for (const PerchPoint* p : wrong)
        EXPECT_FALSE(picked.contains(p));
    EXPECT_FALSE(picked.contains(nullptr));
    EXPECT_EQ(PerchPoint::GetRandomPerchPointByCritter(yard, CritterPerches::farmHorse), nullptr);
    EXPECT_NE(PerchPoint::GetRandomPerchPointBySet(other, "cat"), nullptr);
    EXPECT_EQ(PerchPoint::GetRandomPerchPointBySet(yard, "farm"), nullptr);
}

// A seated dog gets a blocker around its seat, on the dog-blocker layer, only when the perch asks for one.
TEST_F(PerchPointTest, ADogPerchMakesItsBlockerAroundTheSeat) {
    PerchPoint& plain = MakePerch(nullptr, CritterPerches::dog);
    // Called with no critter present: the blocker depends on the perch's kind and flag alone.
    plain.SetCritterOnPerch();
    EXPECT_EQ(plain.GetObject().FindChild(PerchPoint::COL_NAME), nullptr);
    PerchPoint& kennel = MakePerch(nullptr, CritterPerches::dog);
    kennel.SetGenerateDogCollider(true);
    // The seat is shifted from the perch's origin, and the circle's offset must follow it, or the
    // blocker would stand beside the dog.
    kennel.SetPositionOffset({0.3f, -0.2f, 0.f});
    kennel.SetCritterOnPerch();
    Engine::Object* blocker = kennel.GetObject().FindChild(PerchPoint::COL_NAME);
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->Layer(), 20);
    auto* circle = blocker->GetComponent<Engine::CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->Radius(), PerchPoint::DOG_COLLIDER_RADIUS);
    EXPECT_EQ(circle->Offset(), Engine::Vec2(0.3f, -0.2f));
}

// A dog seated beside the grass takes the grass under its blocker and a margin round it with it: the mower could
// reach none of it, and a lawn with blades left there could never be finished.
TEST_F(PerchPointTest, ADogSeatedOnTheGrassTakesTheBladesItsBlockerWouldKeepFromTheMower) {
    Level& level = MakeYard(LevelSize::LARGE, 7);
    GrassMesh& grass = *level.GetGrassMesh();
    // A spot with whole grass a unit round it.
    const Engine::Vec2i size = grass.SessionGridSize();
    std::optional<Engine::Vec2> spot;
    // Starts a third of the way up the grid and tries every fourth cell, leaving both loops as
    // soon as a spot is found. The 12-cell border in x keeps i - 12 and i + 12 inside the grid.
    for (int j = size.y / 3; j < size.y && !spot; j += 4)
        for (int i = 12; i < size.x - 12 && !spot; i += 4) {
            const Engine::Vec2 centre = grass.GridPosToWorld({i, j});
            bool whole = true;
            // Requires all 25 x 25 = 625 cells round the centre to be uncut, so that a bare cell
            // found later near the dog was cleared by seating it and was not bare before.
            for (int dj = -12; dj <= 12 && whole; ++dj)
                for (int di = -12; di <= 12 && whole; ++di)
                    whole = grass.IsUncutGrassAtGrid({i + di, j + dj});
            if (whole) spot = centre;
        }
    ASSERT_TRUE(spot) << "the yard has no whole grass to seat the dog on";

    PerchPoint& perch = MakePerch(&level.GetObject(), CritterPerches::dog);
    perch.GetObject().SetPosition(Engine::Vec3(*spot, 0.f));
    perch.SetGenerateDogCollider(true);
    // Counted after the yard is built and before the dog sits, so the drop is due to the seating
    // alone.
    const int before = grass.NumGrassRemaining();
    perch.SetCritterOnPerch();

    const float reach = PerchPoint::DOG_COLLIDER_RADIUS + PerchPoint::DOG_GRASS_MARGIN;
    EXPECT_LT(grass.NumGrassRemaining(), before);
    // Probes three directions just inside and just outside the reach. The band from 0.1 inside to
    // 0.15 outside is left untested, because a cell on the rim can fall either way. The diagonal
    // has length of about 0.99, close enough to the unit vectors.
    for (const Engine::Vec2 way : {Engine::Vec2(1.f, 0.f), Engine::Vec2(0.f, 1.f), Engine::Vec2(-0.7f, -0.7f)}) {
        EXPECT_FALSE(grass.IsUncutGrassAtGrid(grass.WorldToGridPos(*spot + way * (reach - 0.1f))));
        EXPECT_TRUE(grass.IsUncutGrassAtGrid(grass.WorldToGridPos(*spot + way * (reach + 0.15f))));
    }
    // The margin widens the cleared grass only, not the circle that blocks the mower.
    auto* circle = perch.GetObject().FindChild(PerchPoint::COL_NAME)->GetComponent<Engine::CircleCollider2D>();
    EXPECT_FLOAT_EQ(circle->Radius(), PerchPoint::DOG_COLLIDER_RADIUS) << "the blocker keeps its own size";
}

// A tick box sets the bit of the pose or kind it is named after, so the pose a perch offers is the one ticked.
TEST_F(PerchPointTest, EachTickBoxOffersTheSpeciesPoseOfItsName) {
    // Pairs a setter with the pick method of its species through member pointers, so one loop
    // covers all five species.
    struct Case {
        void (PerchPoint::*tick)(bool);
        int (PerchPoint::*pick)() const;
        int pose;
    };
    const Case cases[] = {
        {&PerchPoint::SetPoseLyingdownUp, &PerchPoint::PickSupportedCatPose,
         static_cast<int>(CritterCat::CatPoses::lyingdownUp)},
        {&PerchPoint::SetPoseLoaf, &PerchPoint::PickSupportedCatPose, static_cast<int>(CritterCat::CatPoses::loaf)},
        {&PerchPoint::SetSittingBarking, &PerchPoint::PickSupportedDogPose,
         static_cast<int>(CritterDog::DogPoses::sittingBarking)},
        {&PerchPoint::SetKENNELlyingSleeping, &PerchPoint::PickSupportedDogPose,
         static_cast<int>(CritterDog::DogPoses::KENNELlyingSleeping)},
        {&PerchPoint::SetPoultrySitting, &PerchPoint::PickSupportedPoultryPose,
         static_cast<int>(CritterPoultry::Poses::poultrySitting)},
        {&PerchPoint::SetLivestockEating, &PerchPoint::PickSupportedLivestockPose,
         static_cast<int>(CritterLivestock::Poses::eatingLoop)},
        {&PerchPoint::SetHorseBarn, &PerchPoint::PickSupportedHorsePose, static_cast<int>(CritterHorse::Poses::barn)},
    };
    for (const Case& c : cases) {
        PerchPoint& p = MakePerch(nullptr, CritterPerches::cat);
        // All masks are cleared so that the ticked pose is the only bit set, which makes the
        // random pick certain.
        p.SetCatPoses(0);
        p.SetDogPoses(0);
        p.SetPoultryPoses(0);
        p.SetLivestockPoses(0);
        p.SetHorsePoses(0);
        (p.*c.tick)(true);
        EXPECT_EQ((p.*c.pick)(), c.pose);
        (p.*c.tick)(false);
        // An empty mask makes the pick return the pose total, which is greater than any real pose;
        // hence "greater" and not a fixed value.
        EXPECT_GT((p.*c.pick)(), c.pose) << "unticked, the perch offers no pose";
    }
    PerchPoint& p = MakePerch(nullptr, CritterPerches::cat);
    // The perch began with cats only: ticking horses must add its bit, and unticking cats must
    // clear theirs without touching the horse's.
    p.SetSupportsFarmHorses(true);
    p.SetSupportsCats(false);
    EXPECT_TRUE(p.HasSupportForCritter(CritterPerches::farmHorse));
    EXPECT_FALSE(p.HasSupportForCritter(CritterPerches::cat));
}
