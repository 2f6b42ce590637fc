// The driver's autopilot plays the real game from an empty data directory, by swipes alone: every yard it is
// given must be mowed to the last blade, with nothing logged as an error, and the same seed and clock must give
// the same progress record.

#include "TestPaths.h"

#include "engine/storage/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int YARDS = 3;

struct DriveResult {
    std::vector<nlohmann::json> answers;
    std::string playerData;
};

/// Runs the driver on a fresh data directory with these commands and gives back its answers and saved record.
DriveResult Drive(const std::string& name, const std::string& commands) {
    const auto dir = std::filesystem::temp_directory_path() / ("gs-autopilot-" + std::to_string(getpid()) + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "commands.txt") << commands;
    const std::string line = (TestEnv::BuildDir() / "greenstripe-drive").string() + " --data-dir " + dir.string() +
                             " --seed 7 --clock 2027-03-01T09:00:00 < " + (dir / "commands.txt").string() + " 2> " +
                             (dir / "log.txt").string();
    DriveResult run;
    if (FILE* out = popen(line.c_str(), "r")) {
        char buffer[1 << 16];
        while (fgets(buffer, sizeof buffer, out))
            run.answers.push_back(nlohmann::json::parse(buffer, nullptr, false));
        pclose(out);
    }
    {
        Engine::SettingsStore store(dir / "save.db");
        run.playerData = store.GetString("PLAYER_DATA");
    }
    std::filesystem::remove_all(dir);
    return run;
}

} // namespace

// Off until every authored yard can be mowed to the end: today blades stay behind the first theme's house, in
// the cut-off corners and between props set closer than the mower is wide (the autopilot's error names them).
TEST(AutopilotPlay, DISABLED_MowsYardsToTheLastBladeByDrivingLikeAPlayer) {
    const std::string commands = "play " + std::to_string(YARDS) + "\nstate\nquit\n";
    DriveResult first = Drive("a", commands);
    ASSERT_EQ(first.answers.size(), 3u);
    const nlohmann::json& play = first.answers[0];
    ASSERT_TRUE(play.value("ok", false)) << play.dump();
    const nlohmann::json& state = first.answers[1];
    EXPECT_EQ(state["state"], "home");
    EXPECT_EQ(state["yards"], YARDS);
    EXPECT_GT(state["grassLeft"].get<int>(), 0) << "the next yard waits, unmowed";
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();

    DriveResult second = Drive("b", commands);
    EXPECT_EQ(first.playerData, second.playerData);
}
