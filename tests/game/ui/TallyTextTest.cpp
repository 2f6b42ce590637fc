/*
 * Runs a number counter in a bare scene and checks the values it passes through, its timing and
 * when its completion callback fires. Each test sets a start value at once, gives a target, then
 * ticks the scene by hand at 60 frames to the second. The values are gathered as they change, so
 * the shape of the count can be compared exactly.
 */
#include "game/ui/common/UITallyText.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Game;

namespace {

struct TallyTextTest : ::testing::Test {
    TallyTextTest() : tally(scene.CreateObject("Coins").AddComponent<UITallyText>()) {}

    // Every value the counter shows, frame by frame, until it rests; and how long that took.
    std::vector<int32_t> CountUntilDone(float& seconds, bool& called) {
        // Only changes are recorded, so a tick that leaves the value as it was adds nothing.
        std::vector<int32_t> shown;
        int frames = 0;
        // The frames == 0 test forces a first tick even if the counter is already at rest; the cap
        // of 1800 frames, 30 s, ends a count that never settles.
        while (frames < 60 * 30 && (tally.GetState() != UITallyText::State::NONE || frames == 0)) {
            int32_t before = tally.GetCurrentValue();
            scene.Tick();
            ++frames;
            if (tally.GetCurrentValue() != before) shown.push_back(tally.GetCurrentValue());
            // Pass seconds as 0: it is written once, on the first frame that finds called set, and
            // stays 0 if no callback runs.
            if (called && seconds == 0.f) seconds = frames / 60.f;
        }
        return shown;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Tick();
    }

    // Declared before tally, because the constructor takes that reference from an object created
    // in this scene.
    Engine::Scene scene;
    UITallyText& tally;
};

} // namespace

TEST_F(TallyTextTest, CountsSlowlyOutFastThroughAndSlowlyIntoTheTarget) {
    tally.SetTargetValueImmediate(100);
    bool called = false;
    tally.SetTargetValue(1100, {}, [&] { called = true; });
    EXPECT_TRUE(tally.IsTallying());
    float seconds = 0.f;
    std::vector<int32_t> shown = CountUntilDone(seconds, called);
    ASSERT_EQ(shown.size(), 29u); // thirty ticks; the first shows the 100 already there
    // Indexes 0 to 20 are the quick steps; the next value is 1093, a jump of 47, and from there
    // the last eight go up by one.
    EXPECT_EQ(shown[20], 1046);
    EXPECT_EQ(std::vector<int32_t>(shown.end() - 8, shown.end()),
              (std::vector<int32_t>{1093, 1094, 1095, 1096, 1097, 1098, 1099, 1100}));
    EXPECT_TRUE(called);
    EXPECT_EQ(tally.ShownText(), "1,100");
    // 0.4 s before the first tick, 22 quick ones, eight slowing down, then 0.2 s of rest.
    EXPECT_GT(seconds, 2.f);
    EXPECT_LT(seconds, 3.5f);
}

TEST_F(TallyTextTest, SmallAndDownwardCountsAndTheirEdges) {
    struct Case {
        int32_t from, to;
        std::vector<int32_t> shown;
    };
    const Case cases[] = {
        {10, 15, {11, 12, 13, 14, 15}},
        {5, -3, {4, 3, 2, 1, 0}}, // below zero reads 0
        {7, 8, {8}},
    };
    for (const Case& c : cases) {
        tally.SetTargetValueImmediate(c.from);
        tally.SetTargetValue(c.to);
        float seconds = 0.f;
        bool called = false;
        std::vector<int32_t> shown = CountUntilDone(seconds, called);
        std::vector<int32_t> read;
        // Negative values read as 0 and repeats are folded, so a count from 5 to -3 ends in a
        // single 0.
        for (int32_t v : shown)
            if (read.empty() || std::max(v, 0) != read.back()) read.push_back(std::max(v, 0));
        EXPECT_EQ(read, c.shown) << c.from << " to " << c.to;
        // The target itself is not clamped: it is still -3 in the second case.
        EXPECT_EQ(tally.TargetValue(), c.to);
    }
}

TEST_F(TallyTextTest, ANewTargetRestartsAndDropsTheOldCallbackAndImmediateStopsEverything) {
    tally.SetTargetValueImmediate(0);
    int first = 0, second = 0;
    tally.SetTargetValue(50, {}, [&] { ++first; });
    // 40 frames are about 0.67 s, past the 0.4 s delay, so the count is under way when the target
    // changes.
    Frames(40);
    tally.SetTargetValue(50, {}, [&] { ++second; }); // the same target: nothing changes
    EXPECT_TRUE(tally.IsTallying());
    tally.SetTargetValue(80, {}, [&] { ++second; });
    int32_t restartedFrom = tally.GetCurrentValue();
    // The new count goes on from the value reached, not from 0.
    EXPECT_GT(restartedFrom, 0);
    Frames(60 * 5);
    EXPECT_EQ(first, 0);
    // Two callbacks add to second, so a total of 1 shows that the one passed with the repeated
    // target never ran.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(tally.GetCurrentValue(), 80);

    tally.SetTargetValue(200, {}, [&] { ++first; });
    Frames(40);
    // Lands in the middle of the count to 200; the five seconds that follow would expose a count
    // or callback still alive.
    tally.SetTargetValueImmediate(120);
    Frames(60 * 5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(tally.ShownText(), "120");
}
