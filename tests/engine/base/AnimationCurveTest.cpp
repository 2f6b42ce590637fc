/*
 * Samples curves and gradients at chosen times and compares the results with values worked out by
 * hand, for objects built in code and for ones read from JSON in strict mode. Times before the
 * first key and after the last are included, where the end value holds. Keys may be given in any
 * order, since both types are expected to evaluate them by time.
 */
#include "engine/base/AnimationCurve.h"
#include "engine/base/Gradient.h"
#include "engine/records/Json.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Engine;

TEST(AnimationCurve, HermiteBetweenKeysAndHeldOutside) {
    const AnimationCurve line = AnimationCurve::Linear(1.f, 2.f, 3.f, 6.f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.f, 0.f, 2.f, 1.f);
    struct Case {
        const AnimationCurve& curve;
        float t, expected;
    };
    // The line climbs 4 over 2 units of time, a slope of 2, so t = 1.5 gives 2 + 0.5 x 2 = 3.
    const Case cases[] = {
        {line, 0.f, 2.f},  {line, 1.f, 2.f}, {line, 1.5f, 3.f},      {line, 2.f, 4.f},
        {line, 3.f, 6.f},  {line, 9.f, 6.f}, {ease, 0.5f, 0.15625f}, // smoothstep: 3u^2 - 2u^3 at u = 0.25
        {ease, 1.f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.t;

    // Tangents are slopes per unit time: a slope-1 tangent on a 2-long segment lifts its middle by 0.5 x 2 / 4.
    AnimationCurve sloped({Keyframe(0.f, 0.f, 0.f, 1.f), Keyframe(2.f, 0.f, 0.f, 0.f)});
    EXPECT_NEAR(sloped.Evaluate(1.f), 0.25f, 1e-6f);

    // A curve without keys evaluates to 0.
    EXPECT_EQ(AnimationCurve().Evaluate(3.f), 0.f);
}

TEST(AnimationCurve, KeysSortedAndInfiniteTangentSteps) {
    AnimationCurve curve;
    curve.AddKey(Keyframe(2.f, 5.f));
    // The returned index is the key's place after sorting: time 0 goes ahead of the key at 2. Its
    // infinite outgoing tangent holds the value 1 until the next key, so 1.9 still gives 1 and 2
    // gives 5.
    EXPECT_EQ(curve.AddKey(Keyframe(0.f, 1.f, 0.f, std::numeric_limits<float>::infinity())), 0u);
    EXPECT_EQ(curve.Keys().front().time, 0.f);
    EXPECT_EQ(curve.Evaluate(1.9f), 1.f);
    EXPECT_EQ(curve.Evaluate(2.f), 5.f);
}

TEST(AnimationCurve, AuthoredKeysAreReadInAnyOrder) {
    AnimationCurve curve;
    ASSERT_TRUE(FromJson(R"({"keys":[{"time":1,"value":4},{"time":0,"value":2}]})", curve, ReadMode::Strict));
    EXPECT_EQ(curve.Keys()[0].value, 2.f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 3.f, 1e-6f);
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    // Three colour keys but two alpha keys: at 0.25 the colour is halfway from red to blue while
    // alpha has gone only a quarter of its way, to 0.75.
    const Gradient g({{Color(1, 0, 0), 0.f}, {Color(0, 0, 1), 0.5f}, {Color(0, 1, 0), 1.f}}, {{1.f, 0.f}, {0.f, 1.f}});
    struct Case {
        float t;
        Color expected;
    };
    const Case cases[] = {
        {-1.f, Color(1, 0, 0, 1)},
        {0.f, Color(1, 0, 0, 1)},
        {0.25f, Color(0.5f, 0, 0.5f, 0.75f)},
        {0.5f, Color(0, 0, 1, 0.5f)},
        {0.75f, Color(0, 0.5f, 0.5f, 0.25f)},
        {2.f, Color(0, 1, 0, 0)},
    };
    for (const Case& c : cases) {
        const Color got = g.Evaluate(c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-6f) << c.t;
        EXPECT_NEAR(got.g, c.expected.g, 1e-6f) << c.t;
        EXPECT_NEAR(got.b, c.expected.b, 1e-6f) << c.t;
        EXPECT_NEAR(got.a, c.expected.a, 1e-6f) << c.t;
    }
    EXPECT_EQ(Gradient().Evaluate(0.3f), Colors::WHITE);
    EXPECT_EQ(Gradient::Between(Color(0, 0, 0, 0), Colors::WHITE).Evaluate(0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST(Gradient, AuthoredWithHexColours) {
    Gradient g;
    ASSERT_TRUE(FromJson(R"({"colorKeys":[{"color":"#FF0000","time":1},{"color":"#0000FF","time":0}],
                            "alphaKeys":[]})",
                         g, ReadMode::Strict));
    // The keys are authored last to first, and with no alpha keys the result is opaque.
    EXPECT_EQ(g.Evaluate(0.f), Color(0, 0, 1, 1));
    EXPECT_EQ(g.Evaluate(1.f), Color(1, 0, 0, 1));
}
