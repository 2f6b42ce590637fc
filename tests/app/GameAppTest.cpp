/*
 * Runs GameApp on throwaway folders under the temp directory and checks what one game leaves for
 * the next. At gives each game the same seed and clock, so only the folder and the test's own
 * writes differ. Two games share state through that folder alone, so a scope ends the first before
 * the second opens it, except where the clash itself is tested.
 */
#include "app/GameApp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

using namespace App;

namespace {

std::filesystem::path FreshFolder(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("gs-app-" + std::to_string(getpid()) + "-" + name);
    // Clears what an earlier run left; a missing folder is no error. The folder isn't created
    // here, so a test that writes into it first must make it.
    std::filesystem::remove_all(dir);
    return dir;
}

AppOptions At(const std::filesystem::path& dir) {
    AppOptions o;
    o.dataDir = dir.string();
    o.seed = 7;
    o.clock = "2027-03-01T09:00:00";
    return o;
}

} // namespace

TEST(GameApp, FocusLossAndQuitReachTheDisk) {
    auto dir = FreshFolder("flush");
    {
        GameApp app(At(dir), GameApp::Mode::Driver);
        std::string error;
        ASSERT_TRUE(app.Start(error)) << error;
        app.Store().SetInt("coins", 5);
        app.Tick();
        app.SetFocus(false); // the game saves here without flushing; the engine flushes after it
        // Set after the focus-loss save, so finding it in the second game proves that a later save
        // took place.
        app.Store().SetInt("late", 1);
        app.SetFocus(true);
        app.Store().SetString("name", "Maisie");
        app.Quit();
    }
    {
        GameApp again(At(dir), GameApp::Mode::Driver);
        std::string error;
        ASSERT_TRUE(again.Start(error)) << error;
        EXPECT_EQ(again.Store().GetInt("coins"), 5);
        EXPECT_EQ(again.Store().GetInt("late"), 1);
        EXPECT_EQ(again.Store().GetString("name"), "Maisie");
    }
    // Only once the second game has closed: it flushes on the way out.
    std::filesystem::remove_all(dir);
}

TEST(GameApp, SecondGameOnOneFolderAndBadServicesFileAreRefused) {
    auto dir = FreshFolder("refuse");
    {
        GameApp first(At(dir), GameApp::Mode::Driver);
        std::string error;
        ASSERT_TRUE(first.Start(error)) << error;
        GameApp second(At(dir), GameApp::Mode::Driver);
        EXPECT_FALSE(second.Start(error));
        EXPECT_NE(error.find("already running"), std::string::npos) << error;
    }

    auto other = FreshFolder("services");
    std::filesystem::create_directories(other);
    const std::pair<const char*, const char*> cases[] = {
        {R"({"gameServer": 5})", "/gameServer"},
        {R"({"ntpHost": "pool", "extra": true})", "/extra"},
        {R"({"region": "Narnia"})", "/region"},
        {"{not json", "line 1"},
    };
    for (const auto& [text, place] : cases) {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before Start reads it, and each case replaces the last.
        std::ofstream(other / "services.json") << text;
        GameApp app(At(other), GameApp::Mode::Driver);
        std::string why;
        EXPECT_FALSE(app.Start(why)) << text;
        EXPECT_NE(why.find("services.json"), std::string::npos) << why;
        EXPECT_NE(why.find(place), std::string::npos) << why;
    }
    std::filesystem::remove_all(dir);
    std::filesystem::remove_all(other);
}

TEST(GameApp, ClockFlagIsLocalTime) {
    EXPECT_TRUE(ParseClockFlag("2027-03-01T09:00:00").has_value());
    EXPECT_FALSE(ParseClockFlag("tomorrow").has_value());
    // Well formed, but February has no 30th: the date is checked as well as the layout.
    EXPECT_FALSE(ParseClockFlag("2027-02-30T09:00:00").has_value());
}
