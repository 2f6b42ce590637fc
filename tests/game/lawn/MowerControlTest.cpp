// Steering: swipes become 90-degree turns and U-turns by the angle rules, the turn swings about a side pivot and
// lands on the axis, re-targets mid-turn never send the mower the long way round, and the open bottom gate is
// never swung toward.

#include "MowerFixture.h"

#include <cmath>

namespace MowerTest {
namespace {

using Dir = Mower::MowerDirection;
using Side = Mower::ForceTurnType;

Vec2 At(float degrees) {
    float r = degrees * DEG_TO_RAD;
    return {std::cos(r), std::sin(r)};
}

class MowerControlTest : public MowerFixture {
protected:
    Mower& HeadingEast() {
        Mower& m = MowingNorth();
        m.SetDirectionImmidiate(Dir::EAST);
        m.SetMoveVector({1.f, 0.f});
        // One frame gives the scene its frame time, which the physics steps called below read.
        Frames(1);
        return m;
    }
};

TEST_F(MowerControlTest, SwipeAnglesPickTheTurnAndItsSide) {
    struct Case {
        float swipe; // degrees from east, the mower heading east
        Vec2 target;
        Side side;
    };
    const Case cases[] = {
        {20.f, {0, 0}, Side::NONE},                                    // too close to the heading: ignored
        {-25.f, {0, 0}, Side::NONE},                                   //
        {90.f, {0, 1}, Side::LEFT},                                    // a plain left turn
        {-90.f, {0, -1}, Side::RIGHT},                                 // a plain right turn
        {139.f, {0, 1}, Side::LEFT},                                   // still a 90-degree turn
        {141.f, {-1, 0}, Side::LEFT},                                  // beyond 140: a U-turn counter-clockwise
        {-141.f, {-1, 0}, Side::RIGHT}, {180.f, {-1, 0}, Side::RIGHT}, // exactly opposite wraps to -180: clockwise
    };
    for (const Case& c : cases) {
        Mower& m = HeadingEast();
        m.AttemptTurn(At(c.swipe) * 100.f);
        EXPECT_TRUE(NearlyEqual(m.TargetVector(), c.target)) << c.swipe;
        EXPECT_EQ(m.GetForceTurn(), c.side) << c.swipe;
        m.GetObject().Destroy();
    }
}

TEST_F(MowerControlTest, RealSwipesTurnToEachDirectionAndLandOnTheAxis) {
    Mower& m = MowingNorth();
    Frames(5);
    struct Step {
        Vec2 swipe;
        float heading;
        Dir direction;
    };
    const Step steps[] = {{{-1, 0}, 180.f, Dir::WEST},
                          {{0, -1}, 270.f, Dir::SOUTH},
                          {{1, 0}, 0.f, Dir::EAST},
                          {{0, 1}, 90.f, Dir::NORTH}};
    for (const Step& s : steps) {
        Swipe(s.swipe);
        EXPECT_EQ(m.GetCurrentDirection(), s.direction);
        FinishTurn();
        EXPECT_FALSE(m.IsTurning());
        EXPECT_NEAR(std::fmod(Heading(m) - s.heading + 540.f, 360.f) - 180.f, 0.f, 0.01f);
        EXPECT_TRUE(NearlyEqual(m.MoveVector(), At(s.heading))) << s.heading;
        EXPECT_EQ(m.GetForceTurn(), Side::NONE);
    }
    // Each turn clicked once (the arrow is on by default).
    EXPECT_EQ(host.Count("turnClick"), 4);
}

TEST_F(MowerControlTest, ATurnSwingsAboutThePivotAndOneSwipeMakesOneTurn) {
    Mower& m = MowingNorth();
    Frames(30);
    Vec2 start = m.Pos();
    float r = m.GetTurnRadius();
    // A finger that keeps going after the turn is taken turns no further.
    Vec2 from{270.f, 585.f};
    host.pointer.PointerDown(from);
    Frames(1);
    host.pointer.PointerMove(from + Vec2(-80.f, 0.f));
    Frames(1);
    host.pointer.PointerMove(from + Vec2(-80.f, 160.f));
    Frames(2);
    host.pointer.PointerMove(from + Vec2(80.f, 160.f));
    Frames(2);
    EXPECT_TRUE(NearlyEqual(m.TargetVector(), {-1.f, 0.f}));
    FinishTurn();
    host.pointer.PointerUp(from);
    Frames(1);
    // A quarter circle about the left pivot: the mower ends up one radius left and one radius ahead.
    Vec2 moved = m.Pos() - start;
    EXPECT_NEAR(moved.x, -r, 0.12f);
    EXPECT_GT(moved.y, r * 0.8f);
    EXPECT_EQ(m.GetCurrentDirection(), Dir::WEST);
}

TEST_F(MowerControlTest, MidTurnRetargetsNeverGoTheLongWayRound) {
    // A clockwise U-turn from east, caught early and late, re-targeted by swipes all round the dial: whatever the
    // swipe, what is left to turn stays within half a circle.
    for (int early : {2, 20}) {
        for (int swipe = -180; swipe < 180; swipe += 10) {
            Mower& m = HeadingEast();
            m.AttemptTurn({-100.f, 0.f});
            ASSERT_EQ(m.GetForceTurn(), Side::RIGHT);
            for (int i = 0; i < early; ++i)
                m.MowerUpdateFixed();
            m.AttemptTurn(At(static_cast<float>(swipe)) * 100.f);
            m.MowerUpdateFixed();
            EXPECT_LE(std::fabs(m.AngleToTarget()), 181.f) << "after " << early << " steps, swipe " << swipe;
            m.GetObject().Destroy();
        }
    }
    // The cases the rules name: early in the U-turn a swipe 100 degrees left goes north and flips to the left, one
    // 100 degrees right goes south the short way, and one 160 degrees left is the target already.
    struct Case {
        float swipe;
        Vec2 target;
        Side side;
    };
    for (const Case& c :
         {Case{100.f, {0, 1}, Side::LEFT}, Case{-100.f, {0, -1}, Side::NONE}, Case{160.f, {-1, 0}, Side::RIGHT}}) {
        Mower& m = HeadingEast();
        m.AttemptTurn({-100.f, 0.f});
        m.MowerUpdateFixed();
        m.AttemptTurn(At(Heading(m) + c.swipe) * 100.f);
        EXPECT_TRUE(NearlyEqual(m.TargetVector(), c.target)) << c.swipe;
        EXPECT_EQ(m.GetForceTurn(), c.side) << c.swipe;
        m.GetObject().Destroy();
    }
}

TEST_F(MowerControlTest, OpenGateIsNeverTurnedToward) {
    host.gateClosed = false;
    Mower& m = MowingNorth();
    m.AttemptTurn({0.f, -100.f});
    EXPECT_FALSE(m.IsTurning()) << "a swipe down toward the open gate is ignored";
    m.AttemptTurn({100.f, 0.f});
    EXPECT_EQ(m.GetForceTurn(), Side::RIGHT);
    m.GetObject().Destroy();

    // Heading west, a swipe to the right is a clockwise U-turn: through north, away from the gate.
    Mower& w = MowingNorth();
    w.SetDirectionImmidiate(Dir::WEST);
    w.SetMoveVector({-1.f, 0.f});
    w.AttemptTurn({100.f, 0.f});
    EXPECT_EQ(w.GetForceTurn(), Side::RIGHT);
    Frames(1);
    float lowest = 0.f;
    for (int i = 0; i < 200 && w.IsTurning(); ++i) {
        w.MowerUpdateFixed();
        lowest = std::min(lowest, w.GetObject().Right().y);
    }
    EXPECT_GT(lowest, -0.01f) << "the nose never pointed south";
}

TEST_F(MowerControlTest, StartSwipeAndScriptedDirections) {
    host.state = "home";
    Mower& m = MakeMower();
    m.InitSession();
    m.SetDirectionImmidiate(Dir::NORTH);
    m.SetControlState(Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT);
    m.AttemptTurn({50.f, 50.f});
    EXPECT_EQ(m.GetControlState(), Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT) << "a diagonal does not start";
    host.startAllowed = false;
    m.AttemptTurn({0.f, 80.f});
    EXPECT_EQ(m.GetControlState(), Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT) << "the home state refused";
    host.startAllowed = true;
    m.AttemptTurn({0.f, 80.f});
    EXPECT_EQ(m.GetControlState(), Mower::ControlStateType::PLAYER_CONTROL);

    // The tutorial's scripted steps take only a swipe their own way; equal x and y count as sideways.
    m.SetControlState(Mower::ControlStateType::NORTH);
    m.AttemptTurn({60.f, 60.f});
    EXPECT_EQ(m.GetControlState(), Mower::ControlStateType::NORTH);
    m.AttemptTurn({0.f, 60.f});
    EXPECT_EQ(m.GetControlState(), Mower::ControlStateType::NO_INPUT);
    EXPECT_TRUE(m.IsForwardMovementAllowed());
    EXPECT_EQ(host.Count("turnClick"), 1);
}

TEST_F(MowerControlTest, NoClickWithTheArrowOff) {
    host.options.turnArrows = false;
    Mower& m = MowingNorth();
    Swipe({-1.f, 0.f});
    FinishTurn();
    EXPECT_EQ(m.GetCurrentDirection(), Dir::WEST);
    EXPECT_EQ(host.Count("turnClick"), 0);
}

} // namespace
} // namespace MowerTest
