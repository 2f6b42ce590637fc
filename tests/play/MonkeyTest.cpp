// The driver's monkey handles the real game roughly, through the pointer and the keys, from a first start and
// from the middle of a game; afterwards the autopilot must still finish a yard, and the game must never quit.

#include "RoughPlay.h"

#include "app/GameApp.h"
#include "drive/Driver.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/resources/Templates.h"
#include "framework/core/GameTarn.h"
#include "framework/ui/TarnUI.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace App;

namespace {

constexpr Engine::Vec2i SCREEN{720, 1280};

class MonkeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::ClearErrors();
        m_dir = std::filesystem::temp_directory_path() / ("gs-monkey-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_dir);
        AppOptions o;
        o.dataDir = m_dir.string();
        o.seed = 5;
        o.clock = "2027-03-01T09:00:00";
        Engine::Screen::SetSize(SCREEN);
        m_app = std::make_unique<GameApp>(o, GameApp::Mode::Driver);
        std::string error;
        ASSERT_TRUE(m_app->Start(error)) << error;
        m_driver = std::make_unique<Drive::Driver>(*m_app, SCREEN);
    }
    void TearDown() override {
        m_driver.reset();
        m_app.reset();
        std::filesystem::remove_all(m_dir);
    }
    Drive::Json Ask(const std::string& line) { return Drive::Json::parse(m_driver->Session().Handle(line)); }

    /// A monkey run, then one yard by the autopilot, with nothing unexpected logged.
    void MonkeyThenAYard(int seconds) {
        const Drive::Json monkey = Ask("monkey " + std::to_string(seconds));
        ASSERT_TRUE(monkey["ok"].get<bool>()) << monkey.dump();
        EXPECT_GT(monkey["taps"].get<int>() + monkey["buttonTaps"].get<int>(), 0) << monkey.dump();
        EXPECT_GT(monkey["swipes"].get<int>(), 0) << monkey.dump();
        EXPECT_GT(monkey["backs"].get<int>(), 0) << monkey.dump();
        EXPECT_FALSE(m_app->WantsToQuit());
        const int yards = Ask("state")["yards"].get<int>();
        const Drive::Json play = Ask("play 1");
        ASSERT_TRUE(play["ok"].get<bool>()) << play.dump();
        EXPECT_EQ(play["yards"].get<int>(), yards + 1);
        const Drive::Json state = Ask("state");
        EXPECT_EQ(state["state"], "home");
        EXPECT_EQ(RoughPlay::Unexpected(state["errors"]), std::vector<std::string>{});
    }

    std::filesystem::path m_dir;
    std::unique_ptr<GameApp> m_app;
    std::unique_ptr<Drive::Driver> m_driver;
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
    EXPECT_TRUE(m_app->GetRuntime().IsFocused());
    EXPECT_EQ(m_app->Network().Override(), std::nullopt);
}

TEST_F(MonkeyTest, TheQuitQuestionIsAnsweredNoEveryTime) {
    // Past the first game's guide, the back key at home asks before quitting.
    ASSERT_TRUE(Ask("play 1")["ok"].get<bool>());
    ASSERT_TRUE(Ask("back")["ok"].get<bool>());
    EXPECT_FALSE(Ask("state")["dialog"].is_null()) << "the back key at home asks before quitting";
    const Drive::Json monkey = Ask("monkey 240");
    ASSERT_TRUE(monkey["ok"].get<bool>()) << monkey.dump();
    EXPECT_GT(monkey["quitsDeclined"].get<int>(), 0) << monkey.dump();
    EXPECT_FALSE(m_app->WantsToQuit());
    EXPECT_FALSE(Tarn::GameTarn::InstanceTarn()->IsQuitting());
}
