/*
 * Runs the network time query and the clock built on it against a UDP server on loopback and a
 * device clock moved by hand. The server thread answers one request with a fixed date, a damaged
 * packet or nothing; the client tests look at the raw result, while the clock tests feed it to a
 * TimeManager and check offset, trust, timers and time scale. Device time moves only when a test
 * advances it, but the query runs in real time, so tests that need its result poll until it is
 * done.
 */
#include "framework/core/NtpClientFetch.h"
#include "framework/core/TimeManager.h"

#include "engine/net/SocketAddress.h"
#include "engine/net/UdpSocket.h"
#include "engine/records/Json.h"
#include "engine/scene/Scene.h"
#include "framework/LogCapture.h"
#include "framework/TempStore.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

using namespace Tarn;

namespace {

// Kept small because the silent server makes the client sit out the whole timeout.
constexpr double SHORT_TIMEOUT = 0.3;
// 2027-03-01 00:00:00 UTC as network time: seconds since 1900, and a quarter second.
constexpr uint32_t NTP_SECONDS = 4'012'848'000u;
// The fraction counts in units of 1/2^32 second: 0x40000000 / 2^32 = 0.25, matching the 250
// milliseconds in MARCH_FIRST.
constexpr uint32_t QUARTER = 0x40000000u;

// A one-shot SNTP server on loopback that answers the first request in the way it is told to.
class LoopbackNtpServer {
public:
    enum class Reply { Good, Silence, Short, FromElsewhere };

    // Port 0 lets the system choose a free port. Binding happens before the thread starts, so
    // Host() gives the real port as soon as the constructor returns and an early request waits in
    // the socket.
    explicit LoopbackNtpServer(Reply reply, uint32_t seconds = NTP_SECONDS) {
        EXPECT_TRUE(m_socket.Bind(*Engine::SocketAddress::FromNumeric("127.0.0.1", 0)));
        m_thread = std::thread([this, reply, seconds] { Serve(reply, seconds); });
    }
    // Joins before the socket member is destroyed, as Serve uses it until it returns. With no
    // request this can take the five seconds that Serve waits.
    ~LoopbackNtpServer() { m_thread.join(); }
    std::string Host() const { return "127.0.0.1:" + std::to_string(m_socket.LocalAddress().Port()); }
    // Meaningful only once a reply has arrived, because Serve stores the byte before answering. It
    // stays 0 if no 48-byte request came.
    uint8_t FirstRequestByte() const { return m_firstByte; }

private:
    void Serve(Reply reply, uint32_t seconds) {
        // The limit lets the thread end, and so the destructor's join, even when a test never
        // sends a query.
        if (!m_socket.WaitReadable(5.0)) return;
        std::array<uint8_t, 64> request{};
        Engine::SocketAddress from;
        // The buffer is larger than a request, so an overlong one shows up as a size other than 48
        // and gets no answer.
        if (m_socket.ReceiveFrom(request, from) != 48u) return;
        m_firstByte = request[0];
        std::array<uint8_t, 48> packet{};
        packet[0] = 0x1C;
        // Writes both words in network byte order, highest byte first: shifts of 24, 16, 8 and 0
        // turn QUARTER into 40 00 00 00. Seconds fill bytes 40 to 43 and the fraction bytes 44 to
        // 47.
        for (int i = 0; i < 4; ++i) {
            packet[40 + i] = static_cast<uint8_t>(seconds >> (24 - 8 * i));
            packet[44 + i] = static_cast<uint8_t>(QUARTER >> (24 - 8 * i));
        }
        switch (reply) {
        case Reply::Good:
            m_socket.SendTo(from, packet);
            break;
        case Reply::Short:
            // One byte less than a full packet: the seconds are whole and only the last byte of
            // the fraction is missing, so the length alone must cause the refusal.
            m_socket.SendTo(from, std::span<const uint8_t>(packet.data(), 47));
            break;
        case Reply::FromElsewhere: {
            // Sends the same valid packet from a second socket, which has its own port. Only the
            // sender differs from the good case.
            Engine::UdpSocket other;
            other.Bind(*Engine::SocketAddress::FromNumeric("127.0.0.1", 0));
            other.SendTo(from, packet);
            break;
        }
        case Reply::Silence:
            break;
        }
    }

    Engine::UdpSocket m_socket;
    std::thread m_thread;
    uint8_t m_firstByte = 0;
};

const Engine::DateTime MARCH_FIRST = *Engine::DateTime::FromParts(2027, 3, 1, 0, 0, 0, 250, Engine::DateTimeKind::Utc);

} // namespace

TEST(NetworkTime, AGoodReplyGivesTheServersTime) {
    LoopbackNtpServer server(LoopbackNtpServer::Reply::Good);
    std::optional<Engine::DateTime> time = NtpClientFetch::GetNetworkTime(server.Host(), 5.0);
    ASSERT_TRUE(time);
    EXPECT_EQ(*time, MARCH_FIRST);
    EXPECT_EQ(server.FirstRequestByte(), 0x1B);
}

// Mend: a reply was taken from anyone, and whatever its length.
TEST(NetworkTime, SilenceAShortReplyOrAnotherSenderGiveNothing) {
    for (auto reply : {LoopbackNtpServer::Reply::Silence, LoopbackNtpServer::Reply::Short,
                       LoopbackNtpServer::Reply::FromElsewhere}) {
        LoopbackNtpServer server(reply);
        EXPECT_FALSE(NtpClientFetch::GetNetworkTime(server.Host(), SHORT_TIMEOUT)) << static_cast<int>(reply);
    }
}

TEST(NetworkTime, NoHostFailsAtOnce) {
    NtpClientFetch fetch("");
    fetch.DoFetch();
    EXPECT_TRUE(fetch.IsDone());
    EXPECT_FALSE(fetch.GetResult());
}

namespace {

// Binds the save to a temporary store and publishes it as a shared property before a TimeManager
// is made, since the manager is given nothing but the features to find its record.
struct ClockFixture : ::testing::Test {
    ClockFixture() {
        save.Bind(&store.Store());
        features.SetSharedProperty(SharedFeatureKeys::GAME_SAVE, &save);
    }
    // Each call builds a new manager over the same save, so a second call stands for the next run
    // of the game. The clock is attached before Init, which already needs the time.
    std::unique_ptr<TimeManager> MakeClock() {
        auto time = std::make_unique<TimeManager>(features);
        time->Attach(clock, scene.Time());
        time->Init();
        return time;
    }
    // Real time passes for the worker; the device clock stands still meanwhile.
    static void AwaitFetch(TimeManager& time) {
        // UpdateTime is called on each round so that the manager can take over the worker's
        // result. The loop has no limit of its own and relies on the query ending by answer or
        // timeout.
        while (time.IsFetchingNetworkTime()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            time.UpdateTime();
        }
    }
    // Moves the device clock and the scene first, so the manager sees both at their new time when
    // it updates.
    void Frame(double seconds, TimeManager& time) {
        clock.Advance(seconds);
        scene.Tick(static_cast<float>(seconds));
        time.UpdateTime();
    }

    TempStore store;
    GameSave save;
    FeatureManager features;
    Engine::Scene scene;
    // The device runs a day ahead of true time, in a zone two hours east of UTC.
    Engine::ManualClock clock{MARCH_FIRST.Ticks() + Engine::TICKS_PER_DAY, 2 * Engine::TICKS_PER_HOUR};
};

} // namespace

TEST_F(ClockFixture, ANetworkTimeCorrectsTheAntiTamperClockAndIsKeptAcrossRuns) {
    LogCapture log;
    LoopbackNtpServer server(LoopbackNtpServer::Reply::Good);
    auto time = MakeClock();
    time->SetNtpHost(server.Host());
    EXPECT_FALSE(time->HasTrustedTime());
    time->RetryFetchNetworkTime();
    time->RetryFetchNetworkTime(); // one query at a time
    AwaitFetch(*time);
    EXPECT_TRUE(log.Has("NTP Got Date Mon, 01 Mar 2027 00:00:00 GMT"));
    EXPECT_TRUE(time->HasTrustedTime());
    // The offset is true time minus device time in seconds: the device is one day ahead, hence
    // -86400.
    EXPECT_EQ(time->GetTimeOffset(), -86400);
    // The corrected clock gives local time, so the two-hour zone is added to the UTC date. The
    // tolerance leaves room for the quarter second and rounding to whole seconds.
    Engine::TimeSpan error = time->NowAntiTamper() - (MARCH_FIRST + Engine::TimeSpan(0, 2, 0, 0));
    EXPECT_LT(std::abs(error.TotalSeconds()), 2.0);

    auto nextRun = MakeClock(); // the offset was written at once, before any save point
    EXPECT_EQ(nextRun->GetTimeOffset(), -86400);
    // Only the offset survives a restart. Trust has to be earned again in each run.
    EXPECT_FALSE(nextRun->HasTrustedTime());
}

TEST_F(ClockFixture, AnAbsurdDateIsIgnored) {
    // The server's date is 201 days early and the device is a day ahead, so they lie 202 days
    // apart and the answer is dropped. The 199 days tried below are still accepted.
    LoopbackNtpServer server(LoopbackNtpServer::Reply::Good, NTP_SECONDS - 201u * 86400u);
    auto time = MakeClock();
    time->SetNtpHost(server.Host());
    time->RetryFetchNetworkTime();
    AwaitFetch(*time);
    EXPECT_EQ(time->GetTimeOffset(), 0);
    EXPECT_FALSE(time->HasTrustedTime());
    time->SyncServerTime(MARCH_FIRST + Engine::TimeSpan(1 - 199, 0, 0, 0)); // 199 days from the device: taken
    EXPECT_EQ(time->GetTimeOffset(), -199 * 86400);
}

TEST_F(ClockFixture, ReturningHoldsTheSyncForUnderTwoHours) {
    auto time = MakeClock();
    time->SetNtpHost("127.0.0.1:9"); // nothing answers there; only whether a query starts matters
    time->SyncServerTime(MARCH_FIRST);
    // One hour after the sync, returning keeps the trust and starts no query. The next step makes
    // it three hours since the sync, and returning then drops the trust and asks again.
    clock.Advance(3600);
    time->OnReturnToApp();
    EXPECT_TRUE(time->HasTrustedTime());
    EXPECT_FALSE(time->IsFetchingNetworkTime());
    clock.Advance(2 * 3600);
    time->OnReturnToApp();
    EXPECT_FALSE(time->HasTrustedTime());
    EXPECT_TRUE(time->IsFetchingNetworkTime());
}

TEST_F(ClockFixture, DisabledNetworkTimeIsTrustedAndNeverQueries) {
    auto time = MakeClock();
    time->SetNetworkTimeDisabled();
    time->RetryFetchNetworkTime();
    EXPECT_TRUE(time->HasTrustedTime());
    EXPECT_FALSE(time->IsFetchingNetworkTime());
}

TEST_F(ClockFixture, OneTickPerSecondChangeAndTriggersInDateOrder) {
    auto time = MakeClock();
    struct Owner : Engine::Tracked {
    } owner;
    int ticks = 0;
    time->RegisterOnSecond(owner, [&] { ++ticks; });
    std::vector<int> fired;
    Engine::DateTime now = time->NowAntiTamper();
    // Registered with the later date first, so firing as 9, 10 shows that the dates set the order.
    // The frames add up to 3.5 + 7.0 = 10.5 seconds, so both fall due in the second one.
    time->RegisterTriggerAtDate(now + Engine::TimeSpan::FromSeconds(10),
                                TimeManager::Action(nullptr, [&] { fired.push_back(10); }));
    time->RegisterTriggerAtDate(now + Engine::TimeSpan::FromSeconds(9),
                                TimeManager::Action(nullptr, [&] { fired.push_back(9); }));
    Frame(3.5, *time); // one long frame: one tick
    EXPECT_EQ(ticks, 1);
    Frame(7.0, *time);
    EXPECT_EQ(fired, (std::vector<int>{9, 10}));
    // Equal durations share one wait object, which the same address proves.
    EXPECT_EQ(&time->GetWait(0.5f), &time->GetWait(0.5f));
}

TEST_F(ClockFixture, TheTimeScaleIsPinnedToItsValueAtInit) {
    auto time = MakeClock();
    // Stands for outside code changing the scale directly: the next update puts back the 1 found
    // at Init. Changes that should last go through Slomo(), as the pause below does.
    scene.Time().SetTimeScale(0.25f);
    Frame(0.016, *time);
    EXPECT_EQ(scene.Time().TimeScale(), 1.f);
    time->Slomo().SetTimeScaleMod(TimeManager::TIME_CONTEXT_GAME_PAUSE, 0.f);
    Frame(0.016, *time);
    EXPECT_EQ(scene.Time().TimeScale(), 0.f);
    // The fixed step follows the scale down to 0 in a pause, and must return to its default on
    // release.
    EXPECT_EQ(scene.Time().FixedDeltaTime(), 0.f);
    time->Slomo().ReleaseTimeScaleMod(TimeManager::TIME_CONTEXT_GAME_PAUSE);
    Frame(0.016, *time);
    EXPECT_EQ(scene.Time().FixedDeltaTime(), Engine::FrameTime::DEFAULT_FIXED_STEP);
}

TEST_F(ClockFixture, ASlowMotionFollowsItsAuthoredCurveUntilItsTimeIsUpOrTheCurveGoesNegative) {
    struct Case {
        const char* keys;
        std::vector<float> scales; // at each quarter of the effect's second
    };
    const Case cases[] = {
        {R"([{"time": 0, "value": 0.5}, {"time": 1, "value": 0.5}])", {0.5f, 0.5f, 0.5f, 1.f}},
        {R"([{"time": 0, "value": 0.5}, {"time": 0.5, "value": 0.5}, {"time": 0.75, "value": -1}])",
         {0.5f, 0.5f, 1.f, 1.f}},
    };
    for (const Case& c : cases) {
        SlowMoPropsAsset asset;
        std::string text = std::string(R"({"m_props": {"m_duration": 1, "m_curve": {"keys": )") + c.keys + "}}}";
        ASSERT_TRUE(Engine::FromJson(text, asset, Engine::ReadMode::Strict)) << text;
        // A new manager for each case keeps one effect from running into the next. Its Init takes
        // the scene's current scale as the base, which holds because the earlier case ended at 1.
        auto time = MakeClock();
        time->Slomo().DoSloMo(&asset.Props());
        for (size_t i = 0; i < c.scales.size(); ++i) {
            // The effect runs on unslowed time: four frames of 0.25 complete its second although
            // the scene ran at half speed. In the second curve the third frame reaches -1 at 0.75,
            // which ends the effect early, and the scale stays at 1.
            Frame(0.25, *time);
            EXPECT_NEAR(scene.Time().TimeScale(), c.scales[i], 1e-5f) << c.keys << " at quarter " << i + 1;
        }
    }
}
