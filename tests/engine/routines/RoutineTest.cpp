/*
 * Checks coroutines that run on a component and are resumed by the scene's ticks. Small routines
 * write to lists owned by the tests, so the order of starts, waits and endings can be read back.
 * StartRoutine runs a routine at once up to its first wait; the handle it returns turns false when
 * the routine ends. Further tests cover nesting, waits on time and on other routines, and how a
 * routine's frame is destroyed along with its owner.
 */
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

class Host : public Component {};

// Waits after each number, the last one included. With 3 frames it writes 0 at the start, 1 and 2
// on the next two ticks, and ends on the third.
Routine CoCount(std::vector<int>* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        out->push_back(i);
        co_await NextFrame();
    }
}

Routine CoNothing(std::vector<int>* out) {
    out->push_back(42);
    // Makes the function a coroutine although it never waits, so it finishes inside StartRoutine.
    co_return;
}

Routine CoChild(std::vector<std::string>* log) {
    log->push_back("child begins");
    // At 1/60 s a tick, two ticks make about 0.033 s and four about 0.067 s. The test looks at
    // those two points and not at the third tick, where the sum sits right at 0.05 and rounding
    // would decide.
    co_await WaitSeconds(0.05);
    log->push_back("child ends");
}

Routine CoParent(std::vector<std::string>* log) {
    log->push_back("parent begins");
    co_await CoChild(log);
    log->push_back("parent resumes");
}

// Lives inside a coroutine's frame, so its line in the log marks the moment when that frame is
// destroyed.
struct Tracer {
    std::vector<std::string>* log;
    ~Tracer() { log->push_back("locals destroyed"); }
};

Routine CoForever(std::vector<std::string>* log) {
    Tracer t{log};
    for (;;)
        co_await NextFrame();
}

} // namespace

TEST(Routines, StartRunsToFirstWaitAndFinishedGivesEmptyHandle) {
    Scene scene;
    Host& h = scene.CreateObject("h").AddComponent<Host>();
    std::vector<int> out;
    RoutineHandle done = h.StartRoutine(CoNothing(&out));
    EXPECT_EQ(out, std::vector<int>{42});
    EXPECT_FALSE(done);

    out.clear();
    RoutineHandle running = h.StartRoutine(CoCount(&out, 3));
    EXPECT_EQ(out, std::vector<int>{0});
    EXPECT_TRUE(running);
    scene.Tick();
    scene.Tick();
    EXPECT_EQ(out, (std::vector<int>{0, 1, 2}));
    scene.Tick();
    EXPECT_FALSE(running);
}

TEST(Routines, NestedRoutineResumesParentWhenItEnds) {
    Scene scene;
    Host& h = scene.CreateObject("h").AddComponent<Host>();
    std::vector<std::string> log;
    RoutineHandle r = h.StartRoutine(CoParent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins"}));
    for (int i = 0; i < 2; ++i)
        scene.Tick();
    EXPECT_EQ(log.size(), 2u);
    for (int i = 0; i < 2; ++i)
        scene.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins", "child ends", "parent resumes"}));
    EXPECT_FALSE(r);
}

TEST(Routines, ScaledAndRealWaits) {
    Scene scene;
    Host& h = scene.CreateObject("h").AddComponent<Host>();
    scene.Time().SetTimeScale(0.f);
    bool scaled = false, real = false;
    // Takes the flag as a parameter, not a capture. Parameters are copied into the coroutine's
    // frame, while captures stay in the lambda object and are gone if that dies before the routine
    // resumes.
    auto waitScaled = [](bool* flag) -> Routine {
        co_await WaitSeconds(0.1);
        *flag = true;
    };
    auto waitReal = [](bool* flag) -> Routine {
        co_await WaitRealSeconds(0.1);
        *flag = true;
    };
    h.StartRoutine(waitScaled(&scaled));
    h.StartRoutine(waitReal(&real));
    // Ten ticks are about 0.167 s, more than the 0.1 s asked for. With a time scale of 0 the
    // scaled clock stands still, so that wait cannot end.
    for (int i = 0; i < 10; ++i)
        scene.Tick();
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
}

TEST(Routines, KilledOrOrphanedRoutineDestroysItsFrame) {
    Scene scene;
    Object& o = scene.CreateObject("h");
    Host& h = o.AddComponent<Host>();
    std::vector<std::string> log;
    RoutineHandle a = h.StartRoutine(CoForever(&log));
    a.Kill();
    EXPECT_EQ(log, std::vector<std::string>{"locals destroyed"});
    h.StartRoutine(CoForever(&log));
    EXPECT_EQ(scene.Routines().Count(), 1u);
    o.Destroy();
    // The frame goes as soon as the owner is destroyed, before the next tick. The count of
    // routines is read after that tick.
    EXPECT_EQ(log.size(), 2u);
    scene.Tick();
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST(Routines, RoutineDestroysItsOwnObject) {
    Scene scene;
    Object& o = scene.CreateObject("h");
    Host& h = o.AddComponent<Host>();
    std::vector<std::string> log;
    auto co = [](Object* self, std::vector<std::string>* log) -> Routine {
        Tracer t{log};
        co_await NextFrame();
        // A running coroutine's frame cannot be freed under it. The routine therefore carries on
        // to its next wait, and its frame is destroyed there without being resumed.
        self->Destroy();
        log->push_back("after destroy");
        co_await NextFrame();
        log->push_back("never");
    };
    h.StartRoutine(co(&o, &log));
    scene.Tick();
    scene.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"after destroy", "locals destroyed"}));
}

TEST(Routines, WaitForAnotherRoutineAndConditions) {
    Scene scene;
    Host& h = scene.CreateObject("h").AddComponent<Host>();
    std::vector<int> out;
    RoutineHandle counter = h.StartRoutine(CoCount(&out, 3));
    bool after = false;
    auto waiter = [](RoutineHandle other, bool* flag) -> Routine {
        co_await other;
        *flag = true;
    };
    h.StartRoutine(waiter(counter, &after));
    int ticks = 0;
    // The cap turns a wait that never ends into a failed check instead of a hang.
    while (!after && ticks < 10) {
        scene.Tick();
        ++ticks;
    }
    EXPECT_TRUE(after);
    EXPECT_EQ(out.size(), 3u);

    // A condition that already holds does not wait.
    bool now = false;
    auto until = [](bool* flag) -> Routine {
        co_await WaitUntil([] { return true; });
        *flag = true;
    };
    EXPECT_FALSE(h.StartRoutine(until(&now)));
    EXPECT_TRUE(now);
}
