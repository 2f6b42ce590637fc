/*
 * Advances camera shakes and nudges by hand in fixed time slices and checks the offset after them.
 * An effect takes its settings at the start call, is moved on by update calls and tells through a
 * flag whether it still runs, so each check rests on the calls before it.
 */
#include "framework/toolkit/CameraEffects.h"
#include "framework/toolkit/Shake.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tarn;

TEST(Shakes, LinearFadeShrinksEachTargetAndClearsAfterItsTime) {
    Shake shake;
    shake.StartShake(2.f, 0.25f, 1.f, Shake::ShakeFade::LINEAR, Shake::ShakeMovement::STEPPED);
    std::vector<float> sizes = {glm::length(shake.TargetOffset())};
    float angle = shake.TargetAngle();
    for (int i = 0; i < 4; ++i) {
        shake.UpdateShake(0.25f);
        sizes.push_back(glm::length(shake.TargetOffset()));
        // Taking the angle modulo 360 leaves the turn between two targets. At least 90 degrees
        // either way means the next target never lies close to the last one.
        float turn = std::fmod(shake.TargetAngle() - angle, 360.f);
        EXPECT_GE(turn, 90.f);
        EXPECT_LE(turn, 270.f);
        angle = shake.TargetAngle();
        EXPECT_EQ(shake.Offset(), shake.TargetOffset()); // stepped: at the target at once
    }
    for (size_t i = 0; i < sizes.size(); ++i)
        EXPECT_NEAR(sizes[i], 2.f * (1.f - 0.25f * static_cast<float>(i)), 1e-5f) << i;
    // Four updates of 0.25 use up the full second and the target size is 0, yet the shake still
    // counts as running. Only the next update ends it.
    EXPECT_TRUE(shake.IsShaking());
    shake.UpdateShake(0.25f);
    EXPECT_FALSE(shake.IsShaking());
    EXPECT_EQ(shake.Offset(), Engine::Vec2(0));
}

TEST(Shakes, MovementCurvesAndRestarts) {
    Shake linear;
    linear.StartShake(1.f, 1.f, 10.f, Shake::ShakeFade::NONE, Shake::ShakeMovement::LINEAR);
    Engine::Vec2 target = linear.TargetOffset();
    linear.UpdateShake(0.5f);
    EXPECT_NEAR(glm::length(linear.Offset() - target * 0.5f), 0.f, 1e-5f);
    // A restart while running keeps the cycle and its target.
    linear.StartShake(3.f, 1.f, 10.f, Shake::ShakeFade::NONE, Shake::ShakeMovement::LINEAR);
    EXPECT_EQ(linear.TargetOffset(), target);
    Shake idle;
    idle.StartShake(1.f, 1.f, 0.f, Shake::ShakeFade::NONE, Shake::ShakeMovement::COS);
    EXPECT_FALSE(idle.IsShaking());
}

TEST(Nudges, ZeroDirectionsRunSilentlyAndMissingParamsChangeNothing) {
    CameraNudgeParams params;
    params.m_magnitude = 1.f;
    params.m_period = 0.5f;
    CameraNudge nudge;
    nudge.StartNudge({1, 0}, nullptr);
    EXPECT_FALSE(nudge.IsRunning());
    nudge.StartNudge({0, 0}, &params);
    nudge.UpdateNudge(0.1f);
    EXPECT_TRUE(nudge.IsRunning());
    EXPECT_EQ(nudge.Offset(), Engine::Vec2(0));
    // 0.1 plus 0.5 passes the period of 0.5, so the nudge ends.
    nudge.UpdateNudge(0.5f);
    EXPECT_FALSE(nudge.IsRunning());
    // Round trip: the angle that shows a height of 4 at distance 10 must give 4 back.
    EXPECT_NEAR(CameraUtils::GetViewableHeightFromFovInDegrees(CameraUtils::GetVerticalFovInDegrees(10, 4), 10), 4.f,
                1e-4f);
}
