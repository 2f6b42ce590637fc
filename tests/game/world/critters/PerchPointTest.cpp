#include "CritterFixture.h"

#include "engine/base/Random.h"
#include "engine/physics/CircleCollider2D.h"

#include <set>

using namespace CritterTest;

namespace {

class PerchPointTest : public CritterFixture {
protected:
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
    EXPECT_EQ(PerchPoint::GetNumActivePerchPoints(true, std::nullopt, CritterPerches::bird), 2);
    o.SetActive(false);
    EXPECT_EQ(PerchPoint::RegistryCount(), before + 1);
    o.Destroy();
    m_scene.Tick();
    EXPECT_EQ(PerchPoint::RegistryCount(), before) << "the second entry leaves with the object";
    EXPECT_FLOAT_EQ(p.Size(), PerchPoint::MIN_SIZE);
}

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
        std::set<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(PerchPoint::PickRandomBitIndex(c.bits, c.total));
        EXPECT_EQ(seen, c.allowed) << "bits " << c.bits << " total " << c.total;
    }
}

TEST_F(PerchPointTest, ShuffleBufferDoublesWhenTheRegistryFillsIt) {
    const size_t start = PerchPoint::ShuffleBufferSize();
    ASSERT_GE(start, PerchPoint::INITIAL_BUFFER);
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
    const size_t seeded = PerchPoint::RegistryCount();
    PerchPoint& good = MakePerch(&yard.GetObject(), CritterPerches::cat);
    std::set<const PerchPoint*> wrong;
    PerchPoint& hidden = MakePerch(&yard.GetObject(), CritterPerches::cat);
    hidden.SetHiddenPerch(true);
    PerchPoint& ground = MakePerch(&yard.GetObject(), CritterPerches::cat);
    ground.SetOnGround();
    wrong = {&hidden, &ground, &MakePerch(&yard.GetObject(), CritterPerches::dog),
             &MakePerch(&other.GetObject(), CritterPerches::cat)};
    PerchPoint& taken = MakePerch(&yard.GetObject(), CritterPerches::cat);
    Engine::Object& sitter = m_scene.CreateObject("sitter");
    taken.OnPerch(sitter.AddComponent<CritterCat>(), false);
    wrong.insert(&taken);
    ASSERT_GT(PerchPoint::RegistryCount(), seeded);
    std::set<const PerchPoint*> picked;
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
    plain.SetCritterOnPerch();
    EXPECT_EQ(plain.GetObject().FindChild(PerchPoint::COL_NAME), nullptr);
    PerchPoint& kennel = MakePerch(nullptr, CritterPerches::dog);
    kennel.SetGenerateDogCollider(true);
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
