/*
 * Pins the generator's exact output and the edges of its ranges, since equal seeds must go on
 * giving equal sequences. State and SetState let a test replay a stream or put the generator where
 * its next draw is known. The last test changes the shared generator and puts its state back
 * afterwards.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <set>
#include <vector>

using namespace Engine;

namespace {
// A state whose next raw draw is all ones (the output depends on the second word alone).
constexpr RandomState STATE_DRAWING_ALL_ONES{{1u, 0x831C71C7u, 2u, 3u}};
// The second word zero gives a raw draw of zero.
constexpr RandomState STATE_DRAWING_ZERO{{1u, 0u, 2u, 3u}};
} // namespace

// Stored seeds rebuild the world, so these numbers must never change.
TEST(Random, GoldenSequences) {
    struct Case {
        int32_t seed;
        RandomState state;
        uint32_t draws[4];
    };
    const Case cases[] = {
        {0, {{0x7b1dcdaf, 0xe220a839, 0xa1b965f4, 0x6e789e6a}}, {3737715805u, 2584255861u, 2876756834u, 3286328325u}},
        {12345,
         {{0xa9d111a0, 0x22118258, 0xf713f8ed, 0x346edce5}},
         {2314518269u, 2498321016u, 2055377852u, 4042509560u}},
        {-1, {{0xaff181c0, 0x73b13ba2, 0x1340d3b4, 0x61204305}}, {331202089u, 2303545133u, 2732085799u, 1755962312u}},
    };
    for (const Case& c : cases) {
        Random r(c.seed);
        // Checked before the draws, so a change in how seeds expand shows up apart from a change
        // in the drawing step.
        EXPECT_EQ(r.State(), c.state) << c.seed;
        for (uint32_t expected : c.draws)
            EXPECT_EQ(r.NextUInt(), expected) << c.seed;
    }
}

TEST(Random, StateRoundTripAndCopiesContinueIdentically) {
    Random a(77);
    // Moves past the starting state, so the saved one differs from what seeding with 77 gives.
    for (int i = 0; i < 5; ++i)
        a.Value();
    const RandomState saved = a.State();
    Random copy = a;
    std::vector<float> fromA, fromCopy;
    for (int i = 0; i < 50; ++i)
        fromA.push_back(a.Range(-3.f, 9.f));
    for (int i = 0; i < 50; ++i)
        fromCopy.push_back(copy.Range(-3.f, 9.f));
    EXPECT_EQ(fromA, fromCopy);

    a.SetState(saved);
    // The state was saved just before fromA was filled, so the restored stream starts again at its
    // first element.
    EXPECT_EQ(a.Range(-3.f, 9.f), fromA[0]);

    // An all-zero state is a dead generator; it is replaced rather than producing zeros forever.
    a.SetState(RandomState{});
    // The replacement equals the state of seed 0, so the result stays predictable.
    EXPECT_EQ(a.State(), Random(0).State());
}

TEST(Random, ValueAndFloatRangeReachBothEnds) {
    Random r;
    r.SetState(STATE_DRAWING_ALL_ONES);
    EXPECT_EQ(r.Value(), 1.f);
    // Set again before each call, because the draw just made has moved the state on.
    r.SetState(STATE_DRAWING_ALL_ONES);
    // The comparison is exact: rounding while scaling must not miss the upper bound.
    EXPECT_EQ(r.Range(0.1f, 0.7f), 0.7f);
    r.SetState(STATE_DRAWING_ZERO);
    EXPECT_EQ(r.Value(), 0.f);
    r.SetState(STATE_DRAWING_ZERO);
    EXPECT_EQ(r.Range(0.1f, 0.7f), 0.1f);

    Random spread(5);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const float v = spread.Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        sum += v;
    }
    // The mean of 10,000 even draws has a standard error near 0.003, so 0.02 is a wide margin.
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(Random, IntRangeEdges) {
    struct Case {
        int min, max, lowest, highest;
    };
    const Case cases[] = {
        {2, 5, 2, 4},                   // upper bound excluded
        {1, 1, 1, 1},                   // an empty range gives its bound
        {-3, -2, -3, -3}, {5, 2, 3, 5}, // mirrored: (max, min]
        {0, -1, 0, 0},
    };
    for (const Case& c : cases) {
        Random r(9);
        std::set<int> seen;
        // With at most three possible values, 400 draws are ample to see them all.
        for (int i = 0; i < 400; ++i)
            seen.insert(r.Range(c.min, c.max));
        EXPECT_EQ(*seen.begin(), c.lowest) << c.min << ".." << c.max;
        EXPECT_EQ(*seen.rbegin(), c.highest) << c.min << ".." << c.max;
        // Together with the two ends this rules out gaps: for 5..2 the values 3 to 5 make a set of
        // three.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.highest - c.lowest + 1)) << c.min << ".." << c.max;
    }

    Random wide(3);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        // The width of this range, 2^32 - 1, does not fit an int, so computing it in signed
        // arithmetic would overflow.
        const int v = wide.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, ShuffleSwapsEachPlaceWithOneAtOrAfterIt) {
    std::vector<int> items(10);
    std::iota(items.begin(), items.end(), 0);
    // Equal seeds: one generator shuffles while the other replays the same draws by hand.
    Random a(42), b(42);
    a.Shuffle(std::span<int>(items));

    // The same permutation, built by the documented rule from the same stream.
    std::vector<int> expected(10);
    std::iota(expected.begin(), expected.end(), 0);
    // The upper bound is excluded, so place 0 swaps with one of 0..9 and place 9 only with itself.
    for (int i = 0; i < 10; ++i)
        std::swap(expected[i], expected[b.Range(i, 10)]);
    EXPECT_EQ(items, expected);

    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> identity(10);
    std::iota(identity.begin(), identity.end(), 0);
    EXPECT_EQ(sorted, identity);
    // Guards against a shuffle that does nothing, which would pass the check above.
    EXPECT_NE(items, identity);
}

TEST(Random, SharedGeneratorIsOneObject) {
    Random& shared = SharedRandom();
    const RandomState before = shared.State();
    shared.Reseed(8);
    // A failed EXPECT does not end the test, so the saved state is still put back.
    EXPECT_EQ(SharedRandom().State(), Random(8).State());
    shared.SetState(before);
}
