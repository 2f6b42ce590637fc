/*
 * Checks that seeded random streams repeat exactly, and covers the range, interval and container
 * helpers built around them. Two generators with the same seed are run side by side, one through
 * the helper under test and one by hand, and must then agree on their next draw. The shared
 * generator is compared with a copy taken at the start, so a stray draw on it shows up. Containers
 * are changed in place in several cases, which is why lists are refilled between checks.
 */
#include "framework/toolkit/ExtensionsContainers.h"
#include "framework/toolkit/RandomState.h"
#include "framework/toolkit/Ranges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Tarn;
using namespace Tarn::ProcGen;

TEST(SeededRandomness, StreamsMatchAReseedAndLeaveTheSharedGeneratorAlone) {
    Engine::SharedRandom().Reseed(99);
    // This copy advances only when the test draws from it, and so tells what the shared generator
    // should give next.
    Engine::Random untouched = Engine::SharedRandom();
    RandomState a(7), b(7);
    for (int i = 0; i < 1000; ++i)
        a.Value();
    // Both sides draw once, which keeps them in step for the same check further down.
    EXPECT_EQ(Engine::SharedRandom().NextUInt(), untouched.NextUInt());

    // Puts the shared generator on seed 7 until RestorePrevious, so its draws must match those of
    // b, which has the same seed and has not been used yet.
    RandomStateSave block(7);
    std::vector<float> shared, stream;
    for (int i = 0; i < 5; ++i)
        shared.push_back(Engine::SharedRandom().Range(0.f, 10.f));
    block.RestorePrevious();
    for (int i = 0; i < 5; ++i)
        stream.push_back(b.Range(0.f, 10.f));
    EXPECT_EQ(shared, stream);
    EXPECT_EQ(Engine::SharedRandom().NextUInt(), untouched.NextUInt()); // the block left no trace

    auto clone = b.Clone();
    // The clone starts at b's current position, and drawing from it does not move b.
    EXPECT_EQ(clone->Range(0, 1000), b.Range(0, 1000));
}

TEST(SeededRandomness, DeterministicSequencesArePermutationsThatChangeEachWrap) {
    constexpr int LENGTH = 8;
    std::vector<int> first, again, wrapped, seedPlusOne;
    for (int i = 0; i < LENGTH; ++i) {
        first.push_back(RandomUtils::DeterministicSequenceGetIndex(i, LENGTH, 42, false));
        again.push_back(RandomUtils::DeterministicSequenceGetIndex(i + LENGTH, LENGTH, 42, false));
        // With the last argument true, each full pass counts as a new seed: indices 8 to 15 with
        // seed 42 give the same order as 0 to 7 with seed 43.
        wrapped.push_back(RandomUtils::DeterministicSequenceGetIndex(i + LENGTH, LENGTH, 42, true));
        seedPlusOne.push_back(RandomUtils::DeterministicSequenceGetIndex(i, LENGTH, 43, false));
    }
    // Sorts a copy, since the original order is compared below.
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(first, again);
    EXPECT_EQ(wrapped, seedPlusOne);
}

TEST(Ranges, PicksMapsAndIntervals) {
    RandomRangeInt dice;
    dice.min = 2;
    dice.max = 4;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(dice.GetValue());
    // Both ends can be drawn. The chance that 200 draws miss one of three values is negligible.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    RandomRangeInt ten;
    ten.max = 10;
    // 0.99 * 10 = 9.9 is cut to 9, and a fraction above 1 stops at the maximum.
    EXPECT_EQ(ten.GetValue(0.99f), 9);
    EXPECT_EQ(ten.GetValue(1.5f), 10);

    RangeNormaliser n;
    n.m_inputUpper = 10;
    n.m_outputLower = 100;
    n.m_outputUpper = 200;
    EXPECT_EQ(n.Normalise(-5), 0.f);
    // Input outside the range is clamped, so 15 of 10 gives 1. The reversed output starts from the
    // upper end.
    EXPECT_EQ(n.Normalise(15), 1.f);
    EXPECT_EQ(n.GetOutput(5), 150.f);
    EXPECT_EQ(n.GetOutputReversed(0), 200.f);

    ExpandingInterval doubling(1, 2);
    std::vector<float> starts;
    for (int k = 0; k < 5; ++k)
        starts.push_back(doubling.GetIntervalStart(k));
    // The widths are 1, 2, 4 and 8, and each start is the sum of the widths before it. With a
    // factor of 1 all widths stay equal, so interval 3 of width 2 starts at 6.
    EXPECT_EQ(starts, (std::vector<float>{0, 1, 3, 7, 15}));
    EXPECT_FLOAT_EQ(doubling.GetIntervalNumber(7), 3);
    EXPECT_EQ(ExpandingInterval(2, 1).GetIntervalStart(3), 6.f);
    EXPECT_THROW(ExpandingInterval::GetExpandingInterval(1, 1, 0.5f), std::invalid_argument);
    ExpandingIntervalRandom jitter(1, 2, 0.5f, 3);
    EXPECT_EQ(jitter.GetIntervalStart(1), 1.f);
    // Asking again for the same interval must give the same start, so the jitter cannot depend on
    // earlier calls.
    EXPECT_EQ(jitter.GetIntervalStart(4), jitter.GetIntervalStart(4));
}

TEST(Containers, ShufflesPicksAndPartitions) {
    std::vector<int> one = {5, 6, 7};
    ExtensionsContainers::Shuffle(one, 1);
    EXPECT_EQ(one, (std::vector<int>{5, 6, 7}));
    ExtensionsContainers::Shuffle(one, 0, 3); // an offset at the end does nothing
    EXPECT_EQ(one, (std::vector<int>{5, 6, 7}));

    // A seeded shuffle draws exactly one number per position.
    RandomState a(5), b(5);
    std::vector<int> items = {0, 1, 2, 3, 4, 5};
    ExtensionsContainers::Shuffle(items, a);
    // The last position has a single choice left but still uses up a draw. Leaving it out would
    // shift every later number of a seeded stream.
    for (int i = 0; i < 6; ++i)
        b.Range(i, 6);
    EXPECT_EQ(a.Range(0, 1 << 30), b.Range(0, 1 << 30));

    std::vector<int> numbers = {1, 2, 3, 4, 5};
    auto even = [](int v) { return v % 2 == 0; };
    // Returns how many entries matched; these keep their order at the front.
    EXPECT_EQ(ExtensionsContainers::ShiftToFrontIf(numbers, even), 2);
    EXPECT_EQ((std::vector<int>{numbers[0], numbers[1]}), (std::vector<int>{2, 4}));
    numbers = {1, 2, 3, 4, 5};
    EXPECT_EQ(ExtensionsContainers::ShiftToBackIf(numbers, even), 2);
    EXPECT_EQ((std::vector<int>{numbers[3], numbers[4]}), (std::vector<int>{2, 4}));

    std::vector<const char*> names = {"a", nullptr, "b", nullptr};
    auto kept = ExtensionsContainers::RemoveNulls(names);
    EXPECT_EQ(kept.size(), 2u);
    EXPECT_TRUE(ExtensionsContainers::RemoveNulls(std::vector<const char*>{nullptr, nullptr}).empty());

    std::vector<char> abc = {'a', 'b', 'c'};
    ExtensionsContainers::ShiftDownIndices(abc);
    // A rotation by one: the first entry moves to the end.
    EXPECT_EQ(abc, (std::vector<char>{'b', 'c', 'a'}));
    // An empty list has no valid index, so the answer is -1.
    EXPECT_EQ(ExtensionsContainers::ClampRange(std::vector<int>{}, 3), -1);
    std::vector<int> seven = {7};
    ExtensionsContainers::FillWithIntegerSequence(seven, 3);
    // The sequence is appended from 0 on, and the entry already there stays.
    EXPECT_EQ(seven, (std::vector<int>{7, 0, 1, 2}));
    EXPECT_THROW(ExtensionsContainers::TrimToSize(seven, 4), std::length_error);
    std::vector<int> three = {1, 2, 3};
    EXPECT_EQ(ExtensionsContainers::PickRandom(std::span<const int>(three), 0), 0);
    std::map<std::string, std::vector<int>> dic;
    // Returns a reference into the map. With a copy the 1 would be lost and the next call would
    // find an empty list.
    ExtensionsContainers::GetValueOrAddNew(dic, std::string("k")).push_back(1);
    EXPECT_EQ(ExtensionsContainers::GetValueOrAddNew(dic, std::string("k")).size(), 1u);
}
