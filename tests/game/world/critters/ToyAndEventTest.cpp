#include "CritterFixture.h"

#include "game/world/critters/EventDefinesHiddenObject.h"
#include "game/world/critters/Toy.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace CritterTest;

namespace {

class ToyTest : public CritterFixture {
protected:
    /// A ball at the origin and one goal at `goal` whose parent stands at local y `parentY`.
    Toy& MakeBall(Toy::ToyType type, Engine::Vec3 goal, float parentY) {
        Level& yard = MakeYard(LevelSize::SMALL);
        Engine::Object& hoopBase = m_scene.CreateObject("hoopBase", &yard.GetObject());
        hoopBase.SetLocalPosition({0.f, parentY, 0.f});
        Engine::Object& net = m_scene.CreateObject(Toy::GOAL_NAME, &hoopBase);
        net.SetPosition(goal);
        Engine::Object& ball = m_scene.CreateObject("ball");
        ball.AddComponent<Engine::Rigidbody2D>();
        ball.AddComponent<Engine::CircleCollider2D>(0.2f);
        Engine::Object& rotator = m_scene.CreateObject("rotator", &ball);
        rotator.SetLocalPosition({0.f, 0.f, Toy::REST_Z});
        Toy& toy = ball.AddComponent<Toy>();
        std::string json = R"({"m_type": )" + std::to_string(static_cast<int>(type)) + "}";
        EXPECT_TRUE(Engine::FromJson(json, toy, Engine::ReadMode::Strict));
        Tick();
        return toy;
    }
};

} // namespace

// A basketball hit from below toward a hoop three units up (its stand on the same side) takes the shot; the same
// hoop half a unit away, or with its stand behind, does not.
TEST_F(ToyTest, BasketballGoalsByDistanceSideAndAngle) {
    struct Case {
        Engine::Vec3 goal;
        float parentY;
        Engine::Vec2 mower;
        bool valid;
    };
    for (const Case& c :
         {Case{{0.f, 3.f, -1.5f}, 2.f, {0.f, -1.f}, true}, Case{{0.f, 0.5f, -1.5f}, 2.f, {0.f, -1.f}, false},
          Case{{0.f, 3.f, -1.5f}, -2.f, {0.f, -1.f}, false}, Case{{0.f, 3.f, -1.5f}, 2.f, {0.f, 1.f}, false}}) {
        Toy& toy = MakeBall(Toy::ToyType::BASKETBALL, c.goal, c.parentY);
        ASSERT_EQ(toy.Goals().size(), 1u);
        EXPECT_EQ(toy.GetValidBasketballGoal(c.mower) != nullptr, c.valid)
            << c.goal.y << " " << c.parentY << " " << c.mower.y;
        m_scene.Clear();
    }
}

// A volleyball hit straight sideways never picks a net; hit from below toward one it does.
TEST_F(ToyTest, VolleyballNeedsASteepEnoughHit) {
    Toy& toy = MakeBall(Toy::ToyType::VOLLEYBALL, {0.f, 3.f, -2.f}, 2.f);
    EXPECT_EQ(toy.GetValidVolleyballGoal({-1.f, 0.f}), nullptr);
    EXPECT_NE(toy.GetValidVolleyballGoal({-0.3f, -1.f}), nullptr);
}

// A baseball knocked out of the 12-unit circle hides for 10 to 29 s; most of the time it then comes back.
TEST_F(ToyTest, ABaseballHitAwayIsLostForAWhile) {
    Toy& toy = MakeBall(Toy::ToyType::BASEBALL, {0.f, 3.f, 0.f}, 1.f);
    Engine::Contact2D contact;
    contact.normalImpulse = 0.1f;
    m_host.mower = true;
    m_host.mowerPos = {toy.GetObject().Position().x - 1.f, 0.f, 0.f};
    toy.OnMowerContact(contact);
    EXPECT_TRUE(toy.IsHit());
    int frames = 0;
    while (!toy.IsIdle() && frames < 3 * 60 + 5) {
        Tick();
        ++frames;
    }
    EXPECT_TRUE(toy.IsIdle()) << "gone from view within 3 s";
    EXPECT_GE(toy.LostTimer(), 10.f - 0.05f) << "drawn as it left the circle";
    EXPECT_LT(toy.LostTimer(), 30.f);
}

TEST(HiddenObjectEvent, StartsOnceAndPersists) {
    FakeHost host;
    EventDefinesHiddenObject::ResetCache();
    EXPECT_FALSE(EventDefinesHiddenObject::HasStartedEvent(host));
    host.rank = 1;
    EXPECT_FALSE(EventDefinesHiddenObject::IsAbleToStartEvent(host));
    host.rank = 2;
    EXPECT_TRUE(EventDefinesHiddenObject::IsAbleToStartEvent(host));
    EventDefinesHiddenObject::StartEvent(host);
    EXPECT_TRUE(EventDefinesHiddenObject::HasStartedEvent(host));
    EventDefinesHiddenObject::ResetCache();
    EXPECT_TRUE(EventDefinesHiddenObject::HasStartedEvent(host)) << "read back from the save, as after a restart";
    EXPECT_EQ(host.saved["EVENT_CURRENT"], "summer2023");
    EXPECT_FLOAT_EQ(host.stats["eventTokenCount"], 0.f);
    EventDefinesHiddenObject::ResetCache();
}

TEST(HiddenObjectEvent, ObjectsPerYardTitlesAndShares) {
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(EventDefinesHiddenObject::GetNumHiddenObjectsToSpawn(0.f), 4);
        const int late = EventDefinesHiddenObject::GetNumHiddenObjectsToSpawn(1.f);
        EXPECT_TRUE(late == 2 || late == 3) << late;
        const int mid = EventDefinesHiddenObject::GetNumHiddenObjectsToSpawn(0.5f);
        EXPECT_GE(mid, 2);
        EXPECT_LE(mid, 4);
    }
    EXPECT_EQ(EventDefinesHiddenObject::GetEventTitle(400), "GAME/EVENT_HALLOWEEN_TITLE");
    EXPECT_EQ(EventDefinesHiddenObject::GetEventTitle(403), "GAME/EVENT_SUMMER_TITLE");
    EXPECT_EQ(EventDefinesHiddenObject::GetEventTitle(200), "");
    const EventDefinesHiddenObject::HiddenObjectEventState none;
    EXPECT_FLOAT_EQ(none.ProgressThisEvent(), 0.f) << "nothing to win is no progress, not a division by 0";
    EXPECT_FLOAT_EQ(none.ProgressTotal(), 0.f);
}

using HiddenObjectRewards = CritterFixture;

// Prizes owned before the event started do not count toward it.
TEST_F(HiddenObjectRewards, PartsOwnedBeforeTheEventDoNotCount) {
    Own({"part.summer1"});
    auto s = EventDefinesHiddenObject::GetRewardStatus(*m_inventory, 1.f);
    EXPECT_EQ(s.totalItems, 2);
    EXPECT_EQ(s.itemsUnlocked, 1);
    EXPECT_EQ(s.itemsUnlockedThisEvent, 0);
    EXPECT_EQ(s.totalItemsThisEvent, 1);
    Own({"part.summer2"});
    s = EventDefinesHiddenObject::GetRewardStatus(*m_inventory, 1.f);
    EXPECT_EQ(s.itemsUnlockedThisEvent, 1);
    EXPECT_FLOAT_EQ(s.ProgressThisEvent(), 1.f);
}

// A tap counts once, only while mowing and not paused.
TEST_F(HiddenObjectRewards, AHiddenObjectTakesOneTapWhileMowing) {
    Engine::Object& spot = m_scene.CreateObject("spot");
    HiddenObjectPlacement& placement = spot.AddComponent<HiddenObjectPlacement>();
    ASSERT_TRUE(placement.Activate());
    HiddenObject* shell = placement.Placed();
    ASSERT_NE(shell, nullptr);
    std::vector<Engine::RayHit3D> hits(1);
    hits[0].object = shell->GetObject();
    hits[0].collider = *shell->GetObject().GetComponent<Engine::Collider3D>();
    m_host.paused = true;
    m_host.taps.Invoke(1, hits);
    m_host.paused = false;
    m_host.mowing = false;
    m_host.taps.Invoke(1, hits);
    EXPECT_EQ(m_host.hiddenTaps, 0);
    m_host.mowing = true;
    m_host.taps.Invoke(1, hits);
    m_host.taps.Invoke(1, hits);
    EXPECT_EQ(m_host.hiddenTaps, 1);
    EXPECT_TRUE(shell->IsTapped());
    EXPECT_EQ(m_host.sounds.front(), "chestJump");
}

// Every tenth token wins a part not yet owned, until the event's parts run out; the tokens go on counting.
TEST_F(HiddenObjectRewards, EveryTenthTokenWinsAPartWhileAnyIsLeft) {
    std::vector<std::string> won;
    for (int token = 1; token <= 30; ++token)
        if (OwnedItem* part = EventDefinesHiddenObject::FoundHiddenObject(m_host, *m_inventory))
            won.push_back(std::to_string(token) + ":" + part->ItemId);
    ASSERT_EQ(won.size(), 2u);
    EXPECT_EQ(won[0].substr(0, 3), "10:");
    EXPECT_EQ(won[1].substr(0, 3), "20:");
    EXPECT_NE(won[0].substr(3), won[1].substr(3)) << "a part is never won twice";
    EXPECT_TRUE(m_inventory->IsUnlocked("part.summer1") && m_inventory->IsUnlocked("part.summer2"));
    EXPECT_FLOAT_EQ(m_host.stats["eventTokenCount"], 30.f);
}

// A part owned before the event started is not a prize of it: the first ten tokens still win the other one.
TEST_F(HiddenObjectRewards, APartOwnedBeforeTheEventLeavesTheOtherToWin) {
    Own({"part.summer1"});
    m_host.stats["eventItemOffset"] = 1.f;
    m_host.stats["eventTokenCount"] = 9.f;
    OwnedItem* part = EventDefinesHiddenObject::FoundHiddenObject(m_host, *m_inventory);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->ItemId, "part.summer2");
    m_host.stats["eventTokenCount"] = 19.f;
    EXPECT_EQ(EventDefinesHiddenObject::FoundHiddenObject(m_host, *m_inventory), nullptr) << "none left to win";
}

namespace {

class SportYardTest : public CritterFixture {
protected:
    /// A sport yard with that chunk, and its toy.
    Toy* MakeSportYard(const std::string& chunk) {
        Engine::Object& o = m_scene.CreateObject("Level");
        Level& level = o.AddComponent<Level>();
        o.AddComponent<LevelCritters>();
        m_host.level = &level;
        LevelPlan plan = LawnTest::DefaultPlan(LevelSize::LARGE);
        plan.yardId = "field";
        plan.isSpecial = true;
        plan.specialChunk = chunk;
        level.Init(true, Engine::Vec3(0.f), plan, LawnTest::Settings());
        Tick();
        return o.GetComponentInChildren<Toy>();
    }
    /// Drives a mower-like body straight up through the ball, as a player mowing up the field does.
    void PushUpThrough(const Toy& toy, int frames) {
        const Engine::Vec3 ball = toy.GetObject().Position();
        Engine::Object& pusher = m_scene.CreateObject("mower");
        pusher.SetTag("Player");
        pusher.SetPosition(ball - Engine::Vec3(0.f, 1.2f, 0.f));
        auto& body = pusher.AddComponent<Engine::Rigidbody2D>(Engine::BodyType2D::Kinematic);
        pusher.AddComponent<Engine::CircleCollider2D>(0.3f);
        for (int i = 0; i < frames && !Played("goal") && !Played("homeRun"); ++i) {
            body.SetVelocity({0.f, i < 60 ? PUSH_SPEED : 0.f});
            Tick();
        }
    }
    bool Played(const char* sound) const {
        return std::find(m_host.sounds.begin(), m_host.sounds.end(), sound) != m_host.sounds.end();
    }
    static constexpr float PUSH_SPEED = 3.2f;
};

} // namespace

// A sport yard's toy, pushed up the field by the mower, reaches its goal: the ball into the goal, the basketball
// through the hoop (one shot in two drops in) and the baseball away for a home run.
TEST_F(SportYardTest, EachToyReachesItsGoal) {
    struct Case {
        const char* chunk;
        Toy::ToyType type;
        const char* sound;
    };
    for (const Case& c : {Case{"Chunks/Default/chunk.field1", Toy::ToyType::BALL, "goal"},
                          Case{"Chunks/Default/chunk.field2", Toy::ToyType::GRIDIRON, "goal"},
                          Case{"Chunks/Default/chunk.field3", Toy::ToyType::BASEBALL, "homeRun"},
                          Case{"Chunks/Default/chunk.field4", Toy::ToyType::BASKETBALL, "goal"},
                          Case{"Chunks/Default/chunk.field5", Toy::ToyType::VOLLEYBALL, "goal"}}) {
        SCOPED_TRACE(c.chunk);
        bool scored = false;
        // A basketball shot drops in one time in two: a few tries score.
        for (int attempt = 0; attempt < 8 && !scored; ++attempt) {
            m_host.sounds.clear();
            Toy* toy = MakeSportYard(c.chunk);
            ASSERT_NE(toy, nullptr) << "no toy in the yard";
            EXPECT_EQ(toy->Type(), c.type);
            if (c.type == Toy::ToyType::BASKETBALL || c.type == Toy::ToyType::VOLLEYBALL) {
                EXPECT_EQ(toy->Goals().size(), 1u) << "the toy finds its yard's goal";
            }
            PushUpThrough(*toy, 60 * 6);
            scored = Played(c.sound);
            m_scene.Clear();
            m_host.level = nullptr;
        }
        EXPECT_TRUE(scored);
    }
}
