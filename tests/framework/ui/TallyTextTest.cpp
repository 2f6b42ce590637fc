/*
 * Drives a counting label and a clock-style time formatter through their public calls. The label
 * test ticks a bare scene by hand while a coroutine waits for the count, so progress depends on
 * the number of ticks alone. The formatter test needs no scene.
 */
#include "framework/ui/TimerString.h"
#include "framework/ui/UITallyText.h"

#include "engine/canvas/UIText.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Tarn;

namespace {

// The flag is written through a reference after the wait resumes, so the caller's bool must
// outlive the routine.
Engine::Routine Await(UITallyText& tally, bool& done) {
    co_await tally.WaitForTally();
    done = true;
}

} // namespace

TEST(FrameworkTallyText, WritesInItsOwnFormatAndWaitForTallyStartsTheCountAndWaitsItOut) {
    Engine::Scene scene;
    Engine::Object& label = scene.CreateObject("Amount");
    label.AddComponent<Engine::UIText>();
    Engine::Object& counter = scene.CreateObject("Counter");
    // The counter sits on a different object from the text, so the two are linked by
    // SetTextObject.
    auto& tally = counter.AddComponent<UITallyText>();
    tally.SetTextObject(&label);
    tally.Init("D");
    EXPECT_EQ(tally.CoinVisual(), label.GetComponent<Engine::UIText>());
    tally.SetTargetValueImmediate(1200);
    EXPECT_EQ(label.GetComponent<Engine::UIText>()->Text(), "1200");

    // Without auto tally a new target only shows its start; the wait starts the count itself.
    tally.SetAutoTally(false);
    tally.SetTargetValue(1205);
    EXPECT_EQ(tally.GetState(), UITallyText::State::NONE);
    EXPECT_TRUE(tally.NeedsToTally());
    bool done = false;
    // StartRoutine runs the routine up to its first suspension, which is why the tally is already
    // counting before a single tick.
    Engine::RoutineHandle wait = tally.StartRoutine(Await(tally, done));
    EXPECT_TRUE(tally.IsTallying());
    int frames = 0;
    // The cap of 600 ticks turns a count that never ends into a failed check instead of a hung
    // run.
    while (!done && frames++ < 600)
        scene.Tick();
    EXPECT_TRUE(done);
    EXPECT_EQ(tally.GetState(), UITallyText::State::NONE);
    EXPECT_EQ(tally.CoinVisual()->Text(), "1205");

    // Nothing to count: the wait ends at once.
    done = false;
    wait = tally.StartRoutine(Await(tally, done));
    EXPECT_TRUE(done);
}

TEST(TimerStringTest, ReadsLikeAClockAtEachAccuracy) {
    using Accuracy = TimerString::Accuracy;
    struct Case {
        float seconds;
        Accuracy accuracy;
        const char* text;
    };
    // 3729 seconds are 1 hour, 2 minutes and 9 seconds: "1:02:09" by seconds, "1:02" by minutes.
    // 247.9 drops its fraction and reads "4:07", not "4:08".
    const Case cases[] = {
        {0.f, Accuracy::SECONDS, "0:00"},       {247.9f, Accuracy::SECONDS, "4:07"},
        {3729.f, Accuracy::SECONDS, "1:02:09"}, {247.f, Accuracy::MINUTES, "4"},
        {3729.f, Accuracy::MINUTES, "1:02"},    {247.25f, Accuracy::HUNDREDTHS, "4:07.25"},
    };
    for (const Case& c : cases) {
        TimerString timer;
        timer.SetAccuracy(c.accuracy);
        timer.SetTime(c.seconds);
        EXPECT_EQ(timer.ToString(), c.text) << c.seconds;
    }
    // Within the same whole second, only hundredths rebuild.
    TimerString timer;
    timer.SetTime(5.1f);
    timer.SetTime(5.9f);
    EXPECT_EQ(timer.ToString(), "0:05");
}
