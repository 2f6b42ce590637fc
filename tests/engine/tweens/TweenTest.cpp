/*
 * Runs tweens in a real scene by ticking it by hand, so time moves only when a test asks for it.
 * The tests check end values, the order of completions, and what happens to a tween when its
 * object dies, it is cancelled or a routine waits for it. Runs usually last a little longer than
 * the tween, so rounding to whole ticks cannot leave it unfinished.
 */
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
// An empty component, needed because a routine is started from a component.
class Host : public Component {};

// Rounds to the nearest whole tick. Plain truncation could lose a tick when the division comes out
// just under a whole number.
void RunFor(Scene& scene, float seconds) {
    int ticks = static_cast<int>(std::lround(seconds / FrameTime::TICK_SECONDS));
    for (int i = 0; i < ticks; ++i)
        scene.Tick();
}
} // namespace

TEST(Tweens, ReachTargetWithEaseAndCompleteInCreationOrder) {
    Scene scene;
    Object& o = scene.CreateObject("o");
    std::vector<std::string> order;
    scene.Tweens().MoveLocal(o, {6, 0, 0}, 0.5f).Ease(Ease::OutCubic).OnComplete([&] { order.emplace_back("move"); });
    // Made later with the same end time: completes after the move.
    scene.Tweens().DelayedCall(o, 0.5f, [&] { order.emplace_back("call"); });
    RunFor(scene, 0.25f);
    // At half time the curve has reached 1 - 0.5^3 = 0.875, so x is about 5.25 of 6; a linear
    // tween would only be at 3.
    EXPECT_GT(o.LocalPosition().x, 3.f); // out-cubic is past halfway at half time
    RunFor(scene, 0.3f);
    EXPECT_FLOAT_EQ(o.LocalPosition().x, 6.f);
    EXPECT_EQ(order, (std::vector<std::string>{"move", "call"}));
    // Finished tweens are removed, including the delayed call.
    EXPECT_EQ(scene.Tweens().Count(), 0u);
}

TEST(Tweens, OwnerDeathAndCancelDropCompletions) {
    Scene scene;
    Object& a = scene.CreateObject("a");
    Object& b = scene.CreateObject("b");
    int completed = 0;
    scene.Tweens().Scale(a, 2.f, 0.2f).OnComplete([&] { ++completed; });
    scene.Tweens().Scale(b, 2.f, 0.2f).OnComplete([&] { ++completed; });
    // One tween loses its object and the other is cancelled. Neither may call its completion,
    // though the run lasts longer than both.
    a.Destroy();
    scene.Tweens().Cancel(b);
    RunFor(scene, 0.5f);
    EXPECT_EQ(completed, 0);
    scene.Tweens().Scale(b, 3.f, 0.2f).OnComplete([&] { ++completed; });
    // Passing true finishes the tween instead of dropping it: the scale jumps to its target and
    // the completion runs at once, without a tick.
    scene.Tweens().Cancel(b, true);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(b.LocalScale().x, 3.f);
}

TEST(Tweens, CompletionMayDestroyTheTweenedObject) {
    Scene scene;
    Object& o = scene.CreateObject("o");
    Ref<Object> ref(o);
    // The completion destroys the object while the scene is still updating tweens, and the move
    // below has 0.2 s left on the same object. That move has to go with it.
    scene.Tweens().RotateZ(o, 90.f, 0.1f).OnComplete([&] { o.Destroy(); });
    scene.Tweens().MoveLocal(o, {1, 1, 1}, 0.3f);
    RunFor(scene, 0.5f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(Tweens, DelayUnscaledPingPongAndRotationPastAFullTurn) {
    Scene scene;
    Object& o = scene.CreateObject("o");
    // Scaled time stands still, so only an unscaled tween can advance, and its delay must use
    // unscaled time as well.
    scene.Time().SetTimeScale(0.f);
    float v = 0.f;
    scene.Tweens().Value(o, 0.f, 1.f, 0.1f, [&](float x) { v = x; }).Unscaled().Delay(0.1f);
    RunFor(scene, 0.05f);
    EXPECT_EQ(v, 0.f); // still delayed
    // Now 0.25 s have passed, more than the 0.1 s delay and 0.1 s tween together.
    RunFor(scene, 0.2f);
    EXPECT_FLOAT_EQ(v, 1.f);

    scene.Time().SetTimeScale(1.f);
    float p = 0.f;
    int done = 0;
    // One ping-pong adds a way back of the same length, so the whole takes 0.2 s. At 0.1 s the
    // value is at its peak and the completion has not run; it runs once, after the return.
    scene.Tweens().Value(o, 0.f, 10.f, 0.1f, [&](float x) { p = x; }).PingPong(1).OnComplete([&] { ++done; });
    RunFor(scene, 0.1f);
    EXPECT_FLOAT_EQ(p, 10.f);
    EXPECT_EQ(done, 0);
    RunFor(scene, 0.15f);
    EXPECT_FLOAT_EQ(p, 0.f);
    EXPECT_EQ(done, 1);

    // 810 degrees is two full turns and 90 more, so the angle read back is 90.
    scene.Tweens().RotateBy(o, {0, 0, 1}, 720.f + 90.f, 0.2f);
    RunFor(scene, 0.3f);
    EXPECT_NEAR(o.LocalEuler().z, 90.f, 0.01f);
}

TEST(Tweens, RoutineAwaitsATween) {
    Scene scene;
    Host& h = scene.CreateObject("h").AddComponent<Host>();
    std::vector<std::string> log;
    // The pointers are parameters, not captures, because a coroutine copies its parameters into
    // its own frame, while captures stay in the lambda object.
    auto co = [](Host* host, std::vector<std::string>* log) -> Routine {
        co_await host->Tweens().Scale(*host, 0.f, 0.1f).Ease(Ease::InBack);
        log->push_back("shrunk");
    };
    h.StartRoutine(co(&h, &log));
    RunFor(scene, 0.05f);
    // Halfway through the tween the routine must still be waiting; it goes on only once the tween
    // has ended.
    EXPECT_TRUE(log.empty());
    RunFor(scene, 0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"shrunk"});
}
