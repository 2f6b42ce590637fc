/*
 * Checks how critters are matched to perches, first for whole groups through the static
 * CanSeatAll, then seat by seat on one PerchSeats object, where every Take narrows what later Fits
 * calls accept.
 */
#include "game/world/critters/PerchSeats.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Game;

namespace {

constexpr CritterPerches CAT = CritterPerches::cat;
constexpr CritterPerches DOG = CritterPerches::dog;
constexpr CritterPerches HEN = CritterPerches::farmPoultry;
constexpr CritterPerches BIRD = CritterPerches::bird;

struct SeatCase {
    const char* what;
    std::vector<CritterPerches> critters;
    std::vector<PerchSet> perches;
    bool seated;
};

} // namespace

// One critter to a perch, each on a perch that takes its kind; a wanderer needs no perch at all.
TEST(PerchSeatsTest, CrittersSitOnlyWhenEachCanHaveAPerchOfItsOwn) {
    // In the chain row only the second perch takes the dog, so the cat must have the first and the
    // hen the third. Seating in list order without moving anyone would put the hen first and the
    // cat second, leaving the dog nowhere.
    const std::vector<SeatCase> cases = {
        {"nobody", {}, {}, true},
        {"birds need no perch", {BIRD, BIRD}, {}, true},
        {"a cat with no perch", {CAT}, {}, false},
        {"two cats, one perch", {CAT, CAT}, {PerchSet{CAT, DOG}}, false},
        {"a cat on a dog perch", {CAT}, {PerchSet{DOG}}, false},
        {"the cat moves over for the dog", {CAT, DOG}, {PerchSet{CAT, DOG}, PerchSet{CAT}}, true},
        {"the dog comes first", {DOG, CAT}, {PerchSet{CAT, DOG}, PerchSet{CAT}}, true},
        {"a chain of moves", {HEN, CAT, DOG}, {PerchSet{CAT, HEN}, PerchSet{CAT, DOG}, PerchSet{HEN}}, true},
        {"three for two", {CAT, DOG, HEN}, {PerchSet{CAT, DOG, HEN}, PerchSet{CAT, DOG, HEN}}, false},
    };
    for (const SeatCase& c : cases)
        EXPECT_EQ(PerchSeats::CanSeatAll(c.critters, c.perches), c.seated) << c.what;
}

TEST(PerchSeatsTest, APromisedSeatIsNotOfferedAgain) {
    // Both perches take cats but only the first takes dogs, so the order of the calls matters:
    // once the dog is promised, the cat still fits on the second.
    PerchSeats seats({PerchSet{CAT, DOG}, PerchSet{CAT}});
    EXPECT_TRUE(seats.Fits(DOG));
    seats.Take(DOG);
    EXPECT_FALSE(seats.Fits(DOG)) << "one perch takes dogs";
    EXPECT_TRUE(seats.Fits(CAT));
    seats.Take(BIRD);
    EXPECT_EQ(seats.Promised().size(), 1u) << "a bird takes no seat";
    seats.Take(CAT);
    EXPECT_FALSE(seats.Fits(CAT));
    // Both seats are promised by now, yet a bird still fits because it uses none.
    EXPECT_TRUE(seats.Fits(BIRD));
}
