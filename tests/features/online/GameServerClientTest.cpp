/*
 * Drives an OrielCentralClient through game frames against an HTTP server on loopback and checks
 * what it sends, when it asks again and what it does with the answers. The server works on its own
 * threads and draws replies from a queue, while clock, scene, HTTP client and game client are
 * stepped from the test's thread. Game time comes from a hand-moved clock, so an hour passes in
 * one call, but replies take real time, which is why the run helpers sleep a little. The last
 * tests check selection rules, the support log and news texts without a server.
 */
#include "../FeatureFixture.h"

#include "engine/base/Base64.h"
#include "engine/base/Guid.h"
#include "engine/net/HttpClient.h"
#include "engine/records/Json.h"
#include "engine/records/JsonValue.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "features/common/FeatureDialogs.h"
#include "features/online/NewsUpdate.h"
#include "features/online/OnlineGameHost.h"
#include "features/online/OrielCentralClient.h"
#include "features/online/ServerSelectionParams.h"
#include "features/online/SupportLogging.h"
#include "framework/core/TimeManager.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

using namespace Tarn;

namespace {

// Thirty minutes past the fixture's starting time of 09:00 UTC on the same day, which is where the
// offset of 1800 seconds in the back-off test comes from. Date, clock start and expected offset
// must change together.
constexpr const char* SERVER_DATE = "Mon, 01 Mar 2027 09:30:00 GMT";

// The game server on loopback: it keeps every request and answers from a queue the test fills
// (an empty queue answers with no items and no time).
class FakeGameServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool withDate = false;
        int delayMs = 0;
    };
    struct Seen {
        std::string path, body, contentType, accept;
    };

    FakeGameServer() {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            Answer answer;
            {
                // The lock covers the bookkeeping and ends before the delay, so a slow answer does
                // not hold up the test's thread in Queue() or Requests().
                std::lock_guard lock(m_mutex);
                m_seen.push_back(
                    {req.path, req.body, req.get_header_value("Content-Type"), req.get_header_value("Accept")});
                if (!m_answers.empty()) {
                    answer = m_answers.front();
                    m_answers.pop_front();
                } else {
                    answer.body = R"({"items":[],"serverTime":0})";
                }
            }
            if (answer.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
            res.status = answer.status;
            if (answer.withDate) res.set_header("Date", SERVER_DATE);
            res.set_content(answer.body, "application/json");
        };
        // Both paths share one handler and one queue, so a fetch would use up an answer meant for
        // a support post, and the reverse.
        m_server.Post("/Prod/fetch/mowing", handler);
        m_server.Post("/Prod/submit/mowing", handler);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    // stop() ends listen_after_bind() and lets the thread finish. The join is needed because
    // destroying a std::thread that is still joinable ends the program.
    ~FakeGameServer() {
        m_server.stop();
        m_thread.join();
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    void Queue(Answer answer) {
        std::lock_guard lock(m_mutex);
        m_answers.push_back(std::move(answer));
    }
    std::vector<Seen> Requests() {
        std::lock_guard lock(m_mutex);
        return m_seen;
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::deque<Answer> m_answers;
    std::vector<Seen> m_seen;
};

class GameHost final : public OnlineGameHost {
public:
    bool IsMowing() const override { return mowing; }
    // Ids that start with "hat." have a name, as do "nos" and "mowbot". Others, such as
    // "car.ghost" or "car.red", give no value, and the client strips an item without a name from a
    // gift.
    std::optional<std::string> ItemDisplayName(const std::string& id) const override {
        if (id.starts_with("hat.") || id == "nos" || id == "mowbot") return "Name of " + id;
        return std::nullopt;
    }
    bool IsKnownCurrency(const std::string& code) const override { return code == "CH"; }
    void AwardGift(const std::string& itemJson) override { awarded.push_back(itemJson); }
    void TallyCash() override { ++tallies; }
    int CoinBalance() const override { return 1250; }
    std::string OwnedItemsJson() const override { return R"({"Items":[{"ItemId":"hat.cap"}]})"; }
    std::string PlayerDataJson() const override { return R"({"currentStreet":4})"; }

    bool mowing = false;
    std::vector<std::string> awarded;
    int tallies = 0;
};

class Dialogs final : public FeatureDialogs {
public:
    // The dialog is kept with its onResult, so a test can look at the state before the player
    // answers and then give the answer itself.
    void ShowGeneric(GenericDialog dialog) override { shown.push_back(std::move(dialog)); }
    void ShowCustom(const std::string&, const std::string&, std::function<void(DialogAnswer)>) override {}
    void ShowWaiting(bool) override {}
    std::string LongDate(int64_t) override { return {}; }
    std::string Localise(const std::string& key) override { return "[" + key + "]"; }
    std::vector<GenericDialog> shown;
};

} // namespace

class GameServerClientTest : public FeatureFixture {
protected:
    GameServerClientTest() {
        m_features->SetSharedProperty(FeatureDialogs::SHARED_PROPERTY, static_cast<FeatureDialogs*>(&dialogs));
        time = std::make_unique<TimeManager>(*m_features);
        time->Attach(clock, scene.Time());
        time->Init();
        // This log is shared by the whole process, so lines from an earlier test would otherwise
        // turn up in this one's snapshot.
        SupportLogging::Shared().Clear();
    }
    // The services are plain pointers into the fixture, so the client must not outlive it. The
    // address picks the situation: the loopback server, a port where nothing listens, or an empty
    // text for no server at all.
    std::unique_ptr<OrielCentralClient> MakeClient(std::string address) {
        OrielCentralClient::Services services;
        services.features = m_features.get();
        services.save = m_save.get();
        services.time = time.get();
        services.frameTime = &scene.Time();
        services.http = &http;
        services.host = &host;
        services.baseAddress = std::move(address);
        services.version = 46;
        auto made = std::make_unique<OrielCentralClient>(std::move(services));
        made->Init();
        return made;
    }
    // One frame of game time. The clock moves before the scene ticks, and HTTP is polled before
    // the client updates, so a reply that is in can be used in the same frame. client must be set
    // before the first call.
    void Step() {
        clock.Advance(Engine::FrameTime::TICK_SECONDS);
        scene.Tick();
        http.Poll();
        client->Update();
    }
    /// Game frames until `done`; a frame waits a little for the loopback server while a request is out.
    template <class F>
    bool RunUntil(F done, int maxFrames = 60 * 1200) {
        // done is asked before each frame and once more after the last. With nothing in flight the
        // frames run without sleeping, so minutes of game time cost little real time; with a
        // request out, each frame sleeps so the game clock does not race far ahead of the server.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            if (client->IsFetching()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        return done();
    }
    /// Runs until the server has seen `count` requests and the client has taken the last answer.
    bool UntilRequests(size_t count) {
        // The count alone is not enough: the server records a request before it answers, so the
        // client may still be waiting when the number is reached.
        return RunUntil([&] { return server.Requests().size() >= count && !client->IsFetching(); });
    }
    double GameTime() { return scene.Time().Time(); }

    Engine::ManualClock clock{Engine::DateTime::FromParts(2027, 3, 1, 9, 0, 0, 0, Engine::DateTimeKind::Utc)->Ticks()};
    Engine::Scene scene;
    // The server goes last: the client's open connections close first, so it need not wait them out.
    FakeGameServer server;
    Engine::HttpClient http;
    std::unique_ptr<TimeManager> time;
    GameHost host;
    Dialogs dialogs;
    // Declared last and so destroyed first, while the time manager, HTTP client and host it was
    // given still exist.
    std::unique_ptr<OrielCentralClient> client;
};

TEST_F(GameServerClientTest, TheFetchSendsItsExactBodyTakesTheServerTimeAndHoldsTheGift) {
    client = MakeClient(server.Address());
    std::string uid = client->GetUid();
    EXPECT_TRUE(Engine::IsGuid(uid));
    EXPECT_EQ(m_save->GetStringValue("CENTRAL_USER_INFO"), R"({"uid":")" + uid + R"("})") << "stored before any fetch";
    int64_t serverMillis =
        Engine::DateTime::FromParts(2027, 3, 1, 9, 10, 0, 0, Engine::DateTimeKind::Utc)->ToUnixMilliseconds();
    std::string gift = R"({"ItemId":"gift.spring","ItemClass":"bundle","CustomData":"{\"itemAmounts\":[30]}",
        "CatalogItemBundleInfo":{"BundledItems":["nos","hat.sun","car.ghost"],
        "BundledCurrencyAmounts":[{"code":"CH","amount":300},{"code":"GEMS","amount":5},{"code":"CH","amount":-900}]}})";
    // Besides the gift under test, the answer carries a second gift, which is not awarded, and a
    // dontFetch command, which does not stop the fetch an hour later.
    nlohmann::json answer = {
        {"items",
         {{{"dataType", "news"}, {"data", "{}"}},
          {{"dataType", "gifts"}, {"data", gift}},
          {{"dataType", "gifts"},
           {"data", R"({"ItemId":"hat.two","CatalogItemBundleInfo":{"BundledItems":["hat.two"]}})"}},
          {{"dataType", "commands"}, {"data", R"({"commands":[{"command":"dontFetch","param":1}]})"}}}},
        {"serverTime", serverMillis}};
    server.Queue({200, answer.dump()});
    ASSERT_TRUE(UntilRequests(1));
    EXPECT_GE(GameTime(), 0.1);
    auto seen = server.Requests();
    // The body is compared as text, so the order of its keys counts too. "46" is the version set
    // in MakeClient().
    EXPECT_EQ(seen[0].body, R"({"staging":false,"selectors":{"keys":["sku","uid","ver"],"val":["google",")" + uid +
                                R"(","46"]},"dataTypes":["news","events","configs","gifts","commands"]})");
    EXPECT_EQ(seen[0].contentType, "text/plain; charset=utf-8");
    EXPECT_EQ(seen[0].accept, "application/json");
    EXPECT_NEAR(time->GetTimeOffset(), 600, 1) << "the server is ten minutes ahead";

    // The first gift only, with what the game cannot award taken out.
    ASSERT_TRUE(client->HasPendingGift());
    client->AwardGiftIfRequired();
    ASSERT_EQ(host.awarded.size(), 1u);
    auto awarded = Engine::JsonValue::Parse(host.awarded[0]);
    ASSERT_TRUE(awarded);
    // car.ghost goes because the host has no name for it, GEMS because the host knows just CH, and
    // the second CH entry because its amount is negative.
    EXPECT_EQ((*awarded)["CatalogItemBundleInfo"].Dump(),
              R"({"BundledItems":["nos","hat.sun"],"BundledCurrencyAmounts":[{"code":"CH","amount":300}]})");
    // The amounts are filled up with ones to match the items that are left: 30 for nos, and 1 for
    // hat.sun, which had no amount of its own.
    EXPECT_EQ((*awarded)["CustomData"].AsString(), R"({"itemAmounts":[30,1]})");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "[GAME/GIFT_TITLE]");
    EXPECT_EQ(dialogs.shown[0].message, "[GAME/GIFT_BODY]\n<sprite=0>300\nName of nos\nName of hat.sun\n");
    // The gift is handed over before the dialog is answered, but the cash tally waits for the
    // answer.
    EXPECT_EQ(host.tallies, 0);
    dialogs.shown[0].onResult(DialogAnswer::YES);
    EXPECT_EQ(host.tallies, 1);
    EXPECT_FALSE(client->HasPendingGift());

    // Within the hour nothing is fetched; past it, the same gift comes back and is awarded again.
    server.Queue({200, answer.dump()});
    clock.Advance(3590);
    for (int i = 0; i < 120; ++i)
        Step();
    EXPECT_EQ(server.Requests().size(), 1u);
    clock.Advance(20);
    ASSERT_TRUE(UntilRequests(2));
    client->AwardGiftIfRequired();
    EXPECT_EQ(host.awarded.size(), 2u);
}

TEST_F(GameServerClientTest, RefusalsBackOffErrorsUseTheDateAndOfflineRetriesEveryTwentySeconds) {
    client = MakeClient(server.Address());
    for (int i = 0; i < 4; ++i)
        server.Queue({500, "no", i == 0});
    std::vector<double> starts;
    for (size_t n = 1; n <= 4; ++n) {
        ASSERT_TRUE(UntilRequests(n));
        starts.push_back(GameTime());
    }
    // Measured between answers, which take a few frames each.
    EXPECT_NEAR(starts[1] - starts[0], 120.0, 1.0);
    // The waits fit 30 s times the square of the coming try's number: 30 x 4 = 120 before the
    // second, 30 x 9 = 270 before the third and 30 x 16 = 480 before the fourth.
    EXPECT_NEAR(starts[2] - starts[1], 270.0, 1.0);
    EXPECT_NEAR(starts[3] - starts[2], 480.0, 1.0);
    // The first refusal carried a Date half an hour ahead of the device.
    EXPECT_NEAR(time->GetTimeOffset(), 1800, 1);
    auto logs = SupportLogging::Shared().GetLogs();
    EXPECT_NE(std::find(logs.begin(), logs.end(), "RequestServerUpdate: Used Response Date"), logs.end());

    // A success clears the back-off.
    ASSERT_TRUE(UntilRequests(5));
    // The four refusals have emptied the queue, so the fifth request gets the default answer, a
    // 200 with no items, and that counts as a success.
    EXPECT_EQ(client->FetchRetry().NumAttempts(), 0);

    // Nothing listens on port 1: each try is refused at once as offline and the next comes 20 s later.
    client = MakeClient("http://127.0.0.1:1");
    std::vector<double> tries;
    bool was = false;
    RunUntil([&] {
        bool now = client->IsFetching();
        // Notes the moment a fetch begins, when it is under way now but was not at the last look.
        // A fetch that lasts several frames is thus counted once.
        if (now && !was) tries.push_back(GameTime());
        was = now;
        return tries.size() >= 4;
    });
    ASSERT_EQ(tries.size(), 4u);
    for (size_t i = 2; i < tries.size(); ++i)
        EXPECT_NEAR(tries[i] - tries[i - 1], 20.0, 1.0);
}

TEST_F(GameServerClientTest, BadAnswersAwardNothingAndMoveNoClock) {
    client = MakeClient(server.Address());
    struct Case {
        const char* what;
        std::string body;
    };
    std::string huge = R"({"items":[{"dataType":"gifts","data":")" + std::string(300 * 1024, 'x') + R"("}]})";
    // Some of these have the wrong shape, in the body or in the gift data. Others are well-formed
    // gifts from which nothing is left to award, such as -50 coins or an item without a name.
    std::vector<Case> cases = {
        {"truncated", R"({"items":[{"dataType":"gifts","data":"{\"ItemId\":)"},
        {"wrong types", R"({"items":"gifts","serverTime":"soon"})"},
        {"gift of wrong types",
         R"({"items":[{"dataType":"gifts","data":"{\"CatalogItemBundleInfo\":{\"BundledItems\":7}}"}]})"},
        {"unknown item and currency",
         R"({"items":[{"dataType":"gifts","data":"{\"CatalogItemBundleInfo\":{\"BundledItems\":[\"car.red\"],\"BundledCurrencyAmounts\":[{\"code\":\"XP\",\"amount\":9}]}}"}]})"},
        {"coins taken",
         R"({"items":[{"dataType":"gifts","data":"{\"CatalogItemBundleInfo\":{\"BundledCurrencyAmounts\":[{\"code\":\"CH\",\"amount\":-50}]}}"}]})"},
        {"empty bundle", R"({"items":[{"dataType":"gifts","data":"{\"ItemId\":\"hat.cap\"}"}]})"},
        {"not an object", "[1,2,3]"},
        {"huge", huge},
    };
    for (const Case& c : cases) {
        server.Queue({200, c.body});
        client->RequestGiftingUpdate();
        size_t before = server.Requests().size();
        ASSERT_TRUE(UntilRequests(before + 1)) << c.what;
        EXPECT_FALSE(client->HasPendingGift()) << c.what;
        // The offset has to be exactly 0: "soon" is not taken as a server time, and the other
        // bodies carry none.
        EXPECT_EQ(time->GetTimeOffset(), 0) << c.what;
        clock.Advance(3601); // past the hour, and past a back-off
        for (int i = 0; i < 60; ++i)
            Step();
    }
    client->AwardGiftIfRequired();
    EXPECT_TRUE(host.awarded.empty());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GameServerClientTest, NoFetchStartsOrFinishesWhileMowingAndNoAddressSendsNothing) {
    host.mowing = true;
    client = MakeClient(server.Address());
    for (int i = 0; i < 600; ++i)
        Step();
    EXPECT_TRUE(server.Requests().empty());
    host.mowing = false;
    server.Queue(
        {200,
         R"({"items":[{"dataType":"gifts","data":"{\"CatalogItemBundleInfo\":{\"BundledItems\":[\"hat.cap\"]}}"}]})"});
    // The lawn starts after the request has gone out, and the real 100 ms give the server time to
    // reply. What follows therefore concerns a reply that is waiting, and a single frame after the
    // lawn is enough to take it.
    RunUntil([&] { return client->IsFetching(); });
    host.mowing = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (int i = 0; i < 30; ++i)
        Step();
    EXPECT_TRUE(client->IsFetching()) << "the answer waits for the lawn to end";
    EXPECT_FALSE(client->HasPendingGift());
    host.mowing = false;
    Step();
    EXPECT_TRUE(client->HasPendingGift());

    client = MakeClient("");
    size_t before = server.Requests().size();
    // Without an address the callback runs inside the call and brings no value. Starting from
    // "unset" makes the difference visible, since a key left untouched would fail the check.
    std::optional<std::string> key = "unset";
    client->PostSupportData([&](std::optional<std::string> k) { key = k; });
    EXPECT_FALSE(key.has_value());
    for (int i = 0; i < 600; ++i)
        Step();
    EXPECT_EQ(server.Requests().size(), before);
    EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(GameServerClientTest, TheSupportPostCarriesTheSnapshotAndCallsBackOnce) {
    host.mowing = true; // keep fetches out of the way
    client = MakeClient(server.Address());
    SupportLogging::Shared().Log("screen_opened_shop");
    struct Case {
        FakeGameServer::Answer answer;
        std::optional<std::string> key;
    };
    // The replies are a key, an empty body, a refusal whose key is ignored, and one held back for
    // 3.5 real seconds that the client gives up on. Just the first yields a key.
    for (const Case& c :
         {Case{{200, R"({"result":"ok","key":"K-77"})"}, "K-77"}, Case{{200, ""}, std::nullopt},
          Case{{500, R"({"key":"no"})"}, std::nullopt}, Case{{200, R"({"key":"late"})", false, 3500}, std::nullopt}}) {
        size_t before = server.Requests().size();
        int calls = 0;
        std::optional<std::string> key;
        client->PostSupportData([&](std::optional<std::string> k) {
            ++calls;
            key = k;
        });
        server.Queue(c.answer);
        for (int i = 0; i < 400 && calls == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
        // Sixty more frames would bring out a second callback while calls and key, which the
        // lambda refers to, still exist.
        for (int i = 0; i < 60; ++i)
            Step();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(key, c.key);
        RunUntil([&] { return server.Requests().size() > before; }, 5000);
    }
    auto seen = server.Requests();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].path, "/Prod/submit/mowing");
    auto submit = Engine::JsonValue::Parse(seen[0].body);
    ASSERT_TRUE(submit);
    EXPECT_EQ((*submit)["uid"].AsString(), client->GetUid());
    EXPECT_EQ((*submit)["dataType"].AsString(), "support");
    auto snapshot = Engine::JsonValue::Parse((*submit)["dataValue"].AsString());
    ASSERT_TRUE(snapshot);
    std::vector<std::string> names;
    for (size_t i = 0; i < snapshot->Size(); ++i)
        names.emplace_back(snapshot->NameAt(i));
    EXPECT_EQ(names, (std::vector<std::string>{"uid", "extraDataKey", "title", "sku", "version", "language", "device",
                                               "os", "systemTime", "antiTamperTime", "timeOffset", "hasTimeSync",
                                               "premium", "gems", "stats", "owned", "logs", "logTimes", "playerData"}));
    // gems is filled from the host's CoinBalance(). The host's owned items and player data are
    // nested as objects, not as quoted text, so they can be indexed directly.
    EXPECT_EQ((*snapshot)["gems"].AsInt(), 1250);
    EXPECT_EQ((*snapshot)["owned"]["Items"][0]["ItemId"].AsString(), "hat.cap");
    EXPECT_EQ((*snapshot)["playerData"]["currentStreet"].AsInt(), 4);
    EXPECT_EQ((*snapshot)["logs"][0].AsString(), "screen_opened_shop");

    std::string link = client->SupportLinkAddress(std::string("K-77"), "https://support.example/mowing");
    ASSERT_TRUE(link.starts_with("https://support.example/mowing?user_info="));
    // The first "=" ends the user_info name. Padding at the end of the Base64 text comes later and
    // stays part of what is decoded.
    auto decoded = Engine::Base64Decode(link.substr(link.find('=') + 1));
    ASSERT_TRUE(decoded);
    auto light = Engine::JsonValue::Parse(std::string(decoded->begin(), decoded->end()));
    ASSERT_TRUE(light);
    EXPECT_EQ((*light)["uid"].AsString(), client->GetUid());
    EXPECT_EQ((*light)["extraDataKey"].AsString(), "K-77");
}

TEST(GameServerWireTest, ServerRulesMatchExactValuesAndDates) {
    // Values of one key are alternatives, while the different keys must all match, in whatever
    // order the client gives them. Commas split a value into several, but spaces are kept, so "
    // 46" does not match "46". A missing key or a different letter case fails as well.
    ServerSelectionParams rule;
    rule.AddNewCriteria("sku", "google,ios");
    rule.AddValue("ver", "45");
    rule.AddValue("ver", " 46");
    struct Case {
        std::vector<std::pair<std::string, std::string>> client;
        bool match;
    };
    for (const Case& c : {Case{{{"sku", "google"}, {"ver", "45"}}, true}, Case{{{"sku", "ios"}, {"ver", "46"}}, false},
                          Case{{{"sku", "google"}}, false}, Case{{{"sku", "Google"}, {"ver", "45"}}, false},
                          Case{{{"ver", "45"}, {"sku", "ios"}}, true}}) {
        ClientSelectionParams client;
        for (const auto& [key, value] : c.client)
            client.SetValue(key, value);
        EXPECT_EQ(rule.MatchAllCriteria(client), c.match);
    }
    EXPECT_TRUE(ServerSelectionParams().MatchAllCriteria(ClientSelectionParams()));
    // Without dates a rule accepts any time asked here. Once they are set, the start belongs to
    // the range and the end does not: 100 is valid and 200 is not.
    EXPECT_TRUE(rule.IsDateValid(123));
    rule.SetStartDate(100).SetEndDate(200);
    EXPECT_FALSE(rule.IsDateValid(99));
    EXPECT_TRUE(rule.IsDateValid(100));
    EXPECT_FALSE(rule.IsDateValid(200));
    EXPECT_EQ(ToListFromCSV("a,,b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(ToCSV({"a", "", "b"}), "a,,b");

    SupportLogging log;
    for (int i = 1; i <= 3; ++i)
        log.Log("line " + std::to_string(i));
    EXPECT_EQ(log.GetLogs(), (std::vector<std::string>{"line 1", "line 2", "line 3"}));
    for (int i = 4; i <= 51; ++i)
        log.Log("line " + std::to_string(i));
    auto lines = log.GetLogs();
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines.front(), "line 2");
    EXPECT_EQ(lines.back(), "line 51");
}

TEST(GameServerWireTest, NewsFallsBackToEnglishAndSkipsPlayersWithoutTheirLanguage) {
    // There is no entry for "fr", so the text comes from the one marked "EN", with "^" turned into
    // a line break. "de" has its own text but no link and borrows the default's. Language codes
    // match in either case, so "De" finds "de" and is not ignored.
    NewsUpdate news;
    ASSERT_TRUE(Engine::FromJson(R"({"seq":4,"options":3,"local":[
        {"lang":"de","txt":"Neu"},{"lang":"EN","txt":"New^today","url":"https://a","url2":"https://b"}]})",
                                 news));
    ASSERT_TRUE(news.Init());
    EXPECT_EQ(news.GetNews("fr")->txt, "New\ntoday");
    EXPECT_EQ(news.GetNews("de")->url, "https://a") << "links come from the default";
    EXPECT_TRUE(news.IsImportant());
    EXPECT_TRUE(news.ShouldIgnore("fr"));
    EXPECT_FALSE(news.ShouldIgnore("De"));
    // With no texts at all Init() reports failure, so its result has to be checked before the news
    // is used.
    NewsUpdate empty;
    EXPECT_FALSE(empty.Init());
}
