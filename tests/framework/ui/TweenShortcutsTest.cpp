/*
 * Checks helpers that change values over time, at three levels. The shortcut tests tick a scene
 * and look at what the running tweens have written to objects in it. The wave test has no scene
 * and asks for offsets at a given time. The value group is stepped directly with UpdateRunning, so
 * its elapsed times are exact and not made of ticks.
 */
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Scene.h"
#include "framework/ui/PeriodicMovement.h"
#include "framework/ui/TweenExtensions.h"
#include "framework/ui/TweeningValueGroup.h"

#include <gtest/gtest.h>

using namespace Tarn;

namespace {

// Rounds to the nearest whole tick, because a float quotient that lands just under a whole number
// would lose a tick if it were cut off.
void RunFor(Engine::Scene& scene, float seconds) {
    int ticks = static_cast<int>(std::lround(seconds / Engine::FrameTime::TICK_SECONDS));
    for (int i = 0; i < ticks; ++i)
        scene.Tick();
}

} // namespace

TEST(TweenShortcuts, ColourAndAlphaTweensBelongToTheGraphicsObjectAndOverwriteOtherWrites) {
    Engine::Scene scene;
    Engine::Object& o = scene.CreateObject("Label");
    auto& text = o.AddComponent<Engine::UIText>();
    text.SetAlpha(0.5f);
    // Already at its end alpha: still runs the full time.
    Engine::TweenHandle alpha = TweenExtensions::TweenAlpha(text, 0.5f, 0.4f);
    RunFor(scene, 0.2f);
    // This outside write falls in the middle of the tween. At 0.25 of its 0.4 seconds the tween
    // still runs and has put its own 0.5 back over the 0.9.
    text.SetAlpha(0.9f);
    RunFor(scene, 0.05f);
    EXPECT_TRUE(alpha.IsRunning());
    EXPECT_FLOAT_EQ(text.Alpha(), 0.5f);
    // Brings the total to 0.45 seconds, just past the tween's 0.4.
    RunFor(scene, 0.2f);
    EXPECT_FALSE(alpha.IsRunning());

    auto& image = scene.CreateObject("Face").AddComponent<Engine::UIImage>();
    Engine::TweenHandle colour =
        TweenExtensions::TweenColor(image, Engine::Colors::WHITE, Engine::Color{1.f, 0.f, 0.f, 1.f}, 1.f);
    // Green goes from 1 to 0 in one second, so half way it is about 0.5.
    RunFor(scene, 0.5f);
    EXPECT_NEAR(image.GetColor().g, 0.5f, 0.05f);
    // Cancelling the object's tweens ends the shortcut's tween too.
    TweenExtensions::Cancel(image.GetObject());
    EXPECT_FALSE(colour.IsRunning());
}

TEST(TweenShortcuts, ScaleWobbleStartsLargerAndSettlesOnTheScaleItHad) {
    Engine::Scene scene;
    Engine::Object& prize = scene.CreateObject("Prize");
    // The resting scale is 2 and not 1, so a wobble that settled on unit scale would fail the
    // checks below.
    prize.SetLocalScale(Engine::Vec3(2.f));
    TweenExtensions::ScaleWobbleSimple(prize, 1.f);
    scene.Tick();
    EXPECT_GT(prize.LocalScale().x, 2.2f);
    RunFor(scene, 0.6f);
    EXPECT_FLOAT_EQ(prize.LocalScale().x, 2.f);
    EXPECT_FLOAT_EQ(prize.LocalScale().y, 2.f);

    // A squash keeps the area and ends square.
    Engine::Vec2 squash = TweenExtensions::ScaleWobble({1.f, 1.f}, 0.1f);
    EXPECT_NEAR(squash.x * squash.y, 1.f, 1e-5f);
    EXPECT_NE(squash.x, squash.y);
    // Unlike the simple wobble, which went back to the 2 it found, this one ends on a scale of 1
    // on both axes.
    TweenExtensions::TweenWobble(prize, 0.5f);
    RunFor(scene, 0.6f);
    EXPECT_FLOAT_EQ(prize.LocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(prize.LocalScale().y, 1.f);

    // The offset is 0 at the start, stands at its full 16 by 0.2 and is back at 0 at 1.
    EXPECT_FLOAT_EQ(TweenExtensions::BounceOffset(16.f, 0.f), 0.f);
    EXPECT_NEAR(TweenExtensions::BounceOffset(16.f, 0.2f), 16.f, 1e-4f);
    EXPECT_NEAR(TweenExtensions::BounceOffset(16.f, 1.f), 0.f, 1e-4f);
}

TEST(PeriodicMovementTest, WavesSumPerKindAndPolarWavesCircle) {
    using Wave = PeriodicMovement::Wave;
    PeriodicMovement movement;
    Wave line;
    line.m_offset = {10.f, 0.f};
    line.m_period = 2.f;
    line.m_ease = AnimationUtils::TweenType::Linear;
    line.m_optionsFlags = 0;
    // The other waves are copies of the line, so all three share period and ease and have the same
    // progress at a given time. That lets one progress value predict all the sums below.
    Wave circle = line;
    circle.m_coordinates = Wave::CoordinateSystem::POLAR;
    // In polar form the first number is the radius and the second the angle in degrees, here one
    // full turn.
    circle.m_offset = {5.f, 360.f};
    Wave sway = line;
    sway.m_applyTo = Wave::ApplyToType::ROTATION;
    sway.m_offset = {0.f, 30.f};
    movement.m_waves = {line, circle, sway};

    PeriodicMovement::Offsets at = movement.GetOffset(0.5f);
    // The expected values are built from the wave's own progress, so the test fixes how waves are
    // combined and not the shape of the progress. With a progress of 0.25, x would be 2.5 from the
    // line plus 0 from the circle, and y would be 5.
    float progress = line.GetProgress(0.5f, 0.f);
    Engine::Vec2 round =
        Engine::Vec2(std::cos(progress * 2.f * Engine::PI), std::sin(progress * 2.f * Engine::PI)) * 5.f;
    EXPECT_NEAR(at.position.x, progress * 10.f + round.x, 1e-4f);
    EXPECT_NEAR(at.position.y, round.y, 1e-4f);
    EXPECT_NEAR(at.rotation.y, progress * 30.f, 1e-4f);
    EXPECT_TRUE(movement.HasCircularMovement());
    EXPECT_TRUE(movement.GetMovement(1)->IsCircularMoving());
    // Three waves have the indices 0 to 2, so 3 is the first one out of range and gives null.
    EXPECT_EQ(movement.GetMovement(3), nullptr);

    Wave still = line;
    // With no period there is no progress to speak of, and the offset must be exactly zero at any
    // time.
    still.m_period = 0.f;
    EXPECT_EQ(still.GetOffset(1.3f, 0.f), Engine::Vec2(0.f));
}

TEST(TweeningValueGroupTest, TweensRunTogetherLandExactlyAndLeaveTheGroup) {
    TweeningValueGroup group;
    std::vector<float> seen;
    TweeningValueGroup::TweeningFloat a(group, 0.f, [&](const float& v) { seen.push_back(v); });
    TweeningValueGroup::TweeningVector2 b(group, Engine::Vec2(0.f));
    // The default ease is linear: after 0.25 seconds a has gone a quarter of the way to 10, which
    // is 2.5, and b half of the way to 4, which is 2.
    a.Tween(10.f, 1.f);
    b.Tween({4.f, 4.f}, 0.5f);
    EXPECT_EQ(group.RunningCount(), 2u);
    group.UpdateRunning(0.25f);
    EXPECT_FLOAT_EQ(a.Current(), 2.5f);
    EXPECT_FLOAT_EQ(b.Current().x, 2.f);
    // At 0.55 seconds b is past its 0.5 and must stop on exactly 4 without overshooting, while a
    // goes on.
    group.UpdateRunning(0.3f);
    EXPECT_EQ(b.Current(), Engine::Vec2(4.f));
    EXPECT_EQ(group.RunningCount(), 1u);
    group.UpdateRunning(1.f);
    EXPECT_FLOAT_EQ(a.Current(), 10.f);
    EXPECT_EQ(group.RunningCount(), 0u);
    EXPECT_EQ(seen.back(), 10.f);

    // Already there, or no time: lands at once, without joining.
    seen.clear();
    a.Tween(10.f, 1.f);
    b.Tween({1.f, 1.f}, 0.f);
    EXPECT_EQ(seen, std::vector<float>{10.f});
    EXPECT_EQ(b.Current(), Engine::Vec2(1.f));
    EXPECT_EQ(group.RunningCount(), 0u);

    // A full group lands newcomers on their target instead of dropping them.
    std::vector<std::unique_ptr<TweeningValueGroup::TweeningFloat>> many;
    // The loop runs to CAPACITY inclusive and so makes one tween more than the group can hold; the
    // last one finds no place.
    for (size_t i = 0; i <= TweeningValueGroup::CAPACITY; ++i) {
        // Held by pointer, so that growth of the vector moves no tween that has already joined the
        // group.
        many.push_back(std::make_unique<TweeningValueGroup::TweeningFloat>(group));
        many.back()->Tween(1.f, 1.f);
    }
    EXPECT_EQ(group.RunningCount(), TweeningValueGroup::CAPACITY);
    EXPECT_FLOAT_EQ(many.back()->Current(), 1.f);
    // A tween destroyed while running leaves the group.
    many.front().reset();
    EXPECT_EQ(group.RunningCount(), TweeningValueGroup::CAPACITY - 1);
}
