/*
 * Checks the arithmetic behind the daily reward without building any interface: amounts become
 * prizes with a size and colour, a prize count becomes a number of reel turns, and the icon's
 * angle advances with time. The functions are called statically with plain numbers, so no test
 * depends on another or on a scene.
 */
#include "game/screens/UIDailyReward.h"
#include "game/screens/UIDailyRewardIcon.h"

#include <gtest/gtest.h>

using namespace Game;

namespace {

// The backing runs from black to white, so the red channel of a prize's colour is directly its
// place on the scale from 0 to 1.
UIDailyReward::Looks TestLooks() {
    UIDailyReward::Looks looks;
    looks.jackpotBacking = Engine::Color(1.f, 0.8f, 0.f, 1.f);
    looks.backing = Engine::Gradient::Between(Engine::Color(0.f, 0.f, 0.f, 1.f), Engine::Color(1.f, 1.f, 1.f, 1.f));
    looks.jackpot.m_outlineWidth = 6.f;
    return looks;
}

} // namespace

TEST(DailyPrizes, TheLargestAmountIsTheJackpotAndTheOthersRunUpTheScale) {
    // With 400 set aside as the jackpot, the scale spans 50 to 150, and 100 sits at (100 - 50) /
    // (150 - 50) = 0.5, halfway between the smallest and largest font.
    auto prizes = UIDailyReward::BuildPrizes({50, 100, 150, 400, 100}, TestLooks());
    ASSERT_TRUE(prizes.has_value());
    ASSERT_EQ(prizes->size(), 5u);
    const auto& p = *prizes;
    EXPECT_TRUE(p[3].isJackpot);
    EXPECT_EQ(p[3].fontSize, UIDailyReward::JACKPOT_FONT_SIZE);
    EXPECT_EQ(p[3].textMaterial.m_outlineWidth, 6.f);
    EXPECT_EQ(p[3].color, TestLooks().jackpotBacking);
    // The scale runs from the smallest to the largest amount that is not the jackpot's.
    EXPECT_EQ(p[0].fontSize, UIDailyReward::SMALLEST_FONT_SIZE);
    EXPECT_NEAR(p[1].fontSize, 55.f, 1e-4f);
    EXPECT_EQ(p[2].fontSize, UIDailyReward::LARGEST_FONT_SIZE);
    EXPECT_NEAR(p[2].color.r, 1.f, 1e-4f);
    // Prizes keep the order of the table, and a repeated amount still gets an entry of its own.
    EXPECT_EQ(p[4].index, 4);
    EXPECT_EQ(p[1].amountText, "<sprite=0>100");
}

TEST(DailyPrizes, EqualAmountsAreAllJackpotsAndBadTablesAreRefused) {
    auto equal = UIDailyReward::BuildPrizes({200, 200, 200}, TestLooks());
    ASSERT_TRUE(equal.has_value());
    for (const auto& p : *equal)
        EXPECT_TRUE(p.isJackpot);

    // An amount may be 0 to 5000 and a table may hold 1 to 32 prizes; each refused table breaks
    // one of these limits by the least possible step.
    const std::vector<std::vector<int32_t>> refused = {{}, {50, 5001}, {-1, 50}, std::vector<int32_t>(33, 10)};
    for (const auto& amounts : refused)
        EXPECT_FALSE(UIDailyReward::BuildPrizes(amounts, TestLooks())) << amounts.size();
    EXPECT_TRUE(UIDailyReward::BuildPrizes(std::vector<int32_t>(32, 10), TestLooks()));
    EXPECT_TRUE(UIDailyReward::BuildPrizes({0, 5000}, TestLooks()));
}

TEST(DailyPrizes, TheReelTurnsThirtyTwoCellsWorthRounded) {
    // Turns are 32 / prizes to the nearest whole number: 32 / 6 = 5.33 gives 5 and 32 / 3 = 10.67
    // gives 11. No prizes gives 0 instead of dividing by zero.
    const std::pair<int, int> cases[] = {{8, 4}, {6, 5}, {3, 11}, {1, 32}, {32, 1}, {0, 0}};
    for (auto [prizes, turns] : cases)
        EXPECT_EQ(UIDailyReward::TurnsFor(prizes), turns) << prizes;
}

TEST(DailyRewardIcon, TurnsAndStepsBackAtItsChangeAngle) {
    EXPECT_NEAR(UIDailyRewardIcon::NextAngle(10.f, 90.f, 0.5f, 300.f), 55.f, 1e-4f);
    // Crossing the change angle steps back: 295 + 9 = 304 passes 300 and becomes 270. An angle
    // that starts beyond 300 is left to run on and wraps at the full circle, so 350 + 45 = 395
    // becomes 35.
    EXPECT_NEAR(UIDailyRewardIcon::NextAngle(295.f, 90.f, 0.1f, 300.f), 270.f, 1e-4f);
    EXPECT_NEAR(UIDailyRewardIcon::NextAngle(350.f, 90.f, 0.5f, 300.f), 35.f, 1e-4f);
}
