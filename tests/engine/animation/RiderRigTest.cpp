// The rider's cosmetic rig: arms that reach for the steering wheel and a head on a spring.

#include "engine/animation/Spring.h"
#include "engine/animation/TwoBoneIK.h"

#include "engine/records/Json.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

// std::isfinite is false for NaN as well as for infinities, so one bad component is enough to
// fail.
bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// A shoulder at the origin, an upper arm of 1 and a forearm of 0.8 along +x, and a target to reach.
class ArmTest : public ::testing::Test {
protected:
    // Each joint's local offset is the length of the bone that leads to it, which puts the hand at
    // x = 1.8 at rest. The target is a root object and not part of the arm, so solving cannot
    // carry it along.
    ArmTest() {
        shoulder = &scene.CreateObject("Shoulder");
        elbow = &scene.CreateObject("Elbow", shoulder);
        elbow->SetLocalPosition({1.f, 0.f, 0.f});
        hand = &scene.CreateObject("Hand", elbow);
        hand->SetLocalPosition({0.8f, 0.f, 0.f});
        target = &scene.CreateObject("Wheel");
        ik = &shoulder->AddComponent<TwoBoneIK>();
        ik->SetChain(*shoulder, *elbow, *hand);
        ik->SetTarget(target);
    }

    // The solver may turn the joints but not stretch the bones. World positions are used, so a
    // changed offset or scale would show up here.
    void ExpectLengthsKept() const {
        EXPECT_NEAR(glm::distance(shoulder->Position(), elbow->Position()), 1.f, 1e-4f);
        EXPECT_NEAR(glm::distance(elbow->Position(), hand->Position()), 0.8f, 1e-4f);
    }

    Scene scene;
    Object* shoulder;
    Object* elbow;
    Object* hand;
    Object* target;
    TwoBoneIK* ik;
};

} // namespace

TEST_F(ArmTest, TheHandReachesATargetWithinReachAndTheElbowFollowsThePole) {
    Object& pole = scene.CreateObject("Pole");
    ik->SetPole(&pole);
    struct Case {
        Vec3 target;
        Vec3 pole;
    };
    // The arm reaches from 1 - 0.8 = 0.2 to 1 + 0.8 = 1.8 from the shoulder. These targets lie at
    // about 1.34, 1.03, 1.5 and 0.41, so each can be met exactly.
    const Case cases[] = {
        {{1.2f, 0.6f, 0.f}, {0.5f, 0.f, -3.f}},
        {{0.3f, -0.9f, 0.4f}, {0.f, 0.f, 3.f}},
        {{0.f, 0.f, -1.5f}, {2.f, 0.f, 0.f}},
        {{0.4f, 0.1f, 0.f}, {0.f, 2.f, 0.f}}, // folded up close to the shoulder
    };
    for (const Case& c : cases) {
        target->SetPosition(c.target);
        pole.SetPosition(c.pole);
        scene.Tick(); // solved in the late update
        EXPECT_NEAR(glm::distance(hand->Position(), c.target), 0.f, 1e-3f) << c.target.x << "," << c.target.y;
        ExpectLengthsKept();
        // The elbow sits on the pole's side of the line to the target.
        Vec3 dir = glm::normalize(c.target);
        // The shoulder is at the origin, so positions double as vectors from it. Taking away the
        // part along dir leaves the sideways offset; in the first case the pole's is about (0.1,
        // -0.2, -3). A positive dot product means that elbow and pole lean the same way.
        Vec3 toElbow = elbow->Position() - dir * glm::dot(elbow->Position(), dir);
        Vec3 toPole = c.pole - dir * glm::dot(c.pole, dir);
        EXPECT_GT(glm::dot(toElbow, toPole), 0.f);
    }
}

TEST_F(ArmTest, AnUnreachableTargetGetsAStraightArmAndNoNaN) {
    // Two targets are out of reach, one lies on the shoulder and gives no direction, and one is at
    // exactly full reach, where rounding can push a cosine just past 1 and turn its angle into
    // NaN.
    for (Vec3 far : {Vec3(5.f, 0.f, 3.f), Vec3(-4.f, 0.f, 0.f), Vec3(0.f, 0.f, 0.f), Vec3(1.8f, 0.f, 0.f)}) {
        target->SetPosition(far);
        // Solve works at once, without a tick, and here also without a pole.
        ik->Solve();
        ASSERT_TRUE(Finite(elbow->Position()) && Finite(hand->Position()));
        ExpectLengthsKept();
        if (glm::length(far) < 1e-3f) continue; // on the shoulder: nowhere to point
        Vec3 dir = glm::normalize(far);
        EXPECT_NEAR(glm::dot(glm::normalize(hand->Position()), dir), 1.f, 1e-3f);
        // The hand stops at full stretch or at the target, whichever is nearer: a target 5.83 away
        // leaves it at 1.8.
        EXPECT_NEAR(glm::length(hand->Position()), std::min(1.8f, glm::length(far)), 2e-3f);
    }
}

TEST_F(ArmTest, WeightAndRotationMatching) {
    target->SetPosition({1.f, 1.f, 0.f});
    target->SetEuler({0.f, 0.f, 30.f});
    ik->SetWeight(0.f);
    ik->Solve();
    EXPECT_NEAR(glm::distance(hand->Position(), Vec3(1.8f, 0.f, 0.f)), 0.f, 1e-4f) << "no weight, no move";
    ik->SetWeight(1.f);
    ik->SetMatchRotation(true);
    ik->Solve();
    EXPECT_NEAR(glm::distance(hand->Position(), target->Position()), 0.f, 1e-3f);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(hand->Rotation(), target->Rotation())), 1.f, 1e-4f);
}

TEST(SpringTest, AHeadLagsWhenTheBodyLurchesThenSettles) {
    Scene scene;
    Object& body = scene.CreateObject("Body");
    Object& head = scene.CreateObject("Head", &body);
    head.SetLocalPosition({0.f, 0.f, -1.f});
    auto& spring = head.AddComponent<Spring>();
    spring.SetFrequency(3.f);
    // Low enough for the head to swing past its resting place, which the overshoot check below
    // depends on.
    spring.SetDamping(0.25f);
    spring.SetFollowRotation(true);

    // The head's offset lies along z, so turning the body about z does not shift it: its new
    // resting place is at x = 1. Just after the jump it must still be below 0.5, and later it must
    // pass 1.05.
    body.SetPosition({1.f, 0.f, 0.f});
    body.SetEuler({0.f, 0.f, 40.f});
    scene.Tick();
    EXPECT_LT(head.Position().x, 0.5f) << "it is left behind for a moment";
    // The body has turned 40 degrees and the head has not caught up, which shows as an angle
    // relative to the body.
    EXPECT_GT(std::abs(head.LocalEuler().z - 0.f), 5.f);

    float furthest = 0.f;
    // Four seconds at 60 ticks each, time enough to catch the furthest swing and then settle.
    for (int i = 0; i < 60 * 4; ++i) {
        scene.Tick();
        furthest = std::max(furthest, head.Position().x);
    }
    EXPECT_GT(furthest, 1.05f) << "a soft spring overshoots";
    // Compared in local space, where the resting pose is the same although the body has moved and
    // turned.
    EXPECT_NEAR(glm::distance(head.LocalPosition(), Vec3(0.f, 0.f, -1.f)), 0.f, 1e-3f);
    EXPECT_NEAR(std::abs(glm::dot(head.LocalRotation(), Quat(1.f, 0.f, 0.f, 0.f))), 1.f, 1e-5f);
    EXPECT_LT(glm::length(spring.Velocity()), 1e-2f);
    EXPECT_LT(glm::length(spring.AngularVelocity()), 0.5f);

    // A knock wobbles it, and it settles again.
    spring.AddAngularVelocity({200.f, 0.f, 0.f});
    spring.AddVelocity({0.f, 3.f, 0.f});
    for (int i = 0; i < 60 * 4; ++i)
        scene.Tick();
    EXPECT_NEAR(glm::distance(head.LocalPosition(), Vec3(0.f, 0.f, -1.f)), 0.f, 1e-3f);
    EXPECT_TRUE(Finite(head.Position()));
}

TEST(SpringTest, LimitsHoldTheLag) {
    Scene scene;
    Object& body = scene.CreateObject("Body");
    Object& loose = scene.CreateObject("Loose", &body);
    Object& tied = scene.CreateObject("Tied", &body);
    for (Object* o : {&loose, &tied}) {
        auto& spring = o->AddComponent<Spring>();
        spring.SetFrequency(1.f);
    }
    // The limit is set through the component's serialised fields, by member name.
    ASSERT_TRUE(FromJson(R"({"m_maxDistance": 0.3, "m_damping": 0.1})", *tied.GetComponent<Spring>()));
    body.SetPosition({10.f, 0.f, 0.f});
    scene.Tick();
    EXPECT_LT(loose.Position().x, 1.f) << "without a limit it is left far behind";
    // After a jump of 10 the limited object must already be at 9.7 or beyond, while the other is
    // still below 1.
    EXPECT_LE(10.f - tied.Position().x, 0.3f + 1e-4f);
    // The limit caps the lag and does not remove it: the object still trails a little.
    EXPECT_GT(10.f - tied.Position().x, 0.f);
}
