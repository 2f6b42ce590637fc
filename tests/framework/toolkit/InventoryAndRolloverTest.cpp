/*
 * Covers three small data helpers: an inventory that counts unlocks, a prize timer that rolls over
 * in fixed periods, and a table with one entry per enum value. The timer is driven by a clock the
 * test sets by hand.
 */
#include "framework/toolkit/EnumArray.h"
#include "framework/toolkit/NewInventoryB.h"
#include "framework/toolkit/PrizeRollover.h"

#include <gtest/gtest.h>

using namespace Tarn;

TEST(TrialInventory, TheFirstUnlockAddsAtZeroAndLaterOnesCount) {
    NewInventoryB inventory;
    NewInventoryB::Item hat;
    hat.id = "hat";
    inventory.catalog.items.push_back(hat);
    // An id that is not in the catalog adds no entry.
    inventory.UnlockItem("nothing");
    EXPECT_TRUE(inventory.owned.owned.empty());
    inventory.UnlockItem("hat");
    ASSERT_EQ(inventory.owned.owned.size(), 1u);
    // n counts the unlocks after the first, so a new entry holds 0 and a second unlock makes it 1.
    EXPECT_EQ(inventory.owned.owned[0].n, 0);
    inventory.UnlockItem("hat");
    EXPECT_EQ(inventory.owned.owned[0].n, 1);
    EXPECT_EQ(inventory.owned.owned[0].GetCatalogItem()->id, "hat");
}

namespace {
// Both readings return the same settable time. The rollover sees later changes to now because it
// works on this very object.
struct SetClock : ITimeManager {
    Engine::DateTime now;
    Engine::DateTime NowAntiTamper() const override { return now; }
    Engine::DateTime NowSystem() const override { return now; }
};
Engine::DateTime At(int day, int hour, int minute) {
    return *Engine::DateTime::FromParts(2027, 3, day, hour, minute, 0, 0, Engine::DateTimeKind::Local);
}
} // namespace

TEST(PrizeRollovers, PeriodsStayOnTheGridOfTheFirstRollover) {
    SetClock clock;
    clock.now = At(1, 10, 0);
    Economy::PrizeRollover rollover;
    Economy::PrizeRollover::State state;
    int rolls = 0;
    rollover.Init(
        {}, [&] { ++rolls; }, clock, state);
    EXPECT_TRUE(rollover.UpdateRollover()); // never rolled: due at once, and fixes the grid at 10:00
    clock.now = At(2, 9, 0);
    // Only 23 hours have passed since the first rollover, so the period is not over.
    EXPECT_FALSE(rollover.UpdateRollover());
    clock.now = At(3, 17, 30);
    // Two periods have ended by now, but they cause a single rollover. The stored time is the last
    // grid point, day 3 at 10:00, and not the moment of the call at 17:30.
    EXPECT_TRUE(rollover.UpdateRollover());
    EXPECT_EQ(Engine::DateTime::FromUnixMilliseconds(state.rolloverTime).Hour(), 10);
    EXPECT_EQ(Engine::DateTime::FromUnixMilliseconds(state.rolloverTime).Day(), 3);
    EXPECT_EQ(rolls, 2);
}

namespace {
enum class Season { SPRING, SUMMER, AUTUMN };
struct SeasonData : EnumDataArray::ValueTypeBase<Season> {
    void Fields(Engine::FieldVisitor& v) override {
        // Without this call the base's part would be left out of the visit.
        ValueTypeBase::Fields(v);
        v.Field("bonus", bonus);
    }
    int32_t bonus = 0;
};
} // namespace

TEST(EnumArrays, SavingFillsOneEntryPerValue) {
    EnumDataArray::EnumArray<Season, SeasonData, 3> table;
    EXPECT_TRUE(table._values.empty());
    table.OnBeforeSerialize();
    // A second save must not append again: the size stays 3, not 6.
    table.OnBeforeSerialize();
    EXPECT_EQ(table._values.size(), 3u);
    ASSERT_NE(table.GetData(Season::AUTUMN), nullptr);
    EXPECT_EQ(table.GetData(Season::AUTUMN)->enumType, Season::AUTUMN);
}
