/*
 * Plays lawns over simulated days and checks which reward each one earns, how the day count grows
 * and survives a restart, and when the reminders fire. MowLawn runs the full cycle for most tests;
 * the restart test makes the same calls by hand so that it can leave the reward unacknowledged.
 * The host's street gates rewards and the daily reminder.
 */
#include "EconomyFixture.h"

using namespace Game;
using Reward = DailyRewardInfo::DailyReward;

class DailyRewardTest : public EconomyTest::Fixture {
protected:
    DailyRewardInfo& Daily() { return offers->DailyRewards(); }
    /// One lawn as the mowing state plays it, then the reward the sequence after it asks for.
    Reward MowLawn(double minutes = 3.0) {
        // Asked before the session opens and the minutes pass, then handed to RegisterLawnMowed,
        // so the lawn is judged by the day it began.
        bool daily = Daily().IsNewDay();
        Daily().InitSession();
        Advance(minutes * 60.0);
        Daily().RegisterLawnMowed(daily);
        Reward reward = Daily().GetRewardForThisLawn();
        if (reward != Reward::NONE) Daily().AckReward();
        return reward;
    }
};

TEST_F(DailyRewardTest, TheFirstLawnOfEachDayCountsAndEveryFifthDayIsAWeek) {
    EXPECT_EQ(MowLawn(), Reward::NONE) << "the record was made today";
    std::vector<Reward> rewards;
    for (int day = 1; day <= 10; ++day) {
        AdvanceDays(1);
        rewards.push_back(MowLawn());
        EXPECT_EQ(MowLawn(), Reward::NONE) << "a second lawn the same day";
        if (day % 3 == 0) AdvanceDays(2); // days without play do not break the count
    }
    std::vector<Reward> expected(10, Reward::DAILY);
    // Indexes 4 and 9 are the fifth and tenth rewarded days; the two idle days after days 3, 6 and
    // 9 add nothing to the count.
    expected[4] = expected[9] = Reward::WEEK_COMPLETE;
    EXPECT_EQ(rewards, expected);
    EXPECT_EQ(Daily().GetConsequtiveDays(), 10);
    EXPECT_EQ(host.GetStat("bestStreak"), 10.f);
}

TEST_F(DailyRewardTest, ALongAbsenceStartsAtFourteenDaysAndNoRewardBeforeTheFirstStreet) {
    host.street = 0;
    AdvanceDays(1);
    EXPECT_EQ(MowLawn(), Reward::NONE);
    EXPECT_FALSE(Daily().GetDailyNotification().has_value());
    host.street = 1;
    AdvanceDays(1);
    EXPECT_EQ(MowLawn(0), Reward::DAILY);
    // One hour short of 14 full days, though the calendar date is 14 later: absence goes by
    // elapsed time, not by dates.
    Advance(13 * 86400.0 + 23 * 3600.0);
    EXPECT_EQ(MowLawn(0), Reward::DAILY);
    AdvanceDays(14);
    EXPECT_EQ(MowLawn(0), Reward::LONG_ABSENSE_REWARD);
}

TEST_F(DailyRewardTest, AnUncollectedRewardIsNotOfferedAgainAfterARestartAndAGiftMakesOneDue) {
    AdvanceDays(1);
    bool daily = Daily().IsNewDay();
    Daily().InitSession();
    Daily().RegisterLawnMowed(daily);
    EXPECT_EQ(Daily().GetRewardForThisLawn(), Reward::DAILY);
    Restart(); // the reel never paid out
    EXPECT_EQ(Daily().GetConsequtiveDays(), 1);
    EXPECT_EQ(Daily().GetRewardForThisLawn(), Reward::NONE);
    offers->GiftAdjustStreak(4);
    // A gift only raises the count, so 2 after 4 leaves it at 4.
    offers->GiftAdjustStreak(2);
    EXPECT_EQ(Daily().GetConsequtiveDays(), 4);
    EXPECT_EQ(MowLawn(), Reward::DAILY) << "same date, but the gift raised the count";
}

TEST_F(DailyRewardTest, TheReminderWaitsForTomorrowLateInTheEvening) {
    AdvanceDays(1);
    Advance((14 * 60 + 40) * 60.0); // 23:40
    MowLawn(3);
    Engine::DateTime firstLawn = host.NowSystem() - Engine::TimeSpan::FromMinutes(3);
    Advance((23 * 60 + 47) * 60.0); // 23:30 the next day, its lawn still to come
    ASSERT_TRUE(Daily().IsNewDay());
    auto reminder = Daily().GetDailyNotification();
    ASSERT_TRUE(reminder);
    EXPECT_EQ(reminder->id, 4);
    EXPECT_EQ(reminder->fireAt, firstLawn + Engine::TimeSpan::FromDays(1)) << "one hour from now is tomorrow";
    EXPECT_EQ(Daily().GetAbsenceNotification()->fireAt, firstLawn + Engine::TimeSpan::FromDays(14));
    // Now 23:50, ten minutes past the 23:40 at which the reminder was due.
    Advance(20 * 60.0);
    EXPECT_FALSE(Daily().GetDailyNotification()) << "a time already passed gives none";
}
