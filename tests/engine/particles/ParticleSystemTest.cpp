/*
 * Drives particle systems through a scene tick by tick and checks what they emit, how the
 * particles move, colour and die, and when the finished signal comes. The fixture's Add makes a
 * quiet system with a fixed seed, the test sets what it needs, and Run advances the scene by whole
 * ticks. Because time moves only through those ticks, exact counts can be expected. Two tests
 * leave that path in part: one samples emitter shapes directly, the other asks a system for its
 * quads as an owner that draws it would.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

using namespace Engine;

namespace {

constexpr float TICK = FrameTime::TICK_SECONDS;

class ParticleSystemTest : public ::testing::Test {
protected:
    /// A system that lives long enough to count: nothing dies within the test's few seconds.
    ParticleSystem& Add(const std::string& name = "Effect", Object* parent = nullptr) {
        Object& o = scene.CreateObject(name, parent);
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.SetSeed(7);
        // With no rate, a system emits only what the test itself asks for, so counts are not mixed
        // with a default.
        ps.SetEmissionRate(0.f);
        ps.SetStartLifetime({10.f, 10.f});
        return ps;
    }

    void Run(float seconds) {
        // Rounds to the nearest tick count. A plain cast could lose a tick when the division lands
        // just below a whole number.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / TICK)); i < n; ++i)
            scene.Tick(TICK);
    }

    Scene scene;
};

} // namespace

TEST_F(ParticleSystemTest, RateAndBurstsEmitExactCounts) {
    struct Case {
        const char* name;
        float rate;
        std::vector<ParticleBurst> bursts;
        float duration;
        bool looping;
        float seconds;
        size_t expected;
    };
    // The expected counts follow from the settings. The repeated burst fires 5 particles at 0.1,
    // 0.3 and 0.5 seconds, giving 15. The loop of 0.5 seconds starts cycles at 0, 0.5 and 1.0
    // within 1.2 seconds, giving 3 times 4. The one-shot emits 20 a second for 0.5 seconds plus a
    // burst of 3, giving 13, however long it runs on.
    const Case cases[] = {
        {"rate over a second", 10.f, {}, 5.f, true, 1.f, 10},
        {"rate over half a second", 30.f, {}, 5.f, true, 0.5f, 15},
        {"one burst at the start", 0.f, {{0.f, 25}}, 5.f, true, 1.f, 25},
        {"a burst repeated three times", 0.f, {{0.1f, 5, 3, 0.2f}}, 5.f, true, 1.f, 15},
        {"a burst each cycle of a loop", 0.f, {{0.f, 4}}, 0.5f, true, 1.2f, 12},
        {"a one-shot stops emitting", 20.f, {{0.f, 3}}, 0.5f, false, 2.f, 13},
        {"rate and burst together", 12.f, {{0.25f, 6}}, 5.f, true, 0.5f, 12},
    };
    for (const Case& c : cases) {
        // Drops the system of the previous case; Add then builds a new one, so no emission time or
        // particles carry over.
        scene.Clear();
        ParticleSystem& ps = Add();
        ps.SetEmissionRate(c.rate);
        ps.SetBursts(c.bursts);
        ps.SetDuration(c.duration);
        ps.SetLooping(c.looping);
        Run(c.seconds);
        EXPECT_EQ(ps.ParticleCount(), c.expected) << c.name;
    }
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameEffectAndAnotherSeedAnother) {
    // Each call rebuilds the same system from nothing and differs only in the seed, which replaces
    // the one Add has set. Speed and a cone with a radius give the seed something to influence.
    auto positions = [&](int32_t seed) {
        scene.Clear();
        ParticleSystem& ps = Add();
        ps.SetSeed(seed);
        ps.SetEmissionRate(40.f);
        ps.SetStartSpeed({1.f, 3.f});
        ps.Shape().kind = EmitterShape::Cone;
        ps.Shape().radius = 0.5f;
        ps.Shape().angle = 30.f;
        Run(0.5f);
        std::vector<Vec3> out;
        for (const Particle& p : ps.Particles())
            out.push_back(p.position);
        return out;
    };
    std::vector<Vec3> a = positions(11), b = positions(11), c = positions(12);
    // 40 a second for half a second. Checking the size first keeps the equality below from passing
    // on two empty lists.
    ASSERT_EQ(a.size(), 20u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleSystemTest, StopLetsTheLivingFinishAndFinishedFiresOnce) {
    ParticleSystem& ps = Add();
    ps.SetStartLifetime({0.5f, 0.5f});
    ps.SetEmissionRate(20.f);
    int finished = 0;
    ps.Finished().Subscribe(ps, [&](ParticleSystem&) { ++finished; });
    Run(0.5f);
    size_t before = ps.ParticleCount();
    ASSERT_GT(before, 5u);

    ps.Stop();
    // Particles live 0.5 seconds, so after 0.2 the older ones have died and the younger ones
    // remain.
    Run(0.2f);
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_GT(ps.ParticleCount(), 0u) << "stopping ends emission, not the particles";
    EXPECT_LT(ps.ParticleCount(), before);
    EXPECT_TRUE(ps.IsEffectAlive());
    EXPECT_EQ(finished, 0);

    // Now 0.6 seconds after the stop, longer than the lifetime, so even the youngest is gone.
    Run(0.4f);
    EXPECT_EQ(ps.ParticleCount(), 0u);
    EXPECT_FALSE(ps.IsEffectAlive());
    EXPECT_EQ(finished, 1);
    Run(1.f);
    EXPECT_EQ(finished, 1);

    // Each Play arms it again.
    ps.Play();
    Run(0.1f);
    // The second argument removes the living particles too. Without it they would outlast the 0.1
    // seconds run below, and the second signal would not have come yet.
    ps.Stop(true, true);
    Run(0.1f);
    EXPECT_EQ(finished, 2);
}

TEST_F(ParticleSystemTest, AOneShotFinishesWhenItsLastParticleDies) {
    ParticleSystem& ps = Add();
    ps.SetLooping(false);
    ps.SetDuration(0.3f);
    ps.SetBursts({{0.f, 8}});
    ps.SetStartLifetime({0.6f, 0.6f});
    int finished = 0;
    ps.Finished().Subscribe(ps, [&](ParticleSystem&) { ++finished; });
    // At 0.5 seconds emission has ended, at 0.3, but the burst from the start lives until 0.6. The
    // signal must wait for the particles, not for the duration.
    Run(0.5f);
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_EQ(ps.ParticleCount(), 8u);
    EXPECT_EQ(finished, 0);
    Run(0.2f);
    EXPECT_EQ(finished, 1);
}

TEST_F(ParticleSystemTest, StopThenPlayInOneCallNeverFinishes) {
    // As a pool does on every spawn: once while particles live, once after they are gone.
    ParticleSystem& ps = Add();
    ps.SetStartLifetime({0.2f, 0.2f});
    ps.SetEmissionRate(30.f);
    int finished = 0;
    ps.Finished().Subscribe(ps, [&](ParticleSystem&) { ++finished; });
    Run(0.3f);
    // Stop must not raise the signal by itself, and Play must cancel the ending before the next
    // tick notices it. Otherwise a pool would be told that an effect it has just spawned is over.
    ps.Stop();
    ps.Play();
    Run(0.5f);
    EXPECT_TRUE(ps.IsEmitting());
    EXPECT_GT(ps.ParticleCount(), 0u);

    // The harder case: nothing is alive between the two calls, so the system already looks
    // finished when Play comes.
    ps.Stop(true, true);
    ps.Play();
    Run(0.5f);
    EXPECT_EQ(finished, 0);
}

TEST_F(ParticleSystemTest, StartColourAndColourOverLifetime) {
    ParticleSystem& ps = Add();
    ps.SetStartLifetime({1.f, 1.f});
    ps.SetBursts({{0.f, 50}});
    const Color from{1.f, 0.2f, 0.f, 1.f}, to{0.f, 0.8f, 1.f, 1.f};
    ps.SetStartColorBetween(from, to);
    // White to black with alpha from 1 to 0 makes the factor on every channel one minus the age,
    // which the last checks rely on.
    ps.SetColorOverLifetime(Gradient({{Colors::WHITE, 0.f}, {Color(0.f, 0.f, 0.f), 1.f}}, {{1.f, 0.f}, {0.f, 1.f}}));
    // One tick is enough for the burst at time zero to appear.
    scene.Tick(TICK);
    bool differ = false;
    for (const Particle& p : ps.Particles()) {
        // Every start colour lies between the two, on the line that joins them.
        float t = (p.startColor.g - from.g) / (to.g - from.g);
        // The position between the two colours is worked out from green and must then explain red
        // and blue. A green of 0.5 gives (0.5 - 0.2) / 0.6 = 0.5, so red and blue must be 0.5 as
        // well. Channels picked independently would fail here.
        EXPECT_GE(t, -1e-4f);
        EXPECT_LE(t, 1.f + 1e-4f);
        EXPECT_NEAR(p.startColor.r, Lerp(from.r, to.r, t), 1e-4f);
        EXPECT_NEAR(p.startColor.b, Lerp(from.b, to.b, t), 1e-4f);
        // At least one of the 50 must lie well away from the middle.
        differ |= std::abs(t - 0.5f) > 0.2f;
    }
    EXPECT_TRUE(differ) << "colours are picked, not all the middle";

    Run(0.5f);
    const Particle& p = ps.Particles().front();
    Color c = ps.CurrentColor(p);
    float age = p.NormalizedAge();
    // The lifetime is one second, so normalized age equals seconds. The extra tick is the one run
    // before the colour checks: a particle ages in the tick that emits it.
    EXPECT_NEAR(age, 0.5f + TICK, 1e-3f);
    EXPECT_NEAR(c.r, p.startColor.r * (1.f - age), 1e-3f);
    EXPECT_NEAR(c.g, p.startColor.g * (1.f - age), 1e-3f);
    EXPECT_NEAR(c.a, 1.f - age, 1e-3f);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAndLocalOnesFollow) {
    for (bool world : {true, false}) {
        scene.Clear();
        ParticleSystem& ps = Add();
        ps.SetWorldSpace(world);
        // Without speed a particle moves only if its emitter carries it along, so the shift
        // measured below is purely the effect of the space.
        ps.SetStartSpeed({0.f, 0.f});
        ps.SetBursts({{0.f, 1}});
        Run(0.1f);
        ASSERT_EQ(ps.ParticleCount(), 1u);
        Vec3 before = ps.WorldPosition(ps.Particles()[0]);
        ps.GetObject().SetPosition({5.f, 0.f, 0.f});
        ps.GetObject().SetLocalScale(Vec3(2.f));
        Run(0.1f);
        Vec3 after = ps.WorldPosition(ps.Particles()[0]);
        if (world) {
            EXPECT_NEAR(glm::distance(before, after), 0.f, 1e-5f);
            // 0.2 is the size at scale 1. Doubling the emitter's scale leaves a world-space
            // particle alone and makes a local one 0.4.
            EXPECT_NEAR(ps.CurrentSize(ps.Particles()[0]), 0.2f, 1e-5f) << "its size was fixed at birth";
        } else {
            EXPECT_NEAR(after.x - before.x, 5.f, 1e-5f);
            EXPECT_NEAR(ps.CurrentSize(ps.Particles()[0]), 0.4f, 1e-5f) << "it scales with its emitter";
        }
    }
}

TEST_F(ParticleSystemTest, GravityPullsTowardPositiveZAndDragSlows) {
    ParticleSystem& ps = Add();
    ps.SetStartSpeed({4.f, 4.f});
    ps.SetBursts({{0.f, 1}});
    ps.SetGravity(10.f);
    Run(0.1f);
    ASSERT_EQ(ps.ParticleCount(), 1u);
    EXPECT_LT(ps.Particles()[0].velocity.z, 0.f) << "it starts going up, which is -z";
    Run(1.f);
    EXPECT_GT(ps.Particles()[0].velocity.z, 0.f) << "and falls back down";

    scene.Clear();
    ParticleSystem& dragged = Add();
    dragged.SetStartSpeed({4.f, 4.f});
    dragged.SetBursts({{0.f, 1}});
    dragged.SetDrag(2.f);
    Run(1.f);
    // Drag works as exponential decay: a speed of 4 with drag 2 is about 0.54 after one second.
    // The tolerance leaves room for the error of stepping in ticks.
    EXPECT_NEAR(glm::length(dragged.Particles()[0].velocity), 4.f * std::exp(-2.f), 0.05f);
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachTheSystemsBelow) {
    ParticleSystem& parent = Add("Parent");
    ParticleSystem& child = Add("Child", &parent.GetObject());
    for (ParticleSystem* ps : {&parent, &child}) {
        ps->SetEmissionRate(20.f);
        ps->SetStartLifetime({0.3f, 0.3f});
    }
    // The child's particles outlive the parent's, which opens a span where the parent is empty but
    // its effect is not over.
    child.SetStartLifetime({0.8f, 0.8f});
    int parentFinished = 0, childFinished = 0;
    parent.Finished().Subscribe(parent, [&](ParticleSystem&) { ++parentFinished; });
    child.Finished().Subscribe(child, [&](ParticleSystem&) { ++childFinished; });
    Run(0.5f);

    parent.Stop();
    EXPECT_FALSE(child.IsEmitting());
    // 0.4 seconds after the stop the parent's 0.3-second particles are gone, while the child's
    // youngest still have about half their life left.
    Run(0.4f);
    EXPECT_EQ(parent.ParticleCount(), 0u);
    EXPECT_GT(child.ParticleCount(), 0u);
    EXPECT_EQ(parentFinished, 0) << "the parent waits for what is below it";
    // One second after the stop the child is empty as well, so both signals have come, once each.
    Run(0.6f);
    EXPECT_EQ(childFinished, 1);
    EXPECT_EQ(parentFinished, 1);

    parent.Play();
    EXPECT_TRUE(child.IsEmitting());
    Run(0.2f);
    parent.Clear();
    EXPECT_EQ(child.ParticleCount(), 0u);

    // Passing false limits the stop to this system; the child keeps emitting.
    parent.Stop(false);
    EXPECT_FALSE(parent.IsEmitting());
    EXPECT_TRUE(child.IsEmitting());
}

TEST_F(ParticleSystemTest, DisablingEmptiesItSilentlyAndEnablingPlaysAgain) {
    ParticleSystem& ps = Add();
    ps.SetEmissionRate(20.f);
    int finished = 0;
    ps.Finished().Subscribe(ps, [&](ParticleSystem&) { ++finished; });
    Run(0.3f);
    // The particles must be gone at once, without a tick in between. Being switched off does not
    // count as finishing, so no signal follows even when the scene runs on.
    ps.GetObject().SetActive(false);
    EXPECT_EQ(ps.ParticleCount(), 0u);
    Run(0.3f);
    EXPECT_EQ(finished, 0);
    ps.GetObject().SetActive(true);
    EXPECT_TRUE(ps.IsEmitting());
    Run(0.3f);
    EXPECT_GT(ps.ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, AFinishedHandlerMayDestroyTheEffect) {
    ParticleSystem& ps = Add();
    ps.SetLooping(false);
    ps.SetDuration(0.1f);
    ps.SetBursts({{0.f, 3}});
    ps.SetStartLifetime({0.2f, 0.2f});
    Object& o = ps.GetObject();
    // The handler destroys the object while its system is still raising the signal, so the system
    // has to survive losing its owner in that call. The subscription is tied to the same object.
    ps.Finished().Subscribe(o, [&](ParticleSystem&) { o.Destroy(); });
    Run(0.5f);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    ParticleSystem& ps = Add();
    ps.SetMaxParticles(12);
    ps.SetBursts({{0.f, 50}});
    ps.SetEmissionRate(100.f);
    Run(0.5f);
    // The burst of 50 is cut to 12, and the rate adds nothing afterwards because the 10-second
    // lifetime keeps all places taken.
    EXPECT_EQ(ps.ParticleCount(), 12u);
}

TEST_F(ParticleSystemTest, ShapesPlaceParticlesWhereTheySay) {
    struct Case {
        const char* name;
        EmitterShape kind;
        bool (*inside)(Vec3 position, Vec3 direction);
    };
    // Up is -z, so a direction within the angle has z below minus its cosine; 31 degrees gives the
    // 30-degree setting one degree of slack. Size and width are full extents, so a box 2 wide
    // reaches 1 to either side and an edge of width 3 reaches 1.5.
    const Case cases[] = {
        {"point sprays up within its angle", EmitterShape::Point,
         [](Vec3 p, Vec3 d) { return glm::length(p) < 1e-5f && d.z < -std::cos(31.f * DEG_TO_RAD); }},
        {"circle lies on the lawn and points outward", EmitterShape::Circle,
         [](Vec3 p, Vec3 d) { return std::abs(p.z) < 1e-5f && glm::length(p) <= 0.5f + 1e-5f && glm::dot(p, d) >= 0; }},
        {"box stays inside", EmitterShape::Box,
         [](Vec3 p, Vec3) { return std::abs(p.x) <= 1.f && std::abs(p.y) <= 0.5f && std::abs(p.z) <= 0.25f; }},
        {"cone leans no further than its angle", EmitterShape::Cone,
         [](Vec3 p, Vec3 d) { return std::abs(p.z) < 1e-5f && d.z < -std::cos(31.f * DEG_TO_RAD); }},
        {"edge lies along x within its width", EmitterShape::Edge,
         [](Vec3 p, Vec3) { return std::abs(p.x) <= 1.5f && p.y == 0.f && p.z == 0.f; }},
    };
    Random random(3);
    for (const Case& c : cases) {
        EmitterShapeSettings shape;
        shape.kind = c.kind;
        shape.radius = 0.5f;
        shape.angle = 30.f;
        shape.width = 3.f;
        shape.size = {2.f, 1.f, 0.5f};
        bool spread = false;
        Vec3 first{0.f};
        for (int i = 0; i < 200; ++i) {
            Vec3 p, d;
            shape.Sample(random, p, d);
            ASSERT_NEAR(glm::length(d), 1.f, 1e-4f) << c.name;
            ASSERT_TRUE(c.inside(p, d)) << c.name << " at " << p.x << "," << p.y << "," << p.z;
            if (i == 0) first = d;
            // Compares directions with the first sample, so a shape that sends everything the same
            // way fails even if all its positions are right.
            spread |= glm::distance(first, d) > 0.1f;
        }
        EXPECT_TRUE(spread) << c.name;
    }
}

TEST_F(ParticleSystemTest, AnOwnerGetsQuadsInItsOwnSpaceWithTheSpritesCorner) {
    // As a canvas would: its space is the world scaled by 100 (pixels) and moved.
    ParticleSystem& ps = Add();
    ps.SetStartSpeed({0.f, 0.f});
    ps.SetStartSize({0.5f, 0.5f});
    ps.SetBursts({{0.f, 3}});
    ps.Shape().kind = EmitterShape::Edge;
    ps.SetShapeWidth(4.f);
    auto texture = std::make_shared<Texture>(64, 32);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->rect = {32.f, 0.f, 32.f, 16.f};
    ps.SetSprite(sprite);
    ps.SetDrawnByOwner(true);
    scene.Tick(TICK);

    // The scale applies first and the move second: the world point (1, 0, 0) lands at (460, 640,
    // 0).
    const Mat4 toCanvas = glm::translate(Mat4(1.f), Vec3(360.f, 640.f, 0.f)) * glm::scale(Mat4(1.f), Vec3(100.f));
    std::vector<ParticleVertex> vertices;
    ps.AppendQuads(vertices, toCanvas);
    // Three particles with four corners each. The quads are expected in the order of the
    // particles, which the index below depends on.
    ASSERT_EQ(vertices.size(), 12u);
    for (size_t q = 0; q < 3; ++q) {
        const ParticleVertex* v = &vertices[q * 4];
        // Corners 0 and 2 are opposite each other, so their midpoint is the centre, however the
        // quad is turned.
        Vec3 centre = (v[0].position + v[2].position) * 0.5f;
        Vec3 expected = Vec3(toCanvas * Vec4(ps.WorldPosition(ps.Particles()[q]), 1.f));
        EXPECT_NEAR(glm::distance(centre, expected), 0.f, 1e-3f);
        EXPECT_NEAR(std::abs(centre.x - 360.f), std::abs(ps.Particles()[q].position.x) * 100.f, 1e-2f);
        // A width of 4 reaches 2 to either side, or 200 pixels.
        EXPECT_LE(std::abs(centre.x - 360.f), 200.f) << "on the edge's width";
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(v[i].position.z, centre.z) << "facing the viewer: flat in the space's plane";
        // A size of 0.5 becomes 50 pixels, and the diagonal of that square is about 70.7.
        // Measuring the diagonal holds under any rotation in the plane.
        EXPECT_NEAR(glm::distance(v[0].position, v[2].position), 50.f * std::sqrt(2.f), 1e-2f);
        // The sprite covers x from 32 to 64 of 64 and y from 0 to 16 of 32, so its texture
        // coordinates run from (0.5, 0) to (1, 0.5).
        EXPECT_EQ(v[0].uv, Vec2(0.5f, 0.f));
        EXPECT_EQ(v[2].uv, Vec2(1.f, 0.5f));
    }
}
