/*
 * Checks helpers for links, encoding, random picks, retries and waiting. The first tests compare
 * the results of direct calls, while the retry and waiting tests let time pass by ticking a scene.
 * `TaskUtils::WaitUntil` runs as a routine of a component and reports through an outcome object
 * that the test shares with it.
 */
#include "framework/toolkit/DeepLinkHelper.h"
#include "framework/toolkit/ExponentialRetry.h"
#include "framework/toolkit/OrlUtils.h"
#include "framework/toolkit/TaskUtils.h"
#include "framework/toolkit/WebUtils.h"

#include "engine/scene/Scene.h"
#include "framework/LogCapture.h"

#include <gtest/gtest.h>

#include <set>

using namespace Tarn;

TEST(Links, QueryParametersAreSplitJoinedAndNeverPercentDecoded) {
    using Map = std::map<std::string, std::string>;
    EXPECT_EQ(DeepLinkHelper::DecodeQueryParameters("x?minVersion=12&eventId=summer", '?'),
              (Map{{"minVersion", "12"}, {"eventId", "summer"}}));
    // A repeated key joins its values with a comma in the order read. A semicolon separates pairs
    // just as "&" does, and a key without "=" gets an empty value.
    EXPECT_EQ(DeepLinkHelper::DecodeQueryParameters("x?a=1&a=2;b", '?'), (Map{{"a", "1,2"}, {"b", ""}}));
    // A pair is cut at its first "=", so the value may contain more of them.
    EXPECT_EQ(DeepLinkHelper::DecodeQueryParameters("x?a=b=c", '?'), (Map{{"a", "b=c"}}));
    // A second split character ends the query, and what follows it is dropped.
    EXPECT_EQ(DeepLinkHelper::DecodeQueryParameters("x?a=1?c=3", '?'), (Map{{"a", "1"}}));
    EXPECT_EQ(DeepLinkHelper::DecodeQueryParameters("x?a=%20", '?'), (Map{{"a", "%20"}}));
    EXPECT_TRUE(DeepLinkHelper::DecodeQueryParameters("no split", '?').empty());
    LogCapture log;
    // One pair without a key rejects the whole link: the valid a=1 is lost too, and one error is
    // logged.
    EXPECT_TRUE(DeepLinkHelper::DecodeQueryParameters("x?a=1&=", '?').empty());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0].rfind("Invalid Deeplink ", 0), 0u);
}

TEST(Links, Base64AndCurrency) {
    // Missing padding is accepted when decoding, while encoding writes it.
    EXPECT_EQ(WebUtils::FromBase64("bW93ZXI"), "mower");
    EXPECT_EQ(WebUtils::ToBase64("mower"), "bW93ZXI=");
    EXPECT_EQ(OrlUtils::StripCurrency("£1,234.50"), "1234.50");
    EXPECT_EQ(OrlUtils::StringToHash("lawn"), OrlUtils::StringToHash("lawn"));
    std::vector<std::optional<std::string>> dest(4);
    // Neither five picks nor four slots can be filled from three candidates. Each candidate is
    // used once and the last slot stays empty; the set would shrink below three on a repeat.
    OrlUtils::SelectRandomNoRepeat(5, dest, {"a", "b", "c"});
    std::set<std::string> picked;
    for (int i = 0; i < 3; ++i)
        picked.insert(dest[static_cast<size_t>(i)].value());
    EXPECT_EQ(picked.size(), 3u);
    EXPECT_FALSE(dest[3]);
}

TEST(Retries, BackOffGrowsWithTheSquareOfTheAttempts) {
    Engine::Scene scene;
    // The wait is 30 × attempts², capped at 900: 30 after one attempt, 120 after two. Eight
    // attempts would give 1920, so 900 applies.
    ExponentialRetry retry(scene.Time(), 30, 900);
    EXPECT_TRUE(retry.CanRetry());
    auto advanceTo = [&](double seconds) {
        while (scene.Time().Time() < seconds)
            scene.Tick(0.5f);
    };
    advanceTo(100);
    retry.DoAttempt();
    EXPECT_FLOAT_EQ(retry.NextAttempt(), 130.f);
    advanceTo(130);
    // At exactly the next attempt time a retry is still refused. Ticks of 0.5 are exact in
    // floating point, so the clock lands on 130 itself.
    EXPECT_FALSE(retry.CanRetry());
    advanceTo(130.5);
    EXPECT_TRUE(retry.CanRetry());
    retry.DoAttempt();
    EXPECT_FLOAT_EQ(retry.NextAttempt() - static_cast<float>(scene.Time().Time()), 120.f);
    for (int i = 0; i < 6; ++i)
        retry.DoAttempt();
    EXPECT_FLOAT_EQ(retry.NextAttempt() - static_cast<float>(scene.Time().Time()), 900.f);
    retry.Success();
    EXPECT_TRUE(retry.CanRetry());
}

namespace {
// Has no behaviour; it gives the routine a component to run on.
struct Waiter : Engine::Component {};
} // namespace

// Mend: the condition was polled on a pool thread and went on being polled after the time-out.
TEST(Tasks, ConditionsArePolledOnTheMainThreadUntilTheTimeOut) {
    Engine::Scene scene;
    Waiter& owner = scene.CreateObject("waiter").AddComponent<Waiter>();
    std::thread::id main = std::this_thread::get_id();
    int polls = 0;
    bool offMain = false;
    // Shared with the routine, so the result can still be read once the routine has ended.
    auto outcome = std::make_shared<TaskUtils::Outcome>();
    auto never = [&] {
        ++polls;
        offMain = offMain || std::this_thread::get_id() != main;
        return false;
    };
    owner.StartRoutine(TaskUtils::WaitUntil(never, 25, 100, "GetAuthTokenInfo", outcome));
    for (int i = 0; i < 60; ++i)
        scene.Tick();
    EXPECT_EQ(outcome->error, "The operation has timed out. GetAuthTokenInfo");
    // The count is taken after the time-out; one more poll during the next 60 ticks would change
    // it.
    int pollsAtTimeOut = polls;
    for (int i = 0; i < 60; ++i)
        scene.Tick();
    EXPECT_EQ(polls, pollsAtTimeOut);
    EXPECT_FALSE(offMain);

    auto ready = std::make_shared<TaskUtils::Outcome>();
    // A condition that holds at the first poll finishes inside `StartRoutine`, which then returns
    // nothing to wait for. The outcome is ready without a tick.
    EXPECT_FALSE(owner.StartRoutine(TaskUtils::WaitUntil([] { return true; }, 25, 100, "x", ready)));
    EXPECT_TRUE(ready->finished);
}
