/*
 * Drives a 2D physics world through a scene and checks what comes out: body positions, overlap
 * queries, contact events and interpolated poses. Bodies and colliders are components on scene
 * objects, so a move is either written to an object's transform or asked of its body, and steps
 * and queries must respect both. Time advances through bare fixed steps of the world, or through
 * scene ticks where destruction and frame timing matter. Contact events are collected as lines of
 * text by a listening component, which lets a test compare their order as well as their kind.
 */
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// The engine's own default step, so that bare steps here and the steps run by a scene tick cover
// the same time.
constexpr float STEP = FrameTime::DEFAULT_FIXED_STEP;
// Layer numbers, not masks: a query needs them passed through LayerMask first.
constexpr int BLOCKER = 11;
constexpr int DECORATION = 10;
constexpr int CUTTER = 12;

/// A scene with physics and small builders for the usual bodies.
struct Physics2D : testing::Test {
    // Must be declared before `world`, whose initializer adds the system to this scene. The
    // reference stays usable because the scene lives as long as the fixture.
    Scene scene;
    PhysicsWorld2D& world = scene.AddSystem<PhysicsWorld2D>();

    // The position is local, so with a parent it counts from that parent; without one the object
    // becomes a root at that world position. Names need not be unique, and some tests reuse them.
    Object& Make(const char* name, Vec2 at, int layer = 0, Object* parent = nullptr) {
        Object& o = scene.CreateObject(name, parent);
        o.SetLocalPosition({at, 0.f});
        o.SetLayer(layer);
        return o;
    }
    // Gets no Rigidbody2D, which leaves the collider static. The size is the full width and
    // height: a wall of width 1 at x = 3 has its near face at 2.5.
    Object& Wall(const char* name, Vec2 at, Vec2 size, int layer = BLOCKER) {
        Object& o = Make(name, at, layer);
        o.AddComponent<BoxCollider2D>(size);
        return o;
    }
    // A round body that the solver moves. Rotation is frozen so that an off-centre contact shifts
    // the ball without spinning it; a test that wants it to turn must lift that again.
    Rigidbody2D& Ball(const char* name, Vec2 at, float radius = 0.5f, int layer = 0) {
        Object& o = Make(name, at, layer);
        o.AddComponent<CircleCollider2D>(radius);
        Rigidbody2D& rb = o.AddComponent<Rigidbody2D>();
        rb.SetFreezeRotation(true);
        return rb;
    }
    // Advances the physics alone, without the rest of a scene tick.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.FixedStep(STEP);
    }
};

/// Writes every contact event a collider or body hears into one journal.
struct Journal : Component {
    std::vector<std::string> lines;
    // Registers for all six contact signals of one collider. The suffix names the event and `who`
    // the listener, so a line such as "wall:enter" tells both apart when several listeners share
    // the journal.
    void Listen(Collider2D& c, const std::string& who) {
        Listen(c.CollisionEntered(), who + ":enter"), Listen(c.CollisionStayed(), who + ":stay");
        Listen(c.CollisionExited(), who + ":exit"), Listen(c.TriggerEntered(), who + ":tenter");
        Listen(c.TriggerStayed(), who + ":tstay"), Listen(c.TriggerExited(), who + ":texit");
    }
    // Uses the same suffixes as the collider overload, so a body's line differs from its
    // collider's in the name alone.
    void Listen(Rigidbody2D& b, const std::string& who) {
        Listen(b.CollisionEntered(), who + ":enter"), Listen(b.CollisionStayed(), who + ":stay");
        Listen(b.CollisionExited(), who + ":exit"), Listen(b.TriggerEntered(), who + ":tenter");
        Listen(b.TriggerStayed(), who + ":tstay"), Listen(b.TriggerExited(), who + ":texit");
    }
    // Both overloads above end here. The lambda keeps its own copy of `line`, since the parameter
    // is gone by the time an event fires, and it holds `this`, so the journal must stay where it
    // is while subscribed.
    void Listen(ContactEvents2D::Signal& s, std::string line) {
        s.Subscribe(*this, [this, line](const Contact2D& c) {
            lines.push_back(line);
            last = c;
        });
    }
    // The contact of the latest event from whichever listener heard it. When a collider and a body
    // both hear one contact, this holds the copy of the one told last.
    Contact2D last;
};

} // namespace

TEST_F(Physics2D, MovedBodyIsStoppedByAWallUnlessKinematic) {
    struct Case {
        BodyType2D type;
        float expectedX; // a radius and a half wall short of the wall's centre, or the target itself
    };
    for (Case c : {Case{BodyType2D::Dynamic, 2.f}, Case{BodyType2D::Kinematic, 6.f}}) {
        // Shadows the fixture's scene, and the next line its world, so the second case does not
        // start with the wall and body of the first.
        Scene scene;
        PhysicsWorld2D& world = scene.AddSystem<PhysicsWorld2D>();
        Object& wall = scene.CreateObject("wall");
        wall.SetLocalPosition({3, 0, 0});
        wall.AddComponent<BoxCollider2D>(Vec2(1, 10));
        Object& mower = scene.CreateObject("mower");
        mower.SetLocalPosition({0, 0, -0.3f});
        mower.AddComponent<CircleCollider2D>(0.5f);
        Rigidbody2D& rb = mower.AddComponent<Rigidbody2D>(c.type);
        // At 0.1 a step the free body needs 60 steps to reach x = 6. The remaining 40 show that it
        // stays there, and that the blocked body is not squeezed through by continued pushing.
        for (int i = 0; i < 100; ++i) {
            // As the mower does: a little further each step, from wherever the body now is.
            rb.MovePosition(glm::min(rb.Position() + Vec2(0.1f, 0), Vec2(6, 0)));
            world.FixedStep(STEP);
        }
        EXPECT_NEAR(mower.Position().x, c.expectedX, 0.03f);
        EXPECT_NEAR(mower.Position().y, 0.f, 1e-3f);
        EXPECT_FLOAT_EQ(mower.Position().z, -0.3f);          // the plane leaves z alone
        EXPECT_NEAR(glm::length(rb.Velocity()), 0.f, 1e-4f); // moves do not linger as velocity
    }
}

// The gate covers y = -0.25 to 0.25 and the ball's centre starts inside it at y = 0.2. The nearest
// way out is up, to rest at about 0.25 + 0.5 = 0.75.
TEST_F(Physics2D, ClosingGatePushesTheBodyOut) {
    Rigidbody2D& mower = Ball("mower", {0.3f, 0.2f});
    mower.SetFreezeRotation(false);
    Object& gate = Wall("gate", {0, 0}, {4, 0.5f});
    auto& blocker = *gate.GetComponent<BoxCollider2D>();
    // Switched off before the first step, so the ball can sit inside the gate without ever having
    // been in contact with it.
    blocker.SetEnabled(false);
    Steps(5);
    // Shows two things: a disabled collider pushes nothing, and no gravity acts on the ball in
    // this world.
    EXPECT_NEAR(mower.Position().y, 0.2f, 1e-4f);

    blocker.SetEnabled(true);
    Steps(60);
    // Pushed out along the shallow side, up; Box2D leaves a slop of overlap.
    EXPECT_GT(mower.Position().y, 0.25f + 0.5f - 0.02f);
    // The push must not slide the ball along the gate's long side, so x stays near where it began.
    EXPECT_NEAR(mower.Position().x, 0.3f, 0.05f);
}

// Places one concave outline under several parents and probes it by world points. The notch is the
// telling probe: a collider reduced to its convex hull would wrongly report part of it as solid,
// and a mirrored parent reverses the outline's winding, which must not turn the shape inside out.
TEST_F(Physics2D, CollidersFollowNestedRotatedAndMirroredTransforms) {
    // An L in local space: its notch is the square (1..2, 1..2).
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    struct Case {
        const char* name;
        Vec3 parentPosition, parentEuler, parentScale;
        Vec2 solid, notch; // world points: inside the L, inside its notch
    };
    // The world points are the local points (1.5, 0.5) and (1.5, 1.5) taken through the parent.
    // Turned by 90 degrees, (1.5, 0.5) becomes (-0.5, 1.5), and moving it by 10 along x gives
    // (9.5, 1.5). Scaled by (-2, 2), it becomes (-3, 1).
    const Case cases[] = {
        {"plain", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1.5f, 0.5f}, {1.5f, 1.5f}},
        {"mirrored parent", {0, 0, 0}, {0, 0, 0}, {-1, 1, 1}, {-1.5f, 0.5f}, {-1.5f, 1.5f}},
        {"rotated and moved parent", {10, 0, 0}, {0, 0, 90}, {1, 1, 1}, {9.5f, 1.5f}, {8.5f, 1.5f}},
        {"mirrored and scaled", {0, 0, 0}, {0, 0, 0}, {-2, 2, 1}, {-3, 1}, {-3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& parent = Make(c.name, {0, 0});
        parent.SetLocalPosition(c.parentPosition);
        parent.SetLocalEuler(c.parentEuler);
        parent.SetLocalScale(c.parentScale);
        // Objects of earlier cases stay in the scene, so each case gets a layer of its own, 11 to
        // 14. Without that, a shape left over from another case could answer the query.
        Object& child = Make("shape", {0, 0}, DECORATION + 1 + static_cast<int>(&c - cases), &parent);
        auto& polygon = child.AddComponent<PolygonCollider2D>(ell);
        // No step runs before the queries below, so they must already see a collider that was only
        // just added.
        uint32_t mask = LayerMask(child.Layer());
        // The simulation's shapes and the collider's own tests agree.
        EXPECT_EQ(world.OverlapPoint(c.solid, mask), &polygon);
        EXPECT_EQ(world.OverlapPoint(c.notch, mask), nullptr);
        EXPECT_TRUE(polygon.OverlapPoint(c.solid));
        EXPECT_FALSE(polygon.OverlapPoint(c.notch));
    }
}

// Queries have to bring the simulation's shapes up to date with the transforms themselves, rather
// than wait for the next step to do it.
TEST_F(Physics2D, QueriesSeeTransformsWrittenSinceTheLastStep) {
    Object& post = Wall("post", {0, 0}, {1, 1});
    Rigidbody2D& body = Ball("body", {5, 0});
    // Being a child of the body at (5, 0), its collider starts at world (6, 0) and, after the
    // local move below, belongs at (5, 2).
    Object& snipper = Make("snipper", {1, 0}, CUTTER, &body.GetObject());
    snipper.AddComponent<BoxCollider2D>(Vec2(0.2f, 0.2f));
    // One step first, so that the shapes exist in the simulation at their old places before the
    // transforms change.
    Steps(1);

    post.SetLocalPosition({20, 0, 0});
    snipper.SetLocalPosition({0, 2, 0}); // moved within its body, by transform
    EXPECT_EQ(world.OverlapPoint({0, 0}, ALL_LAYERS), nullptr);
    EXPECT_NE(world.OverlapPoint({20, 0}, ALL_LAYERS), nullptr);
    // The mask singles out the child's collider; the ball on layer 0 surrounds the body's centre
    // and is not what is being tested.
    EXPECT_EQ(world.OverlapPoint({6, 0}, LayerMask(CUTTER)), nullptr);
    EXPECT_NE(world.OverlapPoint({5, 2}, LayerMask(CUTTER)), nullptr);
    // The collider's own bounds must follow the same unstepped move as the world's queries.
    EXPECT_NEAR(snipper.GetComponent<BoxCollider2D>()->Bounds().Center().y, 2.f, 1e-5f);
}

// Several shapes share the origin and differ in layer, trigger flag or enabled state, so a wrong
// filter shows up as an extra or missing object in the results.
TEST_F(Physics2D, OverlapQueriesFilterByMaskIncludeTriggersAndCap) {
    Object& solid = Wall("solid", {0, 0}, {1, 1}, BLOCKER);
    Object& trigger = Wall("trigger", {0, 0}, {1, 1}, BLOCKER);
    trigger.GetComponent<BoxCollider2D>()->SetTrigger(true);
    Wall("decoration", {0, 0}, {1, 1}, DECORATION);
    Wall("far", {3, 0}, {1, 1}, BLOCKER);
    Object& off = Wall("disabled", {0, 0}, {1, 1}, BLOCKER);
    off.GetComponent<BoxCollider2D>()->SetEnabled(false);
    // Shares the origin and the layer with the expected hits, so its absence from the results can
    // only come from not being simulated.
    Rigidbody2D& resting = Ball("not simulated", {0, 0}, 0.5f, BLOCKER);
    resting.SetSimulated(false);

    struct Case {
        const char* name;
        float radius; // 0: a point
        Vec2 at;
        uint32_t mask;
        std::vector<Object*> expected;
    };
    // The boxes at the origin end at x = 0.5 and the far one begins at 2.5. A circle of radius 0.5
    // at 0.95 reaches back to 0.45 and hits; at 2.05 it reaches from 1.55 to 2.55 and meets only
    // the far wall. The tiny circle at 0.50002 ends at 0.50001, so even a small skin around the
    // shapes would make that case fail.
    const Case cases[] = {
        {"point", 0.f, {0.4f, 0.4f}, LayerMask(BLOCKER), {&solid, &trigger}},
        {"tiny circle", 0.00001f, {0.2f, 0.f}, LayerMask(BLOCKER), {&solid, &trigger}},
        {"tiny circle just outside", 0.00001f, {0.50002f, 0.f}, LayerMask(BLOCKER), {}},
        {"half-unit circle", 0.5f, {0.95f, 0.f}, LayerMask(BLOCKER), {&solid, &trigger}},
        {"half-unit circle by the far wall", 0.5f, {2.05f, 0.f}, LayerMask(BLOCKER), {scene.Find("far")}},
        {"other layer", 0.f, {0, 0}, LayerMask(DECORATION), {scene.Find("decoration")}},
        {"two layers",
         0.f,
         {0, 0},
         LayerMask(DECORATION) | LayerMask(BLOCKER),
         {&solid, &trigger, scene.Find("decoration")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<Collider2D*, 8> results{};
        // These overloads fill the caller's array and return how many entries they wrote; entries
        // past `n` stay null.
        size_t n = c.radius > 0.f ? world.OverlapCircle(c.at, c.radius, c.mask, results)
                                  : world.OverlapPoint(c.at, c.mask, results);
        std::vector<Object*> got;
        for (size_t i = 0; i < n; ++i)
            got.push_back(&results[i]->GetObject());
        // Compares order too: hits are expected in the order the colliders were made, which is why
        // solid precedes trigger.
        EXPECT_EQ(got, c.expected);
    }

    // More hits than room: the first ones in the colliders' order.
    for (int i = 0; i < 10; ++i)
        Wall("pile", {10, 0}, {1, 1}, DECORATION);
    std::array<Collider2D*, 8> results{};
    EXPECT_EQ(world.OverlapCircle({10, 0}, 0.5f, ALL_LAYERS, results), 8u);
    // Six roots were made before the pile, at indices 0 to 5, so index 6 is the first pile object.
    EXPECT_EQ(&results[0]->GetObject(), scene.Roots()[6]);
}

// Follows one ball through two triggers and into a wall. The triggers lie mirrored about its path
// at y = 0.3 and -0.3, so it meets both within the same step.
TEST_F(Physics2D, ContactEventsArriveEnterStayExitAfterTheStep) {
    Object& tripA = Wall("tripA", {2, 0.3f}, {0.2f, 0.2f});
    Object& tripB = Wall("tripB", {2, -0.3f}, {0.2f, 0.2f});
    tripA.GetComponent<BoxCollider2D>()->SetTrigger(true);
    tripB.GetComponent<BoxCollider2D>()->SetTrigger(true);
    Object& wall = Wall("wall", {4, 0}, {1, 4});
    Rigidbody2D& mower = Ball("mower", {0, 0});
    Journal& j = scene.CreateObject("journal").AddComponent<Journal>();
    j.Listen(*tripA.GetComponent<Collider2D>(), "A");
    j.Listen(*tripB.GetComponent<Collider2D>(), "B");
    j.Listen(*wall.GetComponent<Collider2D>(), "wall");
    j.Listen(mower, "mower");

    mower.SetVelocity({5, 0});
    // Stops after the first step that reports anything, so the journal then holds the events of
    // that single step.
    while (j.lines.empty())
        Steps(1);
    // Both triggers at once, in the order the colliders were made, each side then its body.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"A:tenter", "mower:tenter", "B:tenter", "mower:tenter"}));
    j.lines.clear();
    // Stay events begin with the step after the enter; the entering step itself reported no stay.
    Steps(1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"A:tstay", "mower:tstay", "B:tstay", "mower:tstay"}));
    // Lines from leaving the triggers pile up in the journal meanwhile, so the search looks for
    // the wall's line instead of comparing the whole list.
    while (std::find(j.lines.begin(), j.lines.end(), "wall:enter") == j.lines.end())
        Steps(1);
    // The wall's collider hears first and the mower second, so `last` now holds the mower's copy
    // of the contact. The checks below are all from its side.
    EXPECT_EQ(j.lines.back(), "mower:enter");
    // The first contact point lies on the wall's face; the normal pushes the mower back.
    EXPECT_NEAR(j.last.point.x, 3.5f, 0.02f);
    EXPECT_NEAR(j.last.normal.x, -1.f, 1e-3f);
    EXPECT_GT(j.last.normalImpulse, 0.f);
    // In the mower's copy, `other` is the wall's collider, while `body` is the mower itself.
    EXPECT_EQ(j.last.other.Get(), wall.GetComponent<Collider2D>());
    EXPECT_EQ(j.last.body.Get(), &mower);
    EXPECT_TRUE(mower.IsTouchingLayers(LayerMask(BLOCKER)));
    EXPECT_FALSE(mower.IsTouchingLayers(LayerMask(DECORATION)));

    j.lines.clear();
    // Stopping does not separate the two: the ball still rests against the wall, and both sides
    // hear one stay for each of the two steps.
    mower.SetVelocity({0, 0});
    Steps(2);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"wall:stay", "mower:stay", "wall:stay", "mower:stay"}));
    j.lines.clear();
    mower.GetObject().SetLocalPosition({0, 0, 0}); // a teleport ends the contact
    // The exit is reported by the step after the teleport, and that step carries no further stay.
    Steps(1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"wall:exit", "mower:exit"}));
    EXPECT_FALSE(mower.IsTouchingLayers(ALL_LAYERS));
}

// The ball begins fully inside the trigger and never moves, so staying must not depend on motion.
// Ten steps give one enter and nine stays.
TEST_F(Physics2D, TriggerStaysEveryStepAndLayersAnswerTouching) {
    Object& critter = Wall("critter", {0, 0}, {2, 2}, 21);
    auto& trigger = *critter.GetComponent<BoxCollider2D>();
    trigger.SetTrigger(true);
    Rigidbody2D& mower = Ball("mower", {0.5f, 0});
    Journal& j = scene.CreateObject("journal").AddComponent<Journal>();
    j.Listen(trigger, "fauna");
    Steps(10);
    ASSERT_EQ(j.lines.size(), 10u);
    EXPECT_EQ(j.lines.front(), "fauna:tenter");
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "fauna:tstay"), 9);
    EXPECT_TRUE(trigger.IsTouching(*mower.GetObject().GetComponent<Collider2D>()));
    // LayerMask(0) is the mask of layer 0, where the ball lives, and not an empty mask.
    EXPECT_TRUE(trigger.IsTouchingLayers(LayerMask(0)));
    EXPECT_TRUE(mower.IsTouchingLayers(LayerMask(21)));
    EXPECT_FALSE(mower.IsTouchingLayers(LayerMask(BLOCKER)));
}

// A pair of layers is switched off for the first run; in the second the toy changes layer and the
// same fence must stop it.
TEST_F(Physics2D, CollisionMatrixAndRunTimeLayerChange) {
    constexpr int TOY = 19, DOG_BLOCKER = 20;
    world.SetLayersCollide(TOY, DOG_BLOCKER, false);
    // Asked with the layers swapped, since the setting belongs to the pair and not to an order.
    EXPECT_FALSE(world.LayersCollide(DOG_BLOCKER, TOY));
    Wall("fence", {2, 0}, {0.5f, 4}, DOG_BLOCKER);
    Rigidbody2D& toy = Ball("toy", {0, 0}, 0.5f, TOY);
    toy.SetVelocity({4, 0});
    // Fifty steps make one second, so at speed 4 an unhindered toy ends near x = 4, well past the
    // fence at 1.75 to 2.25.
    Steps(50);
    EXPECT_GT(toy.Position().x, 3.f); // rolled straight through

    toy.GetObject().SetLocalPosition({0, 0, 0});
    // The collider already exists in the simulation, so the new layer has to reach its shape's
    // filter as well as the object.
    toy.GetObject().SetLayer(0);
    toy.SetVelocity({4, 0});
    Steps(50);
    // The fence's near face is at 2 - 0.25 = 1.75, which stops the toy's centre at 1.25; 0.02
    // allows for solver overlap.
    EXPECT_LT(toy.Position().x, 2.f - 0.25f - 0.5f + 0.02f);
    // Queries must use the new layer as well: the old mask no longer finds the toy, and the new
    // one does.
    EXPECT_EQ(world.OverlapPoint(toy.Position(), LayerMask(TOY)), nullptr);
    EXPECT_NE(world.OverlapPoint(toy.Position(), LayerMask(0)), nullptr);
}

TEST_F(Physics2D, ObjectsDestroyedInsideContactCallbacks) {
    // The mower destroys the prop it drives through on entering it, and itself on its first bump.
    // Made first, it hears of each contact before the other side does.
    Rigidbody2D& mower = Ball("mower", {0, 0});
    Object& prop = Wall("prop", {1.5f, 0}, {0.5f, 0.5f}, 14);
    prop.GetComponent<BoxCollider2D>()->SetTrigger(true);
    Object& wall = Wall("wall", {3, 0}, {0.5f, 4});
    // These references turn false once their object is destroyed, which lets the test watch for it
    // without touching a dead object.
    Ref<Object> propRef(prop), mowerRef(mower.GetObject());
    Journal& j = scene.CreateObject("journal").AddComponent<Journal>();
    j.Listen(*wall.GetComponent<Collider2D>(), "wall");
    // The handlers capture the test's locals by reference, so they may fire only while this test
    // body runs.
    mower.TriggerEntered().Subscribe(mower, [&](const Contact2D& c) { c.other->GetObject().Destroy(); });
    mower.CollisionEntered().Subscribe(mower, [&](const Contact2D&) { mower.GetObject().Destroy(); });
    bool deadOther = false;
    // On this exit the other collider is already gone, so the handler has to test `other` before
    // using it; here it records that it was empty.
    wall.GetComponent<Collider2D>()->CollisionExited().Subscribe(j, [&](const Contact2D& c) { deadOther = !c.other; });

    mower.SetVelocity({3, 0});
    // Whole scene ticks, not bare steps, and a bound of 120 in case the mower survives. At 1/60 s
    // each and speed 3 that allows 6 units of travel, while the wall is met after 2.25.
    for (int i = 0; i < 120 && mowerRef; ++i)
        scene.Tick();
    EXPECT_FALSE(propRef);
    EXPECT_FALSE(mowerRef);
    // The mower was first in line and went; the wall hears only that the contact is over.
    scene.Tick();
    scene.Tick();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"wall:exit"}));
    EXPECT_TRUE(deadOther);
    // The circle reaches x = 2, short of the wall's face at 2.75, so a null result shows that the
    // destroyed prop has left the simulation too.
    EXPECT_EQ(world.OverlapCircle({1.5f, 0}, 0.5f), nullptr);
}

// Frames and steps run at different rates, so a drawn pose lies between the last two stepped ones.
TEST_F(Physics2D, InterpolationBlendsBetweenStepsAndSnapsOnTeleport) {
    Rigidbody2D& ball = Ball("ball", {0, 0});
    ball.SetInterpolate(true);
    ball.SetVelocity({1, 0});
    scene.Tick(); // 1/60 s: no step yet
    scene.Tick(); // one step
    Pose2D previous = ball.PreviousPose(), current = ball.CurrentPose();
    EXPECT_NEAR(current.position.x - previous.position.x, STEP, 1e-5f);
    // Two ticks make about 0.0333 s, of which one step used 0.02. The remaining 0.0133 is about
    // two thirds of a step, so the ball is drawn near x = 0.0133 although its body stands at 0.02.
    float t = PhysicsWorld2D::StepFraction(scene.Time());
    EXPECT_GT(t, 0.f);
    EXPECT_LT(t, 1.f);
    EXPECT_NEAR(ball.InterpolatedPose().position.x, previous.position.x + t * STEP, 1e-5f);
    // The correction is a matrix laid over the object's own position, so drawing is smoothed
    // without writing the blended pose into the transform.
    Vec4 drawn = ball.DrawCorrection() * Vec4(ball.GetObject().Position(), 1.f);
    EXPECT_NEAR(drawn.x, ball.InterpolatedPose().position.x, 1e-5f);

    ball.GetObject().SetLocalPosition({5, 5, 0});
    // No step has run since the move, yet the correction must already be the identity; blending
    // from the old pose would draw the ball somewhere along the jump.
    EXPECT_EQ(ball.DrawCorrection(), Mat4(1.f));
}

// The collider exists before its body here, so adding the body has to take over a shape that began
// as static.
TEST_F(Physics2D, ZeroStepAndBodiesAddedAfterColliders) {
    Object& o = Make("late body", {0, 0});
    o.AddComponent<BoxCollider2D>(Vec2(1, 1));
    Rigidbody2D& rb = o.AddComponent<Rigidbody2D>();
    rb.SetVelocity({1, 0});
    // A step of no length must leave the body where it is despite its velocity.
    world.FixedStep(0.f);
    EXPECT_FLOAT_EQ(rb.Position().x, 0.f);
    Steps(50);
    EXPECT_NEAR(rb.Position().x, 1.f, 1e-3f);
    EXPECT_EQ(o.GetComponent<BoxCollider2D>()->AttachedBody(), &rb);
    rb.SetEnabled(false); // the collider falls back to a static one where the object is
    // The body has carried the object to x = 1, so the static shape must appear there and not at
    // the origin where the collider was made.
    EXPECT_NE(world.OverlapPoint({1, 0}), nullptr);
    EXPECT_EQ(o.GetComponent<BoxCollider2D>()->AttachedBody(), nullptr);
}

// A push that first touches inside a step is solved by the continuous pass; its entering contact still
// carries the impulse it gave, whatever the gap the push started from.
TEST_F(Physics2D, EnteringContactCarriesItsImpulseFromAnyStartingGap) {
    // One step at this speed covers 3.2 * 0.02 = 0.064 units.
    constexpr float PUSH = 3.2f;
    for (int i = 0; i < 16; ++i) {
        // The gaps run from 0.005 to 0.065 in steps of 0.004, about one step's travel in all, so
        // first touch falls at many different moments within a step.
        const float gap = 0.005f + 0.004f * static_cast<float>(i);
        SCOPED_TRACE(gap);
        Rigidbody2D& ball = Ball("ball", {0, 0}, 0.16f);
        ball.SetMass(0.3f);
        // 0.46 is the sum of the two radii, 0.16 and 0.3, so `gap` is the free space between the
        // circles.
        Object& pusher = Make("pusher", {0, -(0.46f + gap)});
        Rigidbody2D& push = pusher.AddComponent<Rigidbody2D>(BodyType2D::Kinematic);
        pusher.AddComponent<CircleCollider2D>(0.3f);
        Journal& j = scene.CreateObject("journal").AddComponent<Journal>();
        j.Listen(*ball.GetObject().GetComponent<Collider2D>(), "ball");
        // Ends at the first event, so `last` still holds the entering contact and no later stay
        // has replaced it.
        for (int step = 0; step < 30 && j.lines.empty(); ++step) {
            push.SetVelocity({0, PUSH});
            Steps(1);
        }
        ASSERT_FALSE(j.lines.empty());
        EXPECT_EQ(j.lines.front(), "ball:enter");
        // Bringing a mass of 0.3 up to speed 3.2 takes an impulse of about 0.96; the low bound
        // tells a real push from one reported as zero.
        EXPECT_GT(j.last.normalImpulse, 0.1f);
        // Empties the scene so that the next gap begins without the old bodies. The world system
        // is used again afterwards, so it has to survive the clearing.
        scene.Clear();
    }
}
