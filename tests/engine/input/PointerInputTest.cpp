#include "engine/input/PointerInput.h"
#include "engine/input/Gestures.h"
#include "engine/input/PointerScript.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

struct FrameState {
    bool down, held, up;
    friend bool operator==(const FrameState&, const FrameState&) = default;
};

FrameState Read(const PointerInput& in) {
    return {in.WentDown(), in.IsHeld(), in.WentUp()};
}

struct Listener : Component {};

} // namespace

TEST(PointerInput, PressHoldAndReleaseAcrossFrames) {
    PointerInput in;
    in.SetScreenSize({1080, 1920});
    in.PointerDown({100, 1800}); // near the bottom: y up is 120
    in.Advance();
    EXPECT_EQ(Read(in), (FrameState{true, true, false}));
    EXPECT_EQ(in.Position(), Vec2(100, 120));
    EXPECT_EQ(in.PositionFromTop(), Vec2(100, 1800));
    EXPECT_EQ(in.Delta(), Vec2(0, 0));

    in.PointerMove({110, 1790});
    in.Advance();
    EXPECT_EQ(Read(in), (FrameState{false, true, false}));
    EXPECT_EQ(in.Delta(), Vec2(10, 10)); // up the screen is +y
    in.Advance();
    EXPECT_EQ(in.Delta(), Vec2(0, 0));
    EXPECT_NEAR(in.HeldSeconds(), 3 * FrameTime::TICK_SECONDS, 1e-6f);

    in.PointerUp({110, 1790});
    in.Advance();
    EXPECT_EQ(Read(in), (FrameState{false, false, true}));
    in.Advance();
    EXPECT_EQ(Read(in), (FrameState{false, false, false}));
}

TEST(PointerInput, QuickClickWithinOneFrameIsSpreadOverTwo) {
    PointerInput in;
    Scene scene;
    Listener& owner = scene.CreateObject("listener").AddComponent<Listener>();
    std::vector<Vec2> releases;
    in.FingerReleased().Subscribe(owner, [&](Vec2 at) { releases.push_back(at); });

    in.PointerDown({5, 1910});
    in.PointerUp({6, 1910});
    in.PointerDown({50, 50}); // and a second click already queued behind it
    in.PointerUp({50, 50});
    std::vector<FrameState> frames;
    for (int i = 0; i < 5; ++i) {
        in.Advance();
        frames.push_back(Read(in));
    }
    EXPECT_EQ(frames, (std::vector<FrameState>{{true, true, false},
                                               {false, false, true},
                                               {true, true, false},
                                               {false, false, true},
                                               {false, false, false}}));
    EXPECT_EQ(releases, (std::vector<Vec2>{{6, 10}, {50, 1870}}));
}

TEST(PointerInput, FirstFingerIsThePointerAndBackKeyIsPerFrame) {
    PointerInput in;
    in.FingerDown(7, {10, 10});
    in.FingerDown(8, {500, 500}); // a second finger is ignored
    in.FingerMove(8, {600, 600});
    in.BackDown();
    in.Advance();
    EXPECT_TRUE(in.WentDown());
    EXPECT_EQ(in.PositionFromTop(), Vec2(10, 10));
    EXPECT_TRUE(in.WentBackDown());
    EXPECT_TRUE(in.IsBackHeld());
    in.FingerUp(8, {600, 600});
    in.Advance();
    EXPECT_TRUE(in.IsHeld());
    EXPECT_FALSE(in.WentBackDown());
    EXPECT_TRUE(in.IsBackHeld());
    in.FingerUp(7, {12, 10});
    in.BackUp();
    in.Advance();
    EXPECT_TRUE(in.WentUp());
    EXPECT_FALSE(in.IsBackHeld());
}

TEST(PointerInput, MovementIsMeasuredFromTheLastSnapshot) {
    PointerInput in;
    in.PointerDown({100, 100});
    in.Advance();
    EXPECT_FALSE(in.HasSnapshot());
    in.PointerMove({130, 100});
    in.Advance();
    EXPECT_EQ(in.MovementSinceSnapshot(), Vec2(30, 0)); // no snapshot: from the press
    in.RecordSnapshot();
    in.PointerMove({130, 60});
    in.Advance();
    EXPECT_EQ(in.MovementSinceSnapshot(), Vec2(0, 40));
    in.ClearSnapshots();
    EXPECT_EQ(in.MovementSinceSnapshot(), Vec2(30, 40));
}

TEST(PointerInput, OverInterfaceAsksTheHook) {
    PointerInput in;
    EXPECT_FALSE(in.IsOverInterface());
    in.SetOverInterfaceTest([](const PointerInput& p) { return p.PositionFromTop().y < 200.f; });
    in.PointerMove({10, 100});
    in.Advance();
    EXPECT_TRUE(in.IsOverInterface());
    in.PointerMove({10, 300});
    in.Advance();
    EXPECT_FALSE(in.IsOverInterface());
}

TEST(PointerScript, SynthesisedSwipesReadAsTheirDirection) {
    for (SwipeDirection direction :
         {SwipeDirection::Up, SwipeDirection::Down, SwipeDirection::Left, SwipeDirection::Right}) {
        SCOPED_TRACE(static_cast<int>(direction));
        PointerInput in;
        in.SetScreenSize({1080, 1920});
        in.SetDpi(420.f);
        PointerScript script;
        script.Swipe(direction, in.ScreenSize());
        // Read as steering does: snapshot on the press, then the first movement past the threshold.
        std::optional<Vec2> swipe;
        int frames = 0;
        while (!script.IsIdle()) {
            script.Feed(in);
            in.Advance();
            ++frames;
            if (in.WentDown())
                in.RecordSnapshot();
            else if (in.IsHeld() && !swipe)
                swipe = Gestures::Swipe(in.MovementSinceSnapshot(), in.Dpi());
        }
        EXPECT_TRUE(in.WentUp());
        EXPECT_EQ(frames, PointerScript::SWIPE_FRAMES + 2);
        ASSERT_TRUE(swipe.has_value());
        EXPECT_EQ(Gestures::Dominant(*swipe), direction);
        EXPECT_NEAR(glm::distance(*swipe, Gestures::Vector(direction)), 0.f, 1e-5f);
    }
}

TEST(PointerScript, TapIsATapAndBackKeyGoesThroughInput) {
    PointerInput in;
    PointerScript script;
    script.Tap({540, 960});
    script.Back();
    std::vector<std::string> seen;
    while (!script.IsIdle()) {
        script.Feed(in);
        in.Advance();
        if (in.WentUp())
            seen.emplace_back(Gestures::IsTap(in.HeldSeconds(), in.Position() - in.PressPosition(),
                                              Gestures::TapRangePixels(in.ScreenSize()))
                                  ? "tap"
                                  : "press");
        if (in.WentBackDown()) seen.emplace_back("back");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"tap", "back"}));
}

TEST(Gestures, ThresholdsAreStrict) {
    // 0.05 inch at 160 dpi is 8 pixels; a 1080 x 1920 screen gives a 54-pixel tap range.
    EXPECT_FALSE(Gestures::Swipe({8, 0}, 160.f).has_value());
    EXPECT_TRUE(Gestures::Swipe({8.01f, 0}, 160.f).has_value());
    EXPECT_EQ(Gestures::Dominant({5, 5}), SwipeDirection::Right);
    EXPECT_EQ(Gestures::Dominant({-5, 5}), SwipeDirection::Left);
    EXPECT_EQ(Gestures::Dominant({4, -5}), SwipeDirection::Down);
    float range = Gestures::TapRangePixels({1080, 1920});
    EXPECT_FLOAT_EQ(range, 54.f);
    EXPECT_TRUE(Gestures::IsTap(0.49f, {53.9f, 0}, range));
    EXPECT_FALSE(Gestures::IsTap(0.49f, {54, 0}, range));
    EXPECT_FALSE(Gestures::IsTap(0.5f, {0, 0}, range));
}
