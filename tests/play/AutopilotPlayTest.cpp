// The driver's autopilot plays the real game from an empty data directory, by swipes alone: every yard it is
// given must be mowed to the last blade, with nothing logged as an error; the same seed and clock must give the
// same progress record, and a game started again on that record must stand at the same unfinished yard.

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

// Twelve yards take the tutorial, every yard size and the first streets' props; undrawn, they play in seconds.
// Under the address checker every frame costs many times more, and six yards still take the guided first yard,
// the first rewards and three yard sizes.
#if defined(__SANITIZE_ADDRESS__)
constexpr int YARDS = 6;
#else
constexpr int YARDS = 12;
#endif

struct DriveResult {
    std::vector<nlohmann::json> answers;
    std::string playerData;
};

/// A data directory of its own for one test, removed afterwards.
class DataDir {
public:
    explicit DataDir(const std::string& name)
        : m_path(std::filesystem::temp_directory_path() / ("gs-autopilot-" + std::to_string(getpid()) + name)) {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~DataDir() { std::filesystem::remove_all(m_path); }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// Runs the driver on a data directory with these commands and gives back its answers and saved record.
DriveResult Drive(const DataDir& dir, const std::string& commands) {
    std::ofstream(dir.Path() / "commands.txt") << commands;
    const std::string line = (TestEnv::BuildDir() / "greenstripe-drive").string() + " --data-dir " +
                             dir.Path().string() + " --seed 7 --clock 2027-03-01T09:00:00 < " +
                             (dir.Path() / "commands.txt").string() + " 2>> " + (dir.Path() / "log.txt").string();
    DriveResult run;
    if (FILE* out = popen(line.c_str(), "r")) {
        char buffer[1 << 16];
        while (fgets(buffer, sizeof buffer, out))
            run.answers.push_back(nlohmann::json::parse(buffer, nullptr, false));
        pclose(out);
    }
    Engine::SettingsStore store(dir.Path() / "save.db");
    run.playerData = store.GetString("PLAYER_DATA");
    return run;
}

/// What names the yard waiting at home: its street, its house and the blades it starts with.
nlohmann::json YardAtHome(const nlohmann::json& state) {
    return {{"street", state["street"]}, {"house", state["house"]}, {"grassLeft", state["grassLeft"]}};
}

} // namespace

TEST(AutopilotPlay, MowsYardsToTheLastBladeByDrivingLikeAPlayer) {
    const std::string commands = "play " + std::to_string(YARDS) + "\nstate\nquit\n";
    DataDir dir("a");
    DriveResult first = Drive(dir, commands);
    ASSERT_EQ(first.answers.size(), 3u);
    const nlohmann::json& play = first.answers[0];
    ASSERT_TRUE(play.value("ok", false)) << play.dump();
    const nlohmann::json& state = first.answers[1];
    EXPECT_EQ(state["state"], "home");
    EXPECT_EQ(state["yards"], YARDS);
    EXPECT_GT(state["grassLeft"].get<int>(), 0) << "the next yard waits, unmowed";
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();

    DataDir again("b");
    DriveResult second = Drive(again, commands);
    EXPECT_FALSE(first.playerData.empty());
    EXPECT_EQ(first.playerData, second.playerData) << "the same seed and clock play the same game";

    DriveResult restart = Drive(dir, "wait 3\nstate\nquit\n");
    ASSERT_EQ(restart.answers.size(), 3u);
    const nlohmann::json& restarted = restart.answers[1];
    EXPECT_EQ(restarted["state"], "home");
    EXPECT_EQ(restarted["yards"], YARDS);
    EXPECT_EQ(YardAtHome(restarted), YardAtHome(state)) << "a restart builds the same unfinished yard";
    EXPECT_TRUE(restarted["errors"].empty()) << restarted["errors"].dump();
}
