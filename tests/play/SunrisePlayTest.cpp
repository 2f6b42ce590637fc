// A new day at home opens with the sunrise: started on the next calendar day, the game raises the sun over the
// yard waiting to be mowed and gives that lawn the daily reward's look before the home screen comes in.

#include "DriverProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

} // namespace

TEST(Sunrise, TheNextDaysFirstStartRaisesTheSunAndDressesTheLawnOnceButASameDayStartDoesNot) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("gs-sunrise-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const std::filesystem::path log = dir / "drive.log";
    auto start = [&](const char* clock) {
        return std::make_unique<PlayTest::DriverProcess>(
            std::vector<std::string>{"--data-dir", dir.string(), "--seed", "7", "--clock", clock}, log);
    };
    constexpr const char* EFFECTS = "Level: Set up effects for daily reward.";
    {
        // Three yards reach the first street, from which the daily reward counts.
        auto game = start("2027-03-01T09:00:00");
        const auto play = game->Ask("play 3");
        ASSERT_TRUE(play && (*play)["ok"].get<bool>()) << (play ? play->dump() : "no answer");
    }
    EXPECT_EQ(Count(Contents(log), EFFECTS), 0u) << "no sunrise on the first day";
    {
        auto game = start("2027-03-01T18:00:00");
        ASSERT_TRUE(game->Ask("wait 6"));
    }
    EXPECT_EQ(Count(Contents(log), EFFECTS), 0u) << "the same day again has no sunrise";
    {
        auto game = start("2027-03-02T08:00:00");
        ASSERT_TRUE(game->Ask("wait 6"));
        const auto state = game->Ask("state");
        ASSERT_TRUE(state && (*state)["ok"].get<bool>());
        EXPECT_EQ((*state)["screen"], "home") << "the home screen comes in after the sunrise";
        EXPECT_EQ((*state)["errors"], nlohmann::json::array());
    }
    EXPECT_EQ(Count(Contents(log), EFFECTS), 1u) << "the next day's first start raises the sun once";
    std::filesystem::remove_all(dir);
}
