#include "WorldFixture.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace WorldTest;

using StreetTest = WorldFixture;

namespace {

/// The stretch of x the sections cover when they lie end to end, or an empty pair when they leave a gap.
std::pair<float, float> Covered(const Street& street) {
    std::vector<std::pair<float, float>> spans;
    for (const auto& s : street.Sections()) {
        const float x = s->GetObject().Position().x, half = s->Width() * 0.5f;
        spans.emplace_back(x - half, x + half);
    }
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i)
        if (spans[i].first > spans[i - 1].second + 1e-3f) return {0.f, 0.f};
    return {spans.front().first, spans.back().second};
}

} // namespace

// Street after street, the world shifts left by each finished yard (and the crossroad at a street's end) while
// the mower drives right to the next yard: the road must always lie unbroken under the mower and well ahead.
TEST_F(StreetTest, RoadLeapfrogsSoItNeverEndsUnderTheMower) {
    Street& street = Make<Street>("Street/street");
    ASSERT_EQ(street.Sections().size(), 2u);
    for (const auto& s : street.Sections())
        EXPECT_NEAR(s->Width(), 40.f, 0.1f) << "a road section is measured from its model";
    street.HideIntersection();

    // What the camera can see of the road either side of the mower.
    constexpr float REACH = 12.f;
    const float yardWidths[] = {10.4f, 8.4f, 9.4f, 6.4f, 10.4f, 9.4f, 8.4f, 10.4f, 10.4f, 6.4f};
    float mowerX = 4.f;
    for (int yard = 0; yard < 10; ++yard) {
        const bool streetEnd = yard % 3 == 2;
        const float shift = -yardWidths[yard] - (streetEnd ? 7.2f : 0.f);
        street.WorldShift({shift, 0.f, 0.f});
        mowerX += shift;
        if (streetEnd) street.ShowIntersection();
        for (; mowerX < 4.f; mowerX += 0.15f) {
            street.UpdateScroll(mowerX);
            const auto [from, to] = Covered(street);
            ASSERT_LE(from, mowerX - REACH) << "yard " << yard << ", mower at " << mowerX;
            ASSERT_GE(to, mowerX + REACH) << "yard " << yard << ", mower at " << mowerX;
        }
    }
    // The crossroad stays where the next street begins; the road line is the marker's.
    EXPECT_NEAR(street.GetIntersectionPosX(), -4.8f, 1e-4f);
    EXPECT_NEAR(street.GetMowerPathY(), -2.3f, 1e-4f);
}

// Driving back left (the tutorial's or a drive-out's reverse) leapfrogs the other way.
TEST_F(StreetTest, RoadLeapfrogsBehindAMowerDrivingLeft) {
    Street& street = Make<Street>("Street/street");
    for (float x = 20.f; x > -150.f; x -= 0.5f) {
        street.UpdateScroll(x);
        const auto [from, to] = Covered(street);
        ASSERT_LE(from, x - 12.f) << x;
        ASSERT_GE(to, x + 12.f) << x;
    }
}
