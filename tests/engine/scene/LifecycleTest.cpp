/*
 * Checks the order of component callbacks, what destroying or disabling objects does to them, and
 * how transforms behave under a parent. A probe component writes its callbacks into a journal
 * owned by the test, which is cleared between steps so that each comparison sees one stage. Its
 * update hook lets a test change the scene from inside a frame. The transform tests need no probe
 * and compare positions, angles and search results directly.
 */
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

/// Records every callback it gets into a shared journal.
class Probe : public Component {
public:
    explicit Probe(std::vector<std::string>& journal, std::string name = "p") : m_journal(journal), m_name(name) {}
    // Extra work to run inside the update, after the callback has been noted; empty by default,
    // hence the check before the call.
    std::function<void()> onUpdate;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    void OnLateUpdate() override { Note("late"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool f) override { Note(f ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }

private:
    void Note(const char* what) { m_journal.push_back(m_name + ":" + what); }
    // Held by reference and still written to while the scene is torn down, so the list must be
    // declared before the scene.
    std::vector<std::string>& m_journal;
    std::string m_name;
};

} // namespace

TEST(Lifecycle, CallbacksArriveInOrder) {
    std::vector<std::string> j; // outlives the scene, whose teardown still reports
    Scene scene;
    Object& o = scene.CreateObject("o");
    o.AddComponent<Probe>(j);
    EXPECT_EQ(j, (std::vector<std::string>{"p:create", "p:enable"}));
    j.clear();
    // 0.02 s physics steps: the first 1/60 s frame has none, the second has one.
    scene.Tick();
    EXPECT_EQ(j, (std::vector<std::string>{"p:start", "p:update", "p:late"}));
    j.clear();
    // Two frames of 1/60 s add up to about 0.033 s, enough for one step of 0.02 s. The fixed step
    // comes before the update, and start is not repeated.
    scene.Tick();
    EXPECT_EQ(j, (std::vector<std::string>{"p:fixed", "p:update", "p:late"}));
    j.clear();
    scene.SetFocus(false);
    o.SetActive(false);
    // Adds nothing to the journal, as the object is inactive during this tick.
    scene.Tick();
    o.SetActive(true);
    scene.Quit();
    // Disable and destroy are reported within this call; no tick is needed.
    o.Destroy();
    EXPECT_EQ(j, (std::vector<std::string>{"p:blur", "p:disable", "p:enable", "p:quit", "p:disable", "p:destroy"}));
}

TEST(Lifecycle, InactiveParentSilencesSubtree) {
    std::vector<std::string> j; // outlives the scene, whose teardown still reports
    Scene scene;
    Object& parent = scene.CreateObject("parent");
    Object& child = scene.CreateObject("child", &parent);
    // Enabled when added, then silenced before its first tick, so it has not started by the time
    // the journal is cleared.
    child.AddComponent<Probe>(j, "c");
    parent.SetActive(false);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    EXPECT_TRUE(child.IsActiveSelf());
    j.clear();
    scene.Tick();
    EXPECT_TRUE(j.empty());
    // The flag says whether inactive objects are searched as well. The child is active itself but
    // counts as inactive through its parent.
    EXPECT_NE(parent.GetComponentInChildren<Probe>(true), nullptr);
    EXPECT_EQ(parent.GetComponentInChildren<Probe>(false), nullptr);
}

TEST(Lifecycle, ObjectDestroyedInsideItsOwnUpdate) {
    std::vector<std::string> j; // outlives the scene, whose teardown still reports
    Scene scene;
    Object& o = scene.CreateObject("o");
    Object& child = scene.CreateObject("child", &o);
    Probe& p = o.AddComponent<Probe>(j);
    child.AddComponent<Probe>(j, "c");
    Ref<Object> ref(o);
    Ref<Object> childRef(child);
    Ref<Probe> probeRef(p);
    // Destroying an object from its own update takes effect at once for handles, but the memory
    // must last until the callback returns.
    p.onUpdate = [&] {
        o.Destroy();
        // Dead for every handle at once, yet this code still runs on live memory.
        EXPECT_FALSE(ref);
        EXPECT_FALSE(childRef);
        EXPECT_FALSE(probeRef);
        EXPECT_EQ(o.Name(), "o");
    };
    scene.Tick();
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_TRUE(scene.Roots().empty());
    // The parent tidies up before its children go.
    auto at = [&](const std::string& s) { return std::find(j.begin(), j.end(), s) - j.begin(); };
    // The parent is finished completely, its destroy callback included, before the child is even
    // disabled.
    EXPECT_LT(at("p:destroy"), at("c:disable"));
    EXPECT_LT(at("c:disable"), at("c:destroy"));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    std::vector<std::string> j; // outlives the scene, whose teardown still reports
    Scene scene;
    Object& o = scene.CreateObject("o");
    Probe& p = o.AddComponent<Probe>(j);
    bool added = false;
    p.onUpdate = [&] {
        // Exchange returns the old value and sets the flag in one step, so the component is added
        // on the first update alone; otherwise later frames would add more.
        if (!std::exchange(added, true)) o.AddComponent<Probe>(j, "late");
    };
    scene.Tick();
    EXPECT_EQ(std::count(j.begin(), j.end(), "late:update"), 0);
    // The late update of the same frame must skip the newcomer as well: it has not started yet.
    EXPECT_EQ(std::count(j.begin(), j.end(), "late:late"), 0);
    j.clear();
    scene.Tick();
    EXPECT_EQ(std::count(j.begin(), j.end(), "late:start"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "late:update"), 1);
}

TEST(Transform, ReparentKeepsWorldOrLocalPlacement) {
    Scene scene;
    Object& a = scene.CreateObject("a");
    a.SetLocalPosition({10, 0, 0});
    a.SetLocalEuler({0, 0, 90});
    a.SetLocalScale({2, 2, 2});
    Object& b = scene.CreateObject("b");
    b.SetLocalPosition({1, 1, 0});

    // Keeping the world placement means new local values: position (0.5, 4.5, 0) and scale 0.5.
    // Doubled, turned by 90 degrees and moved by 10 along x, that is (1, 1, 0) again.
    b.SetParent(&a, true);
    EXPECT_NEAR(glm::distance(b.Position(), Vec3(1, 1, 0)), 0.f, 1e-5f);
    EXPECT_NEAR(glm::distance(b.LossyScale(), Vec3(1, 1, 1)), 0.f, 1e-5f);

    // Detaching this way keeps the local values worked out for the parent, so position, rotation
    // and scale are all set anew before the second case.
    b.SetParent(nullptr, false);
    b.SetLocalPosition({1, 1, 0});
    // The quaternion constructor takes w first, so this is no rotation at all.
    b.SetLocalRotation(Quat(1, 0, 0, 0));
    b.SetLocalScale({1, 1, 1});
    b.SetParent(&a, false);
    // Local (1,1,0) turned 90 degrees about z and doubled: (-2, 2, 0) from a.
    EXPECT_NEAR(glm::distance(b.Position(), Vec3(8, 2, 0)), 0.f, 1e-4f);
}

TEST(Transform, EulerReadsBackInRange) {
    struct Case {
        Vec3 in, out;
    };
    const Case cases[] = {
        {{0, 0, -90}, {0, 0, 270}},
        {{30, 45, 60}, {30, 45, 60}},
        {{0, 370, 0}, {0, 10, 0}},
        {{-10, 0, 0}, {350, 0, 0}},
    };
    Scene scene;
    Object& o = scene.CreateObject("o");
    for (const Case& c : cases) {
        o.SetLocalEuler(c.in);
        Vec3 e = o.LocalEuler();
        for (int k = 0; k < 3; ++k) {
            float d = std::fmod(std::abs(e[k] - c.out[k]), 360.f);
            // Angles are compared around the circle: 359.9999 against 0 differs by 0.0001, not by
            // almost a full turn. The two checks below then hold the reading itself to 0 or more
            // and under 360.
            EXPECT_LT(std::min(d, 360.f - d), 1e-3f) << "axis " << k;
            EXPECT_GE(e[k], 0.f);
            EXPECT_LT(e[k], 360.f);
        }
    }
}

TEST(Transform, FindersSkipTheDead) {
    Scene scene;
    Object& root = scene.CreateObject("Game");
    Object& cam = scene.CreateObject("Camera", &root);
    scene.CreateObject("Lens", &cam);
    EXPECT_EQ(scene.Find("Game/Camera/Lens"), cam.FindChild("Lens"));
    // Finds by name at any depth, as the lens is a grandchild here, while the scene's search above
    // needs the full path.
    EXPECT_EQ(root.FindDescendant("Lens"), cam.FindChild("Lens"));
    cam.Destroy();
    // No tick has run since the camera was destroyed, so it may still be in memory; the searches
    // must pass over it and whatever lies below it.
    EXPECT_EQ(scene.Find("Game/Camera"), nullptr);
    EXPECT_EQ(root.FindDescendant("Lens"), nullptr);
}
