// Driving: the three speed options and the boost on bare lawn, the slow-down in thick grass, coasting to a stop,
// walls that stop the mower with a bump, toys it pushes, and the drive out of a finished yard.

#include "MowerFixture.h"
#include "engine/records/Json.h"
#include "game/lawn/Destructible.h"
#include "game/world/critters/CritterBase.h"

namespace MowerTest {
namespace {

class MowerMotionTest : public MowerFixture {
protected:
    Object& Wall(Vec2 at, Vec2 size, int layer = 11) {
        Object& o = m_scene.CreateObject("wall");
        o.SetLayer(layer);
        o.SetPosition({at.x, at.y, 0.f});
        o.AddComponent<BoxCollider2D>(size);
        return o;
    }
};

TEST_F(MowerMotionTest, SpeedOptionsSetTopSpeedAndTurnRateButNotTheBoost) {
    struct Case {
        int option;
        float top;
        float turn;
    };
    for (const Case& c : {Case{0, 2.56f, 104.f}, Case{1, 3.2f, 130.f}, Case{2, 3.84f, 156.f}}) {
        host.options.speed = c.option;
        Mower& m = MowingNorth();
        EXPECT_FLOAT_EQ(m.TurningSpeed(), c.turn);
        Seconds(3.f);
        EXPECT_NEAR(m.ActualSpeed(), c.top, c.top * 0.03f) << "option " << c.option;
        // The boost drives at 1.2 times the default top speed whatever the option.
        m.ActivateNos();
        m.ActivateNos();
        Seconds(3.f);
        EXPECT_NEAR(m.ActualSpeed(), 3.84f, 0.12f) << "boost, option " << c.option;
        // Without the player's hands on it the mower keeps to the defaults.
        m.DeactivateNos();
        m.SetControlState(Mower::ControlStateType::NO_INPUT);
        Seconds(3.f);
        EXPECT_NEAR(m.ActualSpeed(), 3.2f, 0.1f) << "no input, option " << c.option;
        m.GetObject().Destroy();
        Frames(1);
    }
}

TEST_F(MowerMotionTest, ThickGrassSlowsAndSprays) {
    // Every frame cuts three cells of grass worth 5 of volume: the recent cut settles well above the full
    // slow-down, so the mower crawls at its minimum speed and the spray runs full.
    host.cut = [](const Collider2D&, float& volume) {
        volume += 5.f;
        return 3;
    };
    Mower& m = MowingNorth();
    Seconds(3.f);
    EXPECT_GT(m.GrassVolumeCut(), 30.f);
    EXPECT_NEAR(m.ActualSpeed(), 1.7f, 0.08f);
    EXPECT_FLOAT_EQ(m.ClippingsRate(), 1.f - 10.f / 60.f);
    EXPECT_GT(m.RumbleAmount(), 0.7f * 0.035f * 0.9f);
    // The grass ends: the spray dies within a tenth of a second and the mower picks up speed again.
    host.cut = nullptr;
    Frames(7);
    EXPECT_FLOAT_EQ(m.ClippingsRate(), 0.f);
    Seconds(3.f);
    EXPECT_NEAR(m.ActualSpeed(), 3.2f, 0.1f);
}

TEST_F(MowerMotionTest, SoftStartAndCoastingToAStop) {
    Mower& m = MowingNorth();
    Frames(2);
    float early = m.ActualSpeed();
    Seconds(1.f);
    EXPECT_LT(early, m.ActualSpeed() * 0.25f) << "full drive comes only after the soft start";
    m.SetControlState(Mower::ControlStateType::PAUSED);
    Seconds(2.f);
    EXPECT_LT(m.ActualSpeed(), 0.01f);
}

TEST_F(MowerMotionTest, AWallStopsTheMowerWithABump) {
    Mower& m = MowingNorth();
    Wall({0.f, 4.f}, {6.f, 0.4f});
    Seconds(4.f);
    // The blocker's front (0.52 ahead) rests on the wall's face at 3.8.
    EXPECT_NEAR(m.Pos().y, 3.8f - 0.52f, 0.06f);
    EXPECT_LT(m.ActualSpeed(), 0.2f);
    EXPECT_EQ(host.Count("mowerImpact"), 1);
    EXPECT_EQ(host.Count("mowerGrind"), 1);
    EXPECT_GE(std::count(host.particles.begin(), host.particles.end(), "impact"), 1);
    // Pressed against it, the mower grinds: dust every 0.16 to 0.24 s, never another impact sound.
    int dust = static_cast<int>(std::count(host.particles.begin(), host.particles.end(), "dust"));
    EXPECT_GE(dust, 10);
    EXPECT_LE(dust, 26);
    EXPECT_EQ(host.Count("mowerImpact"), 1);
}

TEST_F(MowerMotionTest, SolidsThatAreNotBlockersStopButDoNotBump) {
    Mower& m = MowingNorth();
    Object& post = Wall({0.f, 3.f}, {2.f, 0.4f}, 0);
    post.SetName(Mower::TUTORIAL_COLLIDERS_NAME);
    Wall({0.f, 3.f}, {2.f, 0.4f}, 11).SetName(Mower::TUTORIAL_COLLIDERS_NAME);
    Seconds(3.f);
    EXPECT_LT(m.Pos().y, 3.f);
    EXPECT_EQ(host.Count("mowerImpact"), 0);
    EXPECT_TRUE(host.particles.empty());
}

TEST_F(MowerMotionTest, TheMowerPushesAToy) {
    Mower& m = MowingNorth();
    Object& ball = m_scene.CreateObject("ball");
    ball.SetLayer(19);
    ball.SetPosition({0.f, 2.5f, 0.f});
    auto& body = ball.AddComponent<Rigidbody2D>();
    body.SetMass(0.5f);
    body.SetLinearDrag(1.f);
    ball.AddComponent<CircleCollider2D>(0.25f);
    Seconds(3.f);
    EXPECT_GT(ball.Position().y, 4.f) << "the ball was pushed along";
    EXPECT_GT(m.Pos().y, 3.f) << "and did not stop the mower";
    EXPECT_EQ(host.Count("mowerImpact"), 0) << "a toy is not a blocker";
}

/// Counts the mower's touches, as a critter that reacts to it would.
class TouchedCritter : public Game::CritterBase {
public:
    int hits = 0;
    void OnMowerHit() override { ++hits; }
};

TEST_F(MowerMotionTest, DrivingOverBreaksPropsAndStirsCritters) {
    if (!ComponentRegistry::Shared().Find("Destructible"))
        ComponentRegistry::Shared().Add<Game::Destructible>("Destructible");
    Mower& m = MowingNorth();
    auto trigger = [&](const char* name, Vec2 at, Object* parent = nullptr) -> Object& {
        Object& o = m_scene.CreateObject(name, parent);
        o.SetPosition({at.x, at.y, 0.f});
        o.AddComponent<CircleCollider2D>(0.2f).SetTrigger(true);
        return o;
    };
    Object& pot = trigger("pot", {0.f, 1.5f});
    auto& prop = pot.AddComponent<Game::Destructible>();
    ASSERT_TRUE(FromJson(R"({"m_particle": "potSmash", "m_sound": "potBreak"})", prop, ReadMode::Strict));
    // A critter hears the mower through a trigger on a child tagged as fauna.
    Object& bird = m_scene.CreateObject("bird");
    auto& critter = bird.AddComponent<TouchedCritter>();
    trigger("fauna", {0.f, 3.f}, &bird).SetTag("Fauna");
    Seconds(2.5f);
    EXPECT_FALSE(pot.IsActiveSelf());
    EXPECT_EQ(host.Count("potBreak"), 1);
    EXPECT_EQ(std::count(host.particles.begin(), host.particles.end(), "potSmash"), 1);
    EXPECT_EQ(host.Count("mowerImpact"), 0) << "a prop to break is no wall";
    // Told every physics step while the two overlap, then no more once the mower is past.
    EXPECT_GE(critter.hits, 5);
    int hits = critter.hits;
    Seconds(1.f);
    EXPECT_GT(m.Pos().y, 5.f);
    EXPECT_EQ(critter.hits, hits);
}

TEST_F(MowerMotionTest, DrivesOutOfTheYardAlongThePathToTheRoad) {
    Mower& m = MowingNorth();
    m.SetPosition(2.f, 6.f);
    Frames(5);
    host.exitPath = {{2.f, 4.f}, {4.f, 4.f}, {4.f, 0.f}};
    host.roadY = -2.f;
    host.centerX = 7.f;
    m.MoveToNextLawn();
    EXPECT_EQ(m.LeavingState(), Mower::MowerLeavingState::HEADING_DOWN);
    float lowestX = 10.f;
    for (int i = 0; i < 60 * 20 && !m.IsLeaveLevelComplete(); ++i) {
        Frames(1);
        lowestX = std::min(lowestX, m.Pos().x);
    }
    ASSERT_TRUE(m.IsLeaveLevelComplete());
    EXPECT_GT(lowestX, 1.5f);
    // It swung onto the road line heading east and stopped at the yard's centre.
    EXPECT_NEAR(m.Pos().y, -2.f, 0.05f);
    EXPECT_GE(m.Pos().x, 7.f);
    EXPECT_LT(m.Pos().x, 7.3f);
    EXPECT_EQ(m.GetCurrentDirection(), Mower::MowerDirection::EAST);
    EXPECT_FALSE(m.IsForwardMovementAllowed());
    EXPECT_FALSE(m.Blocker()->IsEnabled()) << "leaving, the mower passes the gate";
}

} // namespace
} // namespace MowerTest
