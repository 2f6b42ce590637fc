/*
 * Runs the game root through its life on a manual clock: boot, loading, update loops, focus
 * changes, saving, quitting and restart. App wires a runtime, a host and a feature registry
 * together and then adds the root, whose hooks report to a trace or bump counters. The fixture
 * owns the store and the clock, so that several Apps can follow one another on the same saved
 * data. An App must be gone before the store is reopened, because its host holds a plain pointer
 * to the store.
 */
#include "framework/core/GameTarn.h"
#include "framework/core/ANRException.h"
#include "framework/core/StatsFeature.h"
#include "framework/core/TarnHost.h"
#include "framework/ui/StringTable.h"

#include "engine/runtime/Runtime.h"
#include "framework/LogCapture.h"
#include "framework/TempStore.h"
#include "platform/desktop/DesktopHangWatchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace Tarn;

namespace {

// Points at the running fixture's vector; while it is null, steps are dropped without effect.
std::vector<std::string>* g_trace = nullptr;
bool g_holdLoading = false; // read by the next root made
void Trace(const std::string& step) {
    if (g_trace) g_trace->push_back(step);
}

// A feature module that reports its phases.
class ProbeFeature : public GameFeature {
public:
    using FeatureSlot = ProbeFeature;
    using GameFeature::GameFeature;
    bool LoadSettings() override { return Trace("probe.LoadSettings"), true; }
    void Init() override { Trace("probe.Init"); }
    void Update() override { ++updates; }
    void UpdateLoading() override { Trace("probe.UpdateLoading"); }
    int updates = 0;
};

// The smallest game root: it traces the hooks and can hold its loading open.
class TestGame final : public GameTarn {
public:
    bool IsInExitState() override { return false; }
    void OnGamePreInit() override { Trace("PreInit"); }
    void OnPostFeaturesInit() override {
        Trace("PostFeaturesInit");
        // The step is traced before the base runs, so whatever the base version calls in turn
        // appears after it in the trace.
        GameTarn::OnPostFeaturesInit();
    }
    void OnGameLoadBegin() override {
        Trace("LoadBegin");
        GameTarn::OnGameLoadBegin();
    }
    void OnGameLoadComplete() override {
        Trace("LoadComplete");
        GameTarn::OnGameLoadComplete();
    }
    void OnGameUpdate() override { ++frames; }
    void OnGameLateUpdate() override { ++lateFrames; }
    void OnGameUpdateFixed() override { ++fixedSteps; }
    void OnGameUpdateOnSecond() override { ++seconds; }
    void CreateStore() override { Trace("CreateStore"); }
    FeatureValue TarnQueryIsInGame(const GameFeatureArgs*) override { return std::make_shared<BoolEventArgs>(true); }
    FeatureValue BuildCloudSaveData(const GameFeatureArgs*) override { return nullptr; }
    FeatureValue SerialiseCloudSaveData(const GameFeatureArgs*) override { return nullptr; }
    FeatureValue ShouldAllowCloudSave(const GameFeatureArgs*) override { return true; }
    void OnApplyNewCloudData(const std::string&, const void*, const GameFeatureArgs&) override {}
    void SetupDynamicLinkProcessors() override { Trace("SetupDynamicLinkProcessors"); }
    FeatureValue GameIsItemOwned(const GameFeatureArgs*) override { return false; }
    std::string GetRemoteConfigSupportString() override { return ""; }
    // The count is kept in the save rather than in a member, so a test can read it through the
    // store under the same key. It goes up by one for each save, whatever caused it.
    void OnGameSave() override { Save()->SetIntValue("GAME_SAVES", Save()->GetIntValue("GAME_SAVES") + 1); }
    Engine::Routine CoLoadGame() override {
        Trace("CoLoadGame");
        // Loading takes at least one frame. The condition after it is met within that same frame
        // if nothing holds the loading open, so one tick is enough to finish.
        co_await Engine::NextFrame{};
        co_await Engine::WaitUntil([this] { return !holdLoading; });
        Trace("CoLoadGame done");
    }

    // Copied from the global as the root is built, because AddComponent creates the root and
    // leaves no moment to set the member first. Afterwards a test changes this member to let the
    // loading go on.
    bool holdLoading = g_holdLoading;
    int frames = 0, lateFrames = 0, fixedSteps = 0, seconds = 0;
};

constexpr const char* GAME_SETTINGS = R"({"m_version": 140, "m_versionString": "1.4", "m_buildNumber": 3})";
std::string g_gameSettings; // what the next root reads as its settings asset

// One run of the app: a runtime on a manual clock, the host, and the root object "Game".
struct App {
    // Everything the root needs is set up before the last line, since adding the root already
    // boots it. Inside this body "clock" means the parameter, which is the same object as the
    // member.
    App(TempStore& store, Engine::ManualClock& clock, bool holdLoading = false) : clock(clock), runtime(clock) {
        registry.Module("framework").Add<StatsFeature>().Add<ProbeFeature>();
        TarnHost& host = runtime.GetScene().AddSystem<TarnHost>();
        // A plain pointer to the present store object. TempStore::Reopen() destroys that object,
        // which is why the restart tests end the App's scope first.
        host.store = &store.Store();
        host.clock = &clock;
        host.features = &registry;
        // Two assets exist; any other path gives nullopt, so the boot has to cope with absent
        // settings. g_gameSettings is read at the time of the call, so it must be filled before
        // the App is made.
        host.resources = [](std::string_view path) -> std::optional<std::string> {
            if (path == "gameSettings") return g_gameSettings;
            if (path == "statsSettings") return R"({"saveKey": "tarnStats"})";
            return std::nullopt;
        };
        host.isReachable = [this] { return online; };
        host.loadScene = [this](const std::string& name) { loadedScenes.push_back(name); };
        // Asks the TempStore at each flush instead of keeping a pointer to the store inside it.
        runtime.AddFlushHook([&store] { store->Flush(); });
        g_holdLoading = holdLoading;
        game = &runtime.GetScene().CreateObject("Game").AddComponent<TestGame>();
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Time moves before the runtime ticks, so each frame sees one full tick elapsed. Sixty
            // ticks make one second.
            clock.Advance(Engine::FrameTime::TICK_SECONDS);
            runtime.Tick();
        }
    }

    Engine::ManualClock& clock;
    // Declared before the runtime, so it is destroyed after it: the host and the features may
    // still refer to the registry while the scene is taken down.
    FeatureRegistry registry;
    Engine::Runtime runtime;
    TestGame* game = nullptr;
    bool online = true;
    std::vector<std::string> loadedScenes;
};

struct RootFixture : ::testing::Test {
    RootFixture() {
        g_trace = &trace;
        g_gameSettings = GAME_SETTINGS;
    }
    // The vector dies with the fixture, so the global must stop pointing at it.
    ~RootFixture() override { g_trace = nullptr; }
    std::vector<std::string> trace;
    TempStore store;
    // A fixed date, so the results do not depend on the day or the time zone of the machine.
    Engine::ManualClock clock{Engine::DateTime::FromDate(2027, 3, 1, Engine::DateTimeKind::Utc)->Ticks()};
};

} // namespace

TEST_F(RootFixture, BootsInOrderThenRunsItsFourLoops) {
    LogCapture log;
    struct Owner : Engine::Tracked {
    } owner;
    // Subscribed before the App exists, because the language is set during the boot, inside App's
    // constructor.
    StringTable::OnSetLanguage().Subscribe(owner, [](const std::string&) { Trace("StringTable"); });
    App app(store, clock);
    // The load routine ran to its first wait inside the creation call.
    EXPECT_EQ(trace, (std::vector<std::string>{"PreInit", "probe.LoadSettings", "probe.Init", "PostFeaturesInit",
                                               "SetupDynamicLinkProcessors", "CreateStore", "StringTable", "LoadBegin",
                                               "probe.UpdateLoading", "CoLoadGame"}));
    EXPECT_FALSE(app.game->IsInited());
    EXPECT_EQ(GameTarn::InstanceTarn(), app.game);
    // Put together from the settings as version string, version and build number: "1.4", 140 and 3
    // give "1.4 140-3".
    EXPECT_EQ(app.game->CompleteVersionId(), "1.4 140-3");
    int version = 0;
    EXPECT_TRUE(GameTarn::FeatureManager()->GetSharedProperty("gameVersion", version));
    EXPECT_EQ(version, 140);
    // App serves no asset for the store, so these three items come from the code itself.
    EXPECT_EQ(GameTarn::FeatureManager()->GetSettings<StoreManagerSettings>().m_iapItems.size(), 3u);
    EXPECT_TRUE(GameTarn::FeatureManager()->QueryCustomGameData("IsReadyForCloudSave", false));
    EXPECT_EQ(GameTarn::FeatureManager()->QueryCustomGameData<std::string>("CloudUserId", ""),
              GameTarn::UserInfo()->GetUserId());

    app.Tick(); // the load's one-frame wait ends; the loops start and run their first pass
    EXPECT_TRUE(app.game->IsInited());
    // The loading update still runs once after the load routine has finished, and before the
    // completion hook.
    EXPECT_EQ(std::vector<std::string>(trace.end() - 3, trace.end()),
              (std::vector<std::string>{"CoLoadGame done", "probe.UpdateLoading", "LoadComplete"}));
    EXPECT_TRUE(log.Has("Tarn OnLoadComplete"));
    EXPECT_EQ(app.game->frames, 1);
    EXPECT_EQ(app.game->seconds, 1);

    app.Tick(60);
    EXPECT_EQ(app.game->frames, 61);
    // Each loop runs its first pass as it starts; then 60 frames hold 50 physics steps of 0.02 s.
    EXPECT_EQ(app.game->lateFrames, 61);
    // One pass at the start and one after the full second that 60 frames make.
    EXPECT_EQ(app.game->seconds, 2);
    EXPECT_EQ(app.game->fixedSteps, 51);
    EXPECT_EQ(GameTarn::GetFeature<ProbeFeature>()->updates, 61);
    EXPECT_NE(GameTarn::Stats(), nullptr);
}

TEST_F(RootFixture, StartingOfflineIsAnnouncedOnceWithTheFirstPass) {
    App app(store, clock);
    // Changed after the boot but before the first tick, so the first pass of the loops is the
    // first to find the game offline.
    app.online = false;
    std::vector<bool> heard;
    GameTarn::FeatureManager()->ListenForGameFeatureEvent(
        "OnOnlineStatusChanged",
        GameFeatureEventCallback(nullptr, [&](const std::string&, const void*, const GameFeatureArgs& args) {
            heard.push_back(args.GetArgsAsValidType<BoolEventArgs>()->value);
        }));
    app.Tick(1);
    EXPECT_EQ(heard, std::vector<bool>{false});
    app.online = true;
    // Two seconds of frames with one change of state: the event follows changes, not checks, or
    // the list would grow longer.
    app.Tick(120);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(GameTarn::IsOnline());
}

TEST_F(RootFixture, SavesOnFocusLossAndQuitAndFindsItsRecordsAfterARestart) {
    std::string userId;
    {
        App app(store, clock);
        app.Tick(2);
        userId = GameTarn::UserInfo()->GetUserId();
        GameTarn::Stats()->AdjustStat("lawns", 3, true);
        GameTarn::PlayerOptions()->SetMusic(false);
        int framesBefore = app.game->frames;

        app.runtime.SetFocus(false); // saves, stops the loops, and the engine flushes
        // Read through the open store, which shows values before they are flushed; the next check
        // is the one that proves the flush.
        EXPECT_EQ(store->GetInt("GAME_SAVES"), 1);
        EXPECT_FALSE(store->HasUnflushedChanges());
        app.runtime.GetScene().Tick(); // even a tick that got through runs no loop
        EXPECT_EQ(app.game->frames, framesBefore);

        app.runtime.SetFocus(true);
        EXPECT_EQ(app.game->frames, framesBefore + 1); // restarted: the frame loop ran its first pass
        // Made after the flush on focus loss, so only the save at quitting can carry it over.
        // Without that, the restart would find 3 lawns instead of 3 + 1 = 4.
        GameTarn::Stats()->AdjustStat("lawns", 1, true);
        app.runtime.Quit(); // quit saves without a flush; the engine flushes after it
        EXPECT_EQ(store->GetInt("GAME_SAVES"), 2);
    }
    // Drops the old store object and reads the file again, so what follows can come only from what
    // was flushed.
    store.Reopen();
    App again(store, clock);
    again.Tick(2);
    EXPECT_EQ(GameTarn::UserInfo()->GetUserId(), userId);
    EXPECT_FALSE(GameTarn::UserInfo()->IsFirstPlay());
    EXPECT_EQ(GameTarn::Stats()->GetStatPersistent("lawns"), 4.f);
    EXPECT_FALSE(GameTarn::PlayerOptions()->Music());
}

TEST_F(RootFixture, TheWhatsNewNoticeFollowsTheCutOffOfTheSettingsAndIsKeptOnceAcknowledged) {
    struct Run {
        const char* settings;
        bool justUpdated, showWhatsNew;
    };
    // The rows are successive runs on one store, and their order matters. The second is an update
    // from 130 to 140 whose cut-off has not been viewed, so the notice shows; the fourth updates
    // to 150, but its cut-off of 140 was already acknowledged.
    const Run runs[] = {
        {R"({"m_version": 130, "m_whatsNewCutoffVersion": 130})", true, false}, // a first play sees no notice
        {R"({"m_version": 140, "m_whatsNewCutoffVersion": 140})", true, true},
        {R"({"m_version": 140, "m_whatsNewCutoffVersion": 140})", false, false}, // acknowledged in the last run
        {R"({"m_version": 150, "m_whatsNewCutoffVersion": 140})", true, false},  // nothing new to tell
    };
    for (const Run& run : runs) {
        g_gameSettings = run.settings;
        {
            App app(store, clock);
            app.Tick(2);
            EXPECT_EQ(app.game->VersionJustUpdated(), run.justUpdated) << run.settings;
            EXPECT_EQ(app.game->ShouldShowWhatsNew(), run.showWhatsNew) << run.settings;
            // Only the second row gets here, which is why the text searched for below can name
            // 140.
            if (app.game->ShouldShowWhatsNew()) {
                app.game->AcknowledgeWhatsNewShown();
                EXPECT_FALSE(app.game->ShouldShowWhatsNew());
                // Written into the store at once, before any save point.
                EXPECT_NE(store->GetString("userInfo").find(R"("lastViewedWhatsNew":140)"), std::string::npos);
            }
            // Saves and flushes the version just played, which the next row is compared with.
            app.runtime.Quit();
        }
        store.Reopen();
    }
}

TEST_F(RootFixture, FocusDuringLoadingOrAfterQuittingChangesNothing) {
    App app(store, clock, true);
    // Enough ticks to pass the one-frame wait; the routine now hangs on holdLoading alone.
    app.Tick(3);
    app.runtime.SetFocus(false);
    app.runtime.SetFocus(true);
    // Losing focus before the loading is complete saves nothing, so the key was never written and
    // reads as 0.
    EXPECT_EQ(store->GetInt("GAME_SAVES"), 0);
    EXPECT_EQ(app.game->frames, 0);
    app.game->holdLoading = false;
    app.Tick(2);
    EXPECT_GT(app.game->frames, 0);

    app.game->Quit();
    // The host's hook only records the name here, so no scene is replaced and the root lives on
    // for the checks below.
    EXPECT_EQ(app.loadedScenes, std::vector<std::string>{"quit"});
    EXPECT_TRUE(app.game->IsQuitting());
    EXPECT_EQ(store->GetInt("GAME_SAVES"), 1);
    app.runtime.SetFocus(false);
    // The game saved when it began to quit, and a focus loss after that adds no save. The
    // runtime's own quit still does, which gives 2 below.
    EXPECT_EQ(store->GetInt("GAME_SAVES"), 1);
    app.runtime.Quit();
    EXPECT_EQ(store->GetInt("GAME_SAVES"), 2);
}

TEST_F(RootFixture, SaveFlushesOnlyWhenForced) {
    App app(store, clock);
    app.Tick(2);
    app.game->SaveGame(false);
    // An unforced save reaches the store but not the disk: the record can be read back while the
    // change still waits for a flush.
    EXPECT_TRUE(store->HasUnflushedChanges());
    EXPECT_FALSE(store->GetString("userInfo").empty());
    app.game->SaveGame(true);
    EXPECT_FALSE(store->HasUnflushedChanges());
}

TEST_F(RootFixture, StartUpdateLoopsTwiceKeepsOneOfEach) {
    App app(store, clock);
    app.Tick(1);
    app.game->StartUpdateLoops();
    // Taken after the restart, because starting the loops may already run a first pass. A second
    // frame loop left running would then make the next tick add 2 instead of 1.
    int before = app.game->frames;
    app.Tick(1);
    EXPECT_EQ(app.game->frames, before + 1);
}

namespace {
constexpr double WATCHDOG_TEST_THRESHOLD = 0.1;

// Sleeps until the log holds the line, for at most a few seconds.
bool AwaitLine(const LogCapture& log, const std::string& prefix) {
    // 500 rounds of 10 ms, about five seconds at most: far above the watchdog's threshold, so a
    // slow machine does not fail the test.
    for (int i = 0; i < 500; ++i) {
        for (const std::string& line : log.Errors())
            if (line.rfind(prefix, 0) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}
} // namespace

// Mend: the report used to reach the bus from the watchdog's own thread.
TEST_F(RootFixture, ABlockedMainThreadIsReportedButASuspendedGameIsNot) {
    LogCapture log;
    App app(store, clock);
    // Set before the ticks that finish the loading, since the watchdog is made then. The short
    // threshold keeps the real waiting brief.
    app.runtime.GetScene().GetSystem<TarnHost>()->makeWatchdog = [](Platform::HangWatchdog::Listener& listener) {
        return std::make_unique<Platform::DesktopHangWatchdog>(listener, WATCHDOG_TEST_THRESHOLD);
    };
    std::vector<std::string> reports;
    std::thread::id mainThread = std::this_thread::get_id();
    bool deliveredOnMain = true;
    GameTarn::FeatureManager()->ListenForGameFeatureEvent(
        "OnExceptionReported",
        GameFeatureEventCallback(nullptr, [&](const std::string&, const void*, const GameFeatureArgs& args) {
            deliveredOnMain = deliveredOnMain && std::this_thread::get_id() == mainThread;
            // The event carries an exception pointer, whose type can be learnt only by throwing it
            // again. Anything but an ANRException would leave this callback and reach the
            // broadcaster.
            try {
                std::rethrow_exception(args.GetArgsAsValidType<ExceptionEventArgs>()->exception);
            } catch (const ANRException& hang) {
                reports.push_back(hang.StackTrace());
            }
        }));
    app.Tick(2); // loaded: the watchdog runs

    // The watchdog goes by real time, not by the manual clock. Waiting here without ticking is
    // itself the hang it detects.
    ASSERT_TRUE(AwaitLine(log, "ANR detected from watchdog!: ")); // the main thread is "blocked" here
    EXPECT_TRUE(AwaitLine(log, "ANR Stack Trace:\n"));
    EXPECT_TRUE(reports.empty()); // nothing on the bus until the main thread runs again
    // The tick hands the waiting report to the bus on this thread.
    app.Tick(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(deliveredOnMain);

    app.runtime.SetFocus(false);
    log.Clear(); // a report from just before the suspension would be logged before this line
    // Six thresholds, 0.6 s of real time: a watchdog still running would have reported by then.
    std::this_thread::sleep_for(std::chrono::duration<double>(WATCHDOG_TEST_THRESHOLD * 6));
    EXPECT_TRUE(log.Errors().empty());
    app.runtime.SetFocus(true);
    app.Tick(1);
    EXPECT_TRUE(deliveredOnMain);
}
