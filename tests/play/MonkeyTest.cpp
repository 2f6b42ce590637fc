// The driver's monkey handles the real game roughly, through the pointer and the keys, from a first start and
// from the middle of a game; afterwards the autopilot must still finish a yard, and the game must never quit.

#include "DrivenGame.h"
#include "RoughPlay.h"

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/resources/Templates.h"
#include "framework/core/GameTarn.h"
#include "framework/ui/TarnUI.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace App;

namespace {

class MonkeyTest : public PlayTest::DrivenGame {
protected:
    MonkeyTest() : DrivenGame("monkey", 5) {}

    /// A monkey run, then one yard by the autopilot, with nothing unexpected logged.
    void MonkeyThenAYard(int seconds) {
        const Drive::Json monkey = Ask("monkey " + std::to_string(seconds));
        ASSERT_TRUE(monkey["ok"].get<bool>()) << monkey.dump();
        EXPECT_GT(monkey["taps"].get<int>() + monkey["buttonTaps"].get<int>(), 0) << monkey.dump();
        EXPECT_GT(monkey["swipes"].get<int>(), 0) << monkey.dump();
        EXPECT_GT(monkey["backs"].get<int>(), 0) << monkey.dump();
        EXPECT_FALSE(app->WantsToQuit());
        const int yards = Ask("state")["yards"].get<int>();
        const Drive::Json play = Ask("play 1");
        ASSERT_TRUE(play["ok"].get<bool>()) << play.dump();
        EXPECT_EQ(play["yards"].get<int>(), yards + 1);
        const Drive::Json state = Ask("state");
        EXPECT_EQ(state["state"], "home");
        EXPECT_EQ(RoughPlay::Unexpected(state["errors"]), std::vector<std::string>{});
    }
};

} // namespace

TEST_F(MonkeyTest, RoughHandlingFromTheFirstStartAndMidGameLeavesAPlayableGame) {
    {
        SCOPED_TRACE("first start");
        MonkeyThenAYard(90);
    }
    ASSERT_TRUE(Ask("play 3")["ok"].get<bool>());
    {
        SCOPED_TRACE("mid-game");
        MonkeyThenAYard(90);
    }
    // It leaves the game in front of the player, on the network it found.
    EXPECT_TRUE(app->GetRuntime().IsFocused());
    EXPECT_EQ(app->Network().Override(), std::nullopt);
}

TEST_F(MonkeyTest, TheQuitQuestionIsAnsweredNoEveryTime) {
    // Past the first game's guide, the back key at home asks before quitting.
    ASSERT_TRUE(Ask("play 1")["ok"].get<bool>());
    ASSERT_TRUE(Ask("back")["ok"].get<bool>());
    EXPECT_FALSE(Ask("state")["dialog"].is_null()) << "the back key at home asks before quitting";
    const Drive::Json monkey = Ask("monkey 240");
    ASSERT_TRUE(monkey["ok"].get<bool>()) << monkey.dump();
    EXPECT_GT(monkey["quitsDeclined"].get<int>(), 0) << monkey.dump();
    EXPECT_FALSE(app->WantsToQuit());
    EXPECT_FALSE(Tarn::GameTarn::InstanceTarn()->IsQuitting());
}
