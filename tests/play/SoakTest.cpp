// Long play and rough handling of the real game, each in a driver process of its own. Each test runs a short cut
// of itself by default; scripts/soak runs the long versions by setting the GS_SOAK_* variables. Every test prints
// one summary line starting with "soak".

#include "DriverProcess.h"
#include "RoughPlay.h"

#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using nlohmann::json;
using PlayTest::DriverProcess;

/// Under the address checker every frame costs many times more: the short cuts shrink by half again there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int SHORT_CUT_DIVISOR = 2;
#else
constexpr int SHORT_CUT_DIVISOR = 1;
#endif

/// A long version's size from the environment, or the short cut's.
int Scale(const char* name, int shortCut) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : std::max(1, shortCut / SHORT_CUT_DIVISOR);
}

class DataDir {
public:
    explicit DataDir(const std::string& name)
        : m_path(std::filesystem::temp_directory_path() / ("gs-soak-" + std::to_string(getpid()) + "-" + name)) {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~DataDir() {
        // A failed run keeps its folder and log for a look.
        if (!::testing::Test::HasFailure()) std::filesystem::remove_all(m_path);
    }
    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path Log() const { return m_path / "drive.log"; }
    std::vector<std::string> Args(int seed) const {
        return {"--data-dir", m_path.string(), "--seed", std::to_string(seed), "--clock", "2027-03-01T09:00:00"};
    }

private:
    std::filesystem::path m_path;
};

bool Ok(const std::optional<json>& answer) {
    return answer && answer->is_object() && answer->value("ok", false);
}

std::string Dump(const std::optional<json>& answer) {
    return answer ? answer->dump() : "no answer";
}

/// What a finished game left on disk: the yards and coins of its last complete flush, read from a copy so that
/// opening the store cannot change the original.
struct Flushed {
    int yards = -1;
    int coins = -1;
};

Flushed ReadFlushed(const std::filesystem::path& dir) {
    const std::filesystem::path copy = dir / "copy";
    std::filesystem::remove_all(copy);
    std::filesystem::create_directories(copy);
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("save.db"))
            std::filesystem::copy_file(entry.path(), copy / entry.path().filename());
    Flushed out;
    {
        Engine::SettingsStore store(copy / "save.db");
        const json player = json::parse(store.GetString("PLAYER_DATA"), nullptr, false);
        const json wallet = json::parse(store.GetString("CH"), nullptr, false);
        if (player.is_object()) out.yards = player.value("numLevelsCompleted", -1);
        if (wallet.is_object()) out.coins = wallet.value("localBal", -1);
    }
    std::filesystem::remove_all(copy);
    return out;
}

/// How a driver process ended, from its wait status.
std::string Ended(int status) {
    if (status == -1) return "not started";
    if (WIFSIGNALED(status)) return fmt::format("killed by signal {}", WTERMSIG(status));
    return fmt::format("exit status {}", WEXITSTATUS(status));
}

int DamagedSaves(const std::filesystem::path& dir) {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("save.db.damaged")) ++n;
    return n;
}

} // namespace

TEST(Soak, TheAutopilotPlaysYardAfterYardOverSimulatedWeeks) {
    const int yards = Scale("GS_SOAK_YARDS", 16);
    // Four yards a day of the device's clock.
    constexpr int CLOCK_PER_YARD = 6 * 3600;
    const int statsEvery = std::max(1, yards / 8);
    DataDir dir("autopilot");
    DriverProcess driver(dir.Args(7), dir.Log());
    std::vector<json> samples;
    for (int yard = 1; yard <= yards; ++yard) {
        const auto play = driver.Ask("play 1");
        ASSERT_TRUE(Ok(play)) << "yard " << yard << ": " << Dump(play);
        ASSERT_TRUE(Ok(driver.Ask(fmt::format("clock {}", CLOCK_PER_YARD))));
        if (yard % statsEvery == 0) {
            const auto stats = driver.Ask("stats");
            ASSERT_TRUE(Ok(stats)) << Dump(stats);
            samples.push_back(*stats);
        }
    }
    const auto state = driver.Ask("state");
    ASSERT_TRUE(Ok(state)) << Dump(state);
    EXPECT_EQ((*state)["yards"].get<int>(), yards);
    EXPECT_EQ(RoughPlay::Unexpected((*state)["errors"]), std::vector<std::string>{});

    // What the game holds at the idle home screen must level off: the second half of the run may not hold
    // much more than the first half did at its most.
    ASSERT_GE(samples.size(), 2u);
    auto most = [&](const char* key, size_t from, size_t to) {
        double m = 0.0;
        for (size_t i = from; i < to; ++i)
            m = std::max(m, samples[i][key].get<double>());
        return m;
    };
    const size_t half = samples.size() / 2;
    struct Bound {
        const char* key;
        double factor;
        double slack;
    };
    const Bound BOUNDS[] = {
        {"objects", 1.3, 50.0}, {"routines", 1.3, 10.0}, {"tweens", 1.3, 10.0}, {"rssMb", 1.2, 20.0}};
    std::string summary;
    for (const Bound& b : BOUNDS) {
        const double early = most(b.key, 0, half), late = most(b.key, half, samples.size());
        EXPECT_LE(late, early * b.factor + b.slack) << b.key << " keeps growing";
        summary += fmt::format(", {} {:.0f} then {:.0f}", b.key, early, late);
    }
    const json& last = samples.back();
    std::cout << fmt::format("soak autopilot: {} yards over {} simulated days{}; last logic frame p50 {} ms, p99 {} ms",
                             yards, yards * CLOCK_PER_YARD / 86400, summary, last["logicMs"]["p50"].get<double>(),
                             last["logicMs"]["p99"].get<double>())
              << std::endl;
}

TEST(Soak, TheMonkeyOverManySeedsAndStagesLeavesAGameThatStillFinishesAYard) {
    const int seeds = Scale("GS_SOAK_MONKEY_SEEDS", 2);
    const int seconds = Scale("GS_SOAK_MONKEY_SECONDS", 90);
    // The stages of progress a run starts from: the first start, and a few streets in.
    const int STAGES[] = {0, 6};
    int played = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        for (int stage : STAGES) {
            SCOPED_TRACE(fmt::format("seed {}, after {} yards", seed, stage));
            DataDir dir(fmt::format("monkey-{}-{}", seed, stage));
            DriverProcess driver(dir.Args(seed), dir.Log());
            if (stage > 0) {
                ASSERT_TRUE(Ok(driver.Ask(fmt::format("play {}", stage))));
            }
            const auto monkey = driver.Ask(fmt::format("monkey {}", seconds));
            ASSERT_TRUE(Ok(monkey)) << Dump(monkey);
            const auto before = driver.Ask("state");
            ASSERT_TRUE(Ok(before));
            const auto play = driver.Ask("play 1");
            ASSERT_TRUE(Ok(play)) << Dump(play) << "; after the monkey: " << Dump(before);
            EXPECT_EQ((*play)["yards"].get<int>(), (*before)["yards"].get<int>() + 1);
            const auto after = driver.Ask("state");
            ASSERT_TRUE(Ok(after));
            EXPECT_EQ(RoughPlay::Unexpected((*after)["errors"]), std::vector<std::string>{});
            played += seconds;
        }
    }
    std::cout << fmt::format("soak monkey: {} runs, {:.2f} game hours", seeds * std::size(STAGES), played / 3600.0)
              << std::endl;
}

TEST(Soak, AKillAtAnyMomentLosesNoFlushedYardOrCoin) {
    const int kills = Scale("GS_SOAK_KILLS", 10);
    DataDir dir("kills");
    std::mt19937 random(17);
    // The yards and coins that the game had answered for at the idle home screen, which flushes on entry, and
    // what the last killed game left on disk.
    int answeredYards = 0, answeredCoins = 0;
    Flushed flushed{0, -1};
    int midPlay = 0, atStart = 0;
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE(fmt::format("start {}", k + 1));
        DriverProcess driver(dir.Args(k + 1), dir.Log());
        const auto start = driver.Ask("state", 60);
        ASSERT_TRUE(Ok(start)) << Dump(start) << ", " << Ended(driver.Close());
        EXPECT_EQ(DamagedSaves(dir.Path()), 0) << "the save did not load";
        EXPECT_EQ(RoughPlay::Unexpected((*start)["errors"]), std::vector<std::string>{});
        if (k > 0) {
            EXPECT_EQ((*start)["yards"].get<int>(), flushed.yards) << "the restart must load what was flushed";
            EXPECT_EQ((*start)["coins"].get<int>(), flushed.coins);
        }
        if (std::uniform_int_distribution<int>(0, 4)(random) == 0) {
            // Now and then a kill while the game has only just started.
            ++atStart;
        } else {
            const auto play = driver.Ask("play 1");
            ASSERT_TRUE(Ok(play)) << Dump(play);
            const auto home = driver.Ask("state");
            ASSERT_TRUE(Ok(home));
            answeredYards = (*home)["yards"].get<int>();
            answeredCoins = (*home)["coins"].get<int>();
            ASSERT_TRUE(driver.Send("play 3"));
            ++midPlay;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 400)(random)));
        driver.Kill();
        flushed = ReadFlushed(dir.Path());
        EXPECT_GE(flushed.yards, answeredYards) << "a yard that the home screen had saved was lost";
        EXPECT_GE(flushed.coins, answeredCoins) << "coins that the home screen had saved were lost";
    }
    DriverProcess last(dir.Args(kills + 1), dir.Log());
    const auto play = last.Ask("play 1");
    EXPECT_TRUE(Ok(play)) << Dump(play);
    std::cout << fmt::format("soak kills: {} kills ({} mid-play, {} just after the start), {} yards kept", kills,
                             midPlay, atStart, flushed.yards)
              << std::endl;
}
