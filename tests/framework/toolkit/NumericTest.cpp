/*
 * Pins down the edge cases of the number, direction and geometry helpers: wrapping, angles,
 * rounding, mapping, comparisons, segments and curves. The helpers are called directly, with plain
 * values in and out, and the tables of cases print the failing input. Where a helper reports a
 * problem through the log, a capture is set up before the call.
 */
#include "framework/toolkit/ExtensionsDouble.h"
#include "framework/toolkit/ExtensionsFloat.h"
#include "framework/toolkit/ExtensionsInt.h"
#include "framework/toolkit/MapDirection.h"
#include "framework/toolkit/MathUtils.h"

#include "framework/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Tarn;
using F = ExtensionsFloat;

TEST(Numbers, WrapBringsValuesIntoTheRange) {
    struct Case {
        float me, min, max, expected;
    };
    // The upper bound is left out, so 360 becomes 0. An empty range gives its minimum, bounds in
    // the wrong order are swapped, and -725 needs three widths: -725 + 1080 = 355.
    for (Case c : {Case{370, 0, 360, 10}, Case{-10, 0, 360, 350}, Case{360, 0, 360, 0}, Case{5, 3, 3, 3},
                   Case{5, 10, 0, 5}, Case{15, 10, 0, 5}, Case{-725, 0, 360, 355}})
        EXPECT_FLOAT_EQ(F::Wrap(c.me, c.min, c.max), c.expected) << c.me;
    EXPECT_EQ(ExtensionsInt::Wrap(-1, 0, 4), 3);
    EXPECT_EQ(ExtensionsInt::Wrap(9, 4, 0), 1);
    EXPECT_DOUBLE_EQ(ExtensionsDouble::Wrap(370, 0, 360), 10);
}

// Mend: Wrap stepped one width at a time, so it never ended for infinite or huge values.
TEST(Numbers, WrapEndsForHugeAndInfiniteValues) {
    float huge = F::Wrap(1e30f, 0, 360);
    EXPECT_GE(huge, 0.f);
    EXPECT_LT(huge, 360.f);
    // Infinity and NaN have no place in the range, so the result is the lower bound.
    EXPECT_EQ(F::Wrap(std::numeric_limits<float>::infinity(), 0, 360), 0.f);
    EXPECT_EQ(F::Wrap(-std::numeric_limits<float>::infinity(), -180, 180), -180.f);
    EXPECT_EQ(F::Wrap(std::numeric_limits<float>::quiet_NaN(), 0, 1), 0.f);
    // The C++ remainder of this value by 7 is -2, and adding 7 gives 5. Negating the smallest int
    // instead would overflow.
    EXPECT_EQ(ExtensionsInt::Wrap(std::numeric_limits<int>::min(), 0, 7), 5);
}

TEST(Numbers, AnglesTurnTheShortWay) {
    // Arcs lie above -180 and up to 180, with 180 itself included. From -350 to 350 the difference
    // is 700, and taking off two full turns leaves -20.
    struct Case {
        float from, to, arc;
    };
    // Mend: (-350, 350) gave 340, outside the promised range.
    for (Case c : {Case{350, 10, 20}, Case{10, 350, -20}, Case{-350, 350, -20}, Case{350, -350, 20}, Case{0, 180, 180},
                   Case{720, -720, 0}})
        EXPECT_FLOAT_EQ(F::DegreesShortestArcTo(c.from, c.to), c.arc) << c.from << " to " << c.to;
    // The last argument limits the turn: 5 degrees are reached without overshoot, while 90 are cut
    // to 10.
    EXPECT_EQ(F::DegreesTurnToward(0, 5, 10), 5.f);
    EXPECT_EQ(F::DegreesTurnToward(0, 90, 10), 10.f);
    // A 0 in the last place leaves the value where it is; a 0 in the third place jumps straight to
    // the target.
    EXPECT_EQ(F::DampToTarget(3, 9, 0.5f, 0), 3.f);
    EXPECT_EQ(F::DampToTarget(3, 9, 0.f, 0.1f), 9.f);
}

TEST(Numbers, RoundingSignsBitsAndMaps) {
    // Halves go away from zero here, while the rounding to multiples below takes the even one: 2.5
    // tens become 2 and 3.5 tens become 4.
    EXPECT_EQ(F::RoundToClosestInt(2.5f), 3);
    EXPECT_EQ(F::RoundToClosestInt(-2.5f), -3);
    EXPECT_EQ(ExtensionsInt::RoundToClosestMultipleOf(25, 10), 20);
    EXPECT_EQ(ExtensionsInt::RoundToClosestMultipleOf(35, 10), 40);
    EXPECT_EQ(F::Sign(0), 1.f);
    EXPECT_EQ(ExtensionsInt::Sign(0), 1);
    EXPECT_EQ(ExtensionsInt::CountBits(-1), 0);
    EXPECT_EQ(ExtensionsInt::CountBits(0b1011), 3);
    EXPECT_FALSE(ExtensionsInt::HasAnyBits(static_cast<int>(0x80000001u), static_cast<int>(0x80000000u)));
    EXPECT_EQ(ExtensionsInt::SwapBits(0b01, 0, 1), 0b10);
    EXPECT_FLOAT_EQ(F::Map(5, 0, 10, 100, 200), 150);
    // Map stops at the end of the output range; MapUnbounded carries on to 100 + 2 * 100 = 300.
    EXPECT_FLOAT_EQ(F::Map(20, 0, 10, 100, 200), 200);
    EXPECT_FLOAT_EQ(F::MapUnbounded(20, 0, 10, 100, 200), 300);
    // Digits are cut toward zero, so the result is -1.2 and not -1.3.
    EXPECT_EQ(F::RoundDownToDecimalPlace(-1.25f, 1), -1.2f);
    // Compares addresses: both calls must return the same stored string.
    EXPECT_EQ(&ExtensionsInt::ToStringCached(120), &ExtensionsInt::ToStringCached(120));
}

TEST(Numbers, AnUnknownComparisonIsFalseAndLogged) {
    LogCapture log;
    EXPECT_TRUE(F::Comparison(1, 2, ComparisonType::LESS_EQUAL));
    EXPECT_FALSE(ExtensionsInt::Comparison(1, 1, static_cast<ComparisonType>(9)));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Unknown Comparison 9"});
}

TEST(Directions, VectorsBitsAndNearestDirection) {
    using D = MapDirection;
    // On a tie between the axes the horizontal one wins, and the zero vector counts as EAST.
    EXPECT_EQ(D::ToDirection({1, 1}), D::Id::EAST);
    EXPECT_EQ(D::ToDirection({-1, 1}), D::Id::WEST);
    EXPECT_EQ(D::ToDirection({0, 0}), D::Id::EAST);
    EXPECT_EQ(D::ToDirection({0.2f, -1}), D::Id::SOUTH);
    EXPECT_EQ(D::Opposite(D::Id::NORTH), D::Id::SOUTH);
    EXPECT_EQ(D::Perpendicular(D::Id::SOUTH), D::Id::EAST);
    EXPECT_EQ(D::GetVector(D::Id::TOTAL), Engine::Vec2(0));
    // Id::WEST names the direction, while D::WEST is its bit in a mask.
    EXPECT_EQ(D::AddBit(D::NONE, D::Id::WEST), D::WEST);
    EXPECT_EQ(MapDirection8::ToVectorInt(MapDirection8::Id::SW), Engine::Vec2i(-1, -1));
}

TEST(Geometry, SegmentsMeetAndPointsFindTheirClosest) {
    Engine::Vec2 at;
    EXPECT_TRUE(MathUtils::IntersectLineSegments2D({0, 0}, {2, 2}, {0, 2}, {2, 0}, at));
    EXPECT_EQ(at, Engine::Vec2(1, 1));
    EXPECT_TRUE(MathUtils::IntersectLineSegments2D({0, 0}, {4, 0}, {3, 0}, {6, 0}, at)); // overlap [3, 4]
    // Segments on one line meet along a stretch, and its middle is reported: (3 + 4) / 2 = 3.5.
    EXPECT_EQ(at, Engine::Vec2(3.5f, 0));
    EXPECT_FALSE(MathUtils::IntersectLineSegments2D({0, 0}, {1, 0}, {0, 1}, {1, 1}, at));
    // A miss resets the output, which still held 3.5 from the call before.
    EXPECT_EQ(at, Engine::Vec2(0));
    Engine::Vec2 closest;
    float progress = 0;
    // The point lies past the end at (4, 0), so progress stops at 1 and the squared distance is 2
    // * 2 + 1 * 1 = 5.
    EXPECT_FLOAT_EQ(MathUtils::FindDistanceToSegment2DSquared({0, 0}, {4, 0}, {6, 1}, closest, progress), 5);
    EXPECT_EQ(closest, Engine::Vec2(4, 0));
    EXPECT_EQ(progress, 1.f);
    MathUtils::CatmullRomCurve2D curve(4);
    for (Engine::Vec2 p : {Engine::Vec2(0, 0), Engine::Vec2(1, 0), Engine::Vec2(2, 0), Engine::Vec2(3, 0)})
        curve.AddPoint(p);
    EXPECT_EQ(curve.GetPos(0), Engine::Vec2(1, 0));
    EXPECT_EQ(curve.GetPos(1), Engine::Vec2(3, 0));
    LogCapture log;
    curve.AddPoint({9, 9});
    EXPECT_TRUE(log.Has("Catmull curve hit max num points."));
}
