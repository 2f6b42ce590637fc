#include "engine/base/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < EASE_COUNT; ++i) {
        const Ease e = static_cast<Ease>(i);
        for (float overshoot : {1.f, 2.f, 5.f}) {
            EXPECT_NEAR(Evaluate(e, 0.f, overshoot), 0.f, 1e-6f) << i;
            EXPECT_NEAR(Evaluate(e, 1.f, overshoot), 1.f, 1e-6f) << i;
        }
        // In-out curves pass through the middle.
        if (i > 0 && (i - 1) % 3 == 2) {
            EXPECT_NEAR(Evaluate(e, 0.5f), 0.5f, 1e-5f) << i;
        }
    }
}

TEST(Easing, KnownValues) {
    struct Case {
        Ease ease;
        float t, overshoot, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 1, 0.3f},
        {Ease::InQuad, 0.5f, 1, 0.25f},
        {Ease::OutQuad, 0.5f, 1, 0.75f},
        {Ease::InCubic, 0.5f, 1, 0.125f},
        {Ease::OutCubic, 0.5f, 1, 0.875f},
        {Ease::InOutCubic, 0.25f, 1, 0.0625f},
        {Ease::OutQuart, 0.5f, 1, 0.9375f},
        {Ease::InQuint, 0.5f, 1, 0.03125f},
        {Ease::InSine, 0.5f, 1, 1.f - std::cos(3.14159265f / 4.f)},
        {Ease::OutExpo, 0.5f, 1, 1.f - 1.f / 32.f},
        {Ease::InCirc, 0.6f, 1, 0.2f},
        {Ease::OutBounce, 0.5f, 1, 0.765625f},
        {Ease::InOutBounce, 0.25f, 1, 0.1171875f},
        // Back: t^2 ((s + 1) t - s) with s = 1.70158 x overshoot.
        {Ease::InBack, 0.5f, 1, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Ease::InBack, 0.5f, 2, 0.25f * (4.40316f * 0.5f - 3.40316f)},
        {Ease::OutBack, 0.5f, 1, 1.0876975f},
        // In-out back uses s x 1.525 on each half.
        {Ease::InOutBack, 0.25f, 1, 0.5f * 0.25f * ((2.594910f + 1.f) * 0.5f - 2.594910f)},
        // Elastic: period 0.3; at t = 0.1 the swing is 2^-1 x sin((0.1 - 0.075) x 2pi / 0.3) + 1.
        {Ease::OutElastic, 0.1f, 1, 0.5f * std::sin(0.025f * 2.f * 3.14159265f / 0.3f) + 1.f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t, c.overshoot), c.expected, 1e-5f) << static_cast<int>(c.ease) << " " << c.t;
}

TEST(Easing, OvershootAndUnclampedProgress) {
    // Back and elastic overshoot more with a larger factor.
    float peak1 = 0.f, peak5 = 0.f, backPeak1 = 0.f, backPeak2 = 0.f;
    for (float t = 0.f; t <= 1.f; t += 0.01f) {
        peak1 = std::max(peak1, Easing::OutElastic(t, 1.f));
        peak5 = std::max(peak5, Easing::OutElastic(t, 5.f));
        backPeak1 = std::max(backPeak1, Easing::OutBack(t, 1.f));
        backPeak2 = std::max(backPeak2, Easing::OutBack(t, 2.f));
    }
    EXPECT_GT(peak5, peak1 + 0.5f);
    EXPECT_NEAR(backPeak1, 1.1f, 0.01f);
    EXPECT_GT(backPeak2, backPeak1);
    EXPECT_LT(Easing::InBack(0.3f), 0.f);

    // Past the ends the curves continue rather than clamp, and circular ones hold instead of giving NaN.
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 1.5f), 1.5f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, -1.f), 1.f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InCirc, 1.5f), 1.f);
    EXPECT_FALSE(std::isnan(Evaluate(Ease::OutCirc, -0.5f)));
}
