// Long play and rough handling of the real game, each in a driver process of its own. Each test runs a short cut
// of itself by default; scripts/soak runs the long versions by setting the GS_SOAK_* variables. Every test prints
// one summary line starting with "soak".

#include "DriverProcess.h"
#include "Mutations.h"
#include "RoughPlay.h"
#include "TestPaths.h"

#include "engine/storage/SettingsStore.h"
#include "engine/storage/SqliteDatabase.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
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

namespace {

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

/// The remote values a game can be sent, each as authored: damage starts from what a server would really send.
json AuthoredRemoteValues() {
    auto authored = [](const char* file, const char* member) {
        const auto text = ReadText(TestEnv::SourceDir() / "content/settings" / file);
        const json doc = text ? json::parse(*text, nullptr, false) : json();
        return doc.is_object() && doc.contains(member) ? doc[member] : json::object();
    };
    return {{"economy", authored("inventory.json", "m_economyData")},
            {"sales", authored("offerManager.json", "m_salesConfigData")},
            {"ad_timing_settings_v2", authored("adSettings.json", "m_offerTimingDefaults")},
            {"churn_likely", "false"}};
}

/// What the game server answers a fetch with, as it would on a day with news, a gift and a command.
json ServerAnswer() {
    const json gift = {
        {"ItemId", "gift.mutation"},
        {"ItemClass", "bundle"},
        {"CustomData", R"({"itemAmounts":[1]})"},
        {"CatalogItemBundleInfo",
         {{"BundledItems", {"hat.cap", "nos"}}, {"BundledCurrencyAmounts", {{{"code", "CH"}, {"amount", 300}}}}}}};
    return {{"items",
             {{{"dataType", "news"}, {"data", R"({"title":"Spring","body":"Mow on"})"}},
              {{"dataType", "gifts"}, {"data", gift.dump()}},
              {{"dataType", "commands"}, {"data", R"({"commands":[{"command":"dontFetch","param":1}]})"}}}},
            {"serverTime", 1803718800000}};
}

/// A game server on loopback that gives every fetch the same answer.
class AnsweringServer {
public:
    explicit AnsweringServer(std::string body) : m_body(std::move(body)) {
        m_server.Post("/Prod/fetch/mowing", [this](const httplib::Request&, httplib::Response& res) {
            ++m_fetches;
            res.set_content(m_body, "application/json");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~AnsweringServer() {
        m_server.stop();
        m_thread.join();
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    int Fetches() const { return m_fetches; }

private:
    std::string m_body;
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::atomic<int> m_fetches{0};
};

/// One damaged thing a game must start over: a stored record, a file of the data folder, a remote value, the
/// game server's answer or a delivered link.
struct Target {
    enum class Kind { Record, File, RemoteValue, ServerAnswer, Link } kind;
    std::string name;
};

/// Damages `target` in the copy of a save at `dir`; returns the link to deliver or the server's answer, if it is
/// one of those; says how in `how`.
std::string Damage(const Target& target, const std::filesystem::path& dir, PlayTest::Mutator& mutator,
                   std::string& how) {
    switch (target.kind) {
    case Target::Kind::Record: {
        Engine::SettingsStore store(dir / "save.db");
        const std::string text = store.GetString(target.name);
        if (text.empty() || mutator.Pick(6) == 0) {
            // A number, or a record turned into one: the ends of the range, or text where a number was.
            const int32_t VALUES[] = {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), -1, 0};
            if (mutator.Pick(3) == 0) {
                store.SetString(target.name, "not a number");
                how = "became text";
            } else {
                const int32_t value = VALUES[mutator.Pick(4)];
                store.SetInt(target.name, value);
                how = fmt::format("became the number {}", value);
            }
        } else {
            store.SetString(target.name, mutator.Mutate(text, how));
        }
        store.Flush();
        // The last good copy is what a damaged file falls back on, so it holds the damage too.
        std::filesystem::copy_file(dir / "save.db", dir / "save.db.last-good",
                                   std::filesystem::copy_options::overwrite_existing);
        return {};
    }
    case Target::Kind::File: {
        WriteText(dir / target.name, mutator.Mutate(ReadText(dir / target.name).value_or(""), how));
        return {};
    }
    case Target::Kind::RemoteValue: {
        json values = AuthoredRemoteValues();
        json& value = values[target.name];
        if (value.is_string())
            value = mutator.MutateText(value.get<std::string>(), how);
        else if (mutator.Pick(4) == 0)
            value = mutator.MutateText(value.dump(), how);
        else
            mutator.MutateJson(value, how);
        WriteText(dir / "remote-config.json", values.dump(-1, ' ', false, json::error_handler_t::replace));
        return {};
    }
    case Target::Kind::ServerAnswer: {
        json answer = ServerAnswer();
        if (mutator.Pick(3) == 0) return mutator.Mutate(answer.dump(), how);
        // Most damage is inside one item's data, which travels as text within the answer.
        json& item = answer["items"][static_cast<size_t>(mutator.Pick(static_cast<int>(answer["items"].size())))];
        item["data"] = mutator.Mutate(item["data"].get<std::string>(), how);
        how = item["dataType"].get<std::string>() + ": " + how;
        return answer.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    case Target::Kind::Link:
        return mutator.MutateLink(how);
    }
    return {};
}

} // namespace

// Damaged records, files, remote values and links, one a game: the game may log what it refuses, but it never
// crashes or hangs and always comes to a home screen from which a swipe starts a lawn.
TEST(Soak, DamagedRecordsFilesRemoteValuesAndLinksNeverStopTheGame) {
    const int cases = Scale("GS_SOAK_MUTATIONS", 24);
    const int jobs = std::max(1, Scale("GS_SOAK_MUTATION_JOBS", 2));
    // A save some streets in, with chests, critters and a wallet.
    DataDir base("mutations");
    {
        DriverProcess driver(base.Args(3), base.Log());
        const auto play = driver.Ask(fmt::format("play {}", Scale("GS_SOAK_MUTATION_YARDS", 7)));
        ASSERT_TRUE(Ok(play)) << Dump(play);
        ASSERT_EQ(driver.Close(), 0);
    }
    std::filesystem::remove(base.Path() / "instance.lock");
    WriteText(base.Path() / "remote-config.json", AuthoredRemoteValues().dump());

    std::vector<Target> targets;
    for (const std::string& key : Engine::SettingsStore(base.Path() / "save.db").Keys())
        targets.push_back({Target::Kind::Record, key});
    for (const auto& entry : std::filesystem::recursive_directory_iterator(base.Path())) {
        const std::string name = std::filesystem::relative(entry.path(), base.Path()).string();
        if (entry.is_regular_file() && !name.starts_with("save.db") && name != "drive.log") {
            if (name != "remote-config.json") targets.push_back({Target::Kind::File, name});
        }
    }
    const json remoteValues = AuthoredRemoteValues();
    for (const auto& [key, value] : remoteValues.items())
        targets.push_back({Target::Kind::RemoteValue, key});
    // Server answers and links arrive from outside at any time: as many cases as a few records each.
    for (int i = 0; i < 4; ++i) {
        targets.push_back({Target::Kind::ServerAnswer, "server answer"});
        targets.push_back({Target::Kind::Link, "link"});
    }
    ASSERT_GT(targets.size(), 20u) << "the save holds fewer records than a game some streets in writes";

    std::mutex lock;
    std::vector<std::string> failures;
    std::atomic<int> next{0};
    auto worker = [&] {
        for (int i = next++; i < cases; i = next++) {
            PlayTest::Mutator mutator(static_cast<uint32_t>(1000 + i));
            const Target& target = targets[static_cast<size_t>(mutator.Pick(static_cast<int>(targets.size())))];
            const std::filesystem::path dir = base.Path() / fmt::format("case-{}", i);
            std::filesystem::create_directories(dir);
            for (const auto& entry : std::filesystem::directory_iterator(base.Path()))
                if (entry.path().filename().string().find("case-") != 0 && entry.path().filename() != "drive.log")
                    std::filesystem::copy(entry.path(), dir / entry.path().filename(),
                                          std::filesystem::copy_options::recursive);
            std::string how;
            const std::string sent = Damage(target, dir, mutator, how);
            const std::string what = fmt::format("case {}: {} {}", i, target.name, how);
            std::unique_ptr<AnsweringServer> server;
            if (target.kind == Target::Kind::ServerAnswer) {
                server = std::make_unique<AnsweringServer>(sent);
                WriteText(dir / "services.json", json{{"gameServer", server->Address()}}.dump());
            }
            std::string fault;
            {
                DriverProcess driver(
                    {"--data-dir", dir.string(), "--seed", std::to_string(i), "--clock", "2027-03-04T09:00:00"},
                    dir / "drive.log");
                auto answer =
                    target.kind == Target::Kind::Link ? driver.Ask("link " + sent, 120) : driver.Ask("state", 120);
                if (Ok(answer)) answer = driver.Ask("play 0", 300);
                // The fetch goes out once the game is at home; give its answer time to arrive and be taken.
                for (int wait = 0; server && server->Fetches() == 0 && wait < 10 && Ok(answer); ++wait)
                    answer = driver.Ask("wait 1", 60);
                if (Ok(answer) && server) answer = driver.Ask("play 0", 300);
                // The home screen ignores a swipe while it is still coming in, as it would a player's.
                if (Ok(answer)) answer = driver.Ask("wait 2", 60);
                if (Ok(answer)) answer = driver.Ask("swipe up", 60);
                if (Ok(answer)) answer = driver.Ask("wait 3", 60);
                if (Ok(answer)) answer = driver.Ask("state", 60);
                if (!Ok(answer))
                    fault = fmt::format("{} ({})", Dump(answer), Ended(driver.Close()));
                else if (server && server->Fetches() == 0)
                    fault = "the game never asked the server, so its answer went untried";
                else if ((*answer)["state"] != "mowing")
                    fault = "a swipe at home started no lawn: " + Dump(answer);
                else if (driver.Close() != 0)
                    fault = "the game did not quit cleanly";
            }
            std::lock_guard<std::mutex> guard(lock);
            if (fault.empty())
                std::filesystem::remove_all(dir);
            else
                failures.push_back(what + ": " + fault);
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j)
        threads.emplace_back(worker);
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures, std::vector<std::string>{});
    std::cout << fmt::format("soak mutations: {} damaged games over {} targets, {} failed", cases, targets.size(),
                             failures.size())
              << std::endl;
}
