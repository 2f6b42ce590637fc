/*
 * Creates critters from their templates and checks how CritterBase and its CritterSelector marker
 * behave over a number of ticks. A test usually reveals a critter, advances the scene with Tick
 * until the marker has grown or the fade is over, and then looks at the result. Press feeds a
 * made-up ray hit into the host's tap event, and the host's record of tapped ids shows whether a
 * marker answered. Where an object is expected to vanish, the test watches it through an
 * Engine::Ref.
 */
#include "CritterFixture.h"

#include "framework/LogCapture.h"

#include "engine/physics/Collider3D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Templates.h"

using namespace CritterTest;

namespace {

class CritterBaseTest : public CritterFixture {
protected:
    // Returns a reference, so a template that cannot be created ends the test with an exception.
    // The object is named before Init runs, with the id that the tests expect to find in the tap
    // record.
    CritterBase& MakeCritter(const char* path, const char* id) {
        Engine::Object* o = Engine::Templates::Shared().Instantiate(m_scene, path);
        if (!o) throw std::runtime_error(path);
        o->SetName(id);
        CritterBase* c = o->GetComponent<CritterBase>();
        c->Init(nullptr, false);
        return *c;
    }
    // Sends a list with a single hit, so the given object is the first thing hit. The collider is
    // filled in only if the object has one.
    void Press(Engine::Object& first) {
        std::vector<Engine::RayHit3D> hits(1);
        hits[0].object = first;
        if (auto* c = first.GetComponent<Engine::Collider3D>()) hits[0].collider = *c;
        m_host.taps.Invoke(1, hits);
    }
};

} // namespace

// A second reveal is logged; the first marker goes, so it can never answer a press again.
TEST_F(CritterBaseTest, ASecondRevealReplacesTheFirstMarker) {
    CritterBase& cat = MakeCritter("Cat/cat", "cat");
    cat.RevealCritter({1.f, 1.f, 0.f}, false, true);
    // Watches the first marker without keeping it alive, so it turns false once that marker is
    // destroyed.
    Engine::Ref<CritterSelector> first(*cat.Selector());
    LogCapture log;
    cat.RevealCritter({1.f, 1.f, 0.f}, false, true);
    EXPECT_TRUE(log.Has("Critter catbeing revealed more than once"));
    Tick();
    EXPECT_FALSE(first) << "the old marker is gone";
    ASSERT_NE(cat.Selector(), nullptr);
    // Seventy ticks bring the new marker to full size; before that it would ignore the press.
    Tick(70);
    Press(cat.Selector()->GetObject());
    EXPECT_EQ(m_host.tapped, std::vector<std::string>{"cat"}) << "one tap, from the one marker";
}

// A marker answers only at full size, only while mowing, and only when it is the first thing the press hit.
TEST_F(CritterBaseTest, TheMarkerTakesTapsOnlyOnceGrownAndFirstHit) {
    CritterBase& robin = MakeCritter("Bird/robin", "robin");
    robin.RevealCritter({2.f, 2.f, 0.f}, true, false);
    EXPECT_EQ(m_host.sounds.back(), "robin") << "a reveal cries out, in the bird's own call";
    CritterSelector& marker = *robin.Selector();
    // Thirty ticks leave the marker short of full size, and the forty that follow bring it to
    // exactly 1.
    Tick(30);
    Press(marker.GetObject());
    EXPECT_TRUE(m_host.tapped.empty()) << "half grown";
    Tick(40);
    ASSERT_FLOAT_EQ(marker.ShowSize(), 1.f);
    Engine::Object& other = m_scene.CreateObject("other");
    Press(other);
    EXPECT_TRUE(m_host.tapped.empty()) << "something else was hit first";
    m_host.mowing = false;
    Tick();
    EXPECT_FLOAT_EQ(marker.ShowSize(), 0.f) << "hidden at once outside mowing";
    m_host.mowing = true;
    Tick();
    Press(marker.GetObject());
    EXPECT_TRUE(m_host.tapped.empty()) << "one frame of showing is not full size";
    // Growth began again from zero after the marker was hidden, so the single tick above and these
    // 65 are needed before a press counts.
    Tick(65);
    Press(marker.GetObject());
    EXPECT_EQ(m_host.tapped.size(), 1u);
    EXPECT_EQ(marker.RareColor(), *Engine::Color::FromHex("#9B5DE5"));
}

TEST_F(CritterBaseTest, FollowStatesByDistance) {
    CritterBase& cat = MakeCritter("Cat/cat", "cat");
    Engine::Object& target = m_scene.CreateObject("target");
    // Below 1 is too close, above 5 is too far. With the target at the origin, x = 0.5 gives
    // direction +1, away from it, and x = 6 gives -1, back towards it.
    cat.SetFollowDistances(1.f, 5.f);
    cat.SetFollowTransform(&target);
    struct Case {
        float x;
        CritterBase::FollowState state;
        float dirX;
    };
    for (const Case& c :
         {Case{0.5f, CritterBase::FollowState::TOO_CLOSE, 1.f}, Case{6.f, CritterBase::FollowState::TOO_FAR, -1.f},
          Case{3.f, CritterBase::FollowState::WITHIN_RANGE, 0.f}}) {
        cat.GetObject().SetPosition({c.x, 0.f, 0.f});
        std::optional<Engine::Vec3> dir;
        EXPECT_EQ(cat.GetFollowState(dir), c.state) << c.x;
        // A direction is given only when the critter has to move; a dirX of 0 in the table stands
        // for no direction at all.
        EXPECT_EQ(dir.has_value(), c.dirX != 0.f);
        if (dir) {
            EXPECT_NEAR(dir->x, c.dirX, 1e-5f);
        }
    }
    cat.SetFollowTransform(nullptr);
    std::optional<Engine::Vec3> dir;
    EXPECT_EQ(cat.GetFollowState(dir), CritterBase::FollowState::NOT_FOLLOWING);
}

// The discovery tint ends on the rare shade on every mesh; the original colours come back with alpha 0.
TEST_F(CritterBaseTest, DiscoveryTintAndOriginalColours) {
    CritterBase& cat = MakeCritter("Cat/cat", "cat");
    cat.DoDiscoveryFade(0.5f, true);
    // Forty ticks have to outlast the half-second fade, since only its final colour is checked.
    Tick(40);
    auto meshes = cat.GetObject().GetComponentsInChildren<Engine::MeshRenderer>(true);
    ASSERT_FALSE(meshes.empty());
    // Compares alpha as well, because the original colour checked below differs from plain white
    // only in its alpha of 0.
    auto near = [](Engine::Color a, Engine::Color b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
               std::abs(a.a - b.a) < 1e-4f;
    };
    for (Engine::MeshRenderer* m : meshes)
        EXPECT_TRUE(near(m->SharedMaterial()->GetColor("_Color"), CritterBase::RARE_SHADE));
    cat.SetOriginalColors();
    for (Engine::MeshRenderer* m : meshes)
        EXPECT_TRUE(near(m->SharedMaterial()->GetColor("_Color"), Engine::Color(1.f, 1.f, 1.f, 0.f)));
}

// A critter let go off screen stays while the camera sees it and goes once it is out of sight; one that
// follows something (a pet) never goes.
TEST_F(CritterBaseTest, AutoDespawnWaitsUntilOffScreen) {
    // Puts the right edge of the screen at x = 10: the critter is in view at 5 and out of view at
    // 20.
    m_host.screenRight = 10.f;
    CritterBase& cat = MakeCritter("Cat/cat", "cat");
    cat.RevealCritter({5.f, 1.f, 0.f}, false, true);
    Engine::Ref<CritterBase> seen(cat);
    cat.SetAutoDespawn(true);
    Tick(3);
    ASSERT_TRUE(seen) << "on screen";
    Engine::Object& target = m_scene.CreateObject("target");
    // The target is set before the critter moves out of view, with no tick in between; otherwise
    // the next tick could already remove it.
    cat.SetFollowTransform(&target);
    cat.GetObject().SetPosition({20.f, 1.f, 0.f});
    Tick(3);
    ASSERT_TRUE(seen) << "a follower stays wherever it is";
    // Auto despawn is still on from above, so losing the target is enough. Once the critter is
    // gone the reference cat is dangling, and only seen may be used.
    cat.SetFollowTransform(nullptr);
    Tick(2);
    EXPECT_FALSE(seen) << "out of sight";
}
