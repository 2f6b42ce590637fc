// Sign-in, the sign-in poll and leaderboard scores against a platform that records what it is sent.

#include "../FeatureFixture.h"

#include "features/consent/ConsentFeature.h"
#include "features/gameservices/GameServicesSocial.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/GameQueryKeys.h"
#include "framework/core/ITimeManager.h"
#include "framework/core/PlayerOptions.h"
#include "platform/GameServicesPlatform.h"
#include "platform/MainThreadQueue.h"

using namespace Tarn;
using Events = GameFeatureEventTypes::Cloud;

namespace {
// Answers arrive through the fixture's main-thread queue and not inside the call, so the code
// under test has to wait for a later frame. Reports, opened screens and loads are noted at the
// moment they are asked for.
struct RecordingPlatform final : Platform::GameServicesPlatform {
    explicit RecordingPlatform(Platform::MainThreadQueue& q) : queue(q) {}
    void Authenticate(std::function<void(bool, std::string)> done) override {
        // allow is read when the posted job runs, so a test may still change it after
        // Authenticate(). signedIn is set before done is called, so a callback that asks
        // IsAuthenticated() sees the new state.
        queue.Post([this, done] {
            signedIn = allow;
            done(allow, allow ? "" : "no account");
        });
    }
    bool IsAuthenticated() const override { return signedIn; }
    std::string PlayerId() const override { return signedIn ? "p1" : ""; }
    std::string PlayerName() const override { return signedIn ? "Pat" : ""; }
    void ReportScore(const std::string& board, int64_t score) override { sent.emplace_back(board, score); }
    void ReportAchievementProgress(const std::string&, double) override {}
    void ShowLeaderboard(const std::string& board) override { screens.push_back(board); }
    void RequestServerAuthCode(std::function<void(std::string)> done) override {
        // With an empty code nothing is posted and done is never called, which is how a test makes
        // the request run into its time-out.
        if (!code.empty()) queue.Post([this, done] { done(code); });
    }
    void LoadScores(const std::string& board, std::function<void(bool, std::vector<ScoreRow>)> done) override {
        loads.push_back(board);
        queue.Post([this, done] { done(true, rows); });
    }

    Platform::MainThreadQueue& queue;
    bool allow = false;
    bool signedIn = false;
    std::vector<std::pair<std::string, int64_t>> sent;
    std::vector<std::string> screens;
    std::vector<std::string> loads;
    std::vector<ScoreRow> rows;
    std::string code;
};

// Both clocks give the same time, and it moves when a test changes now, so a wait measured on it
// can be skipped without running frames.
struct MovableClock final : ITimeManager {
    Engine::DateTime now = *Engine::DateTime::FromParts(2027, 3, 1, 9, 0, 0, 0, Engine::DateTimeKind::Local);
    Engine::DateTime NowAntiTamper() const override { return now; }
    Engine::DateTime NowSystem() const override { return now; }
};
} // namespace

class GameServicesTest : public FeatureFixture {
protected:
    // Assets, services, shared properties and listeners are in place before Start(), so the
    // features can find them while they start. The platform refuses the sign-in made on the way up
    // and the closing Frame() delivers that refusal, so each test begins signed out with one login
    // error in m_events.
    GameServicesTest() {
        m_assets["gameServicesSettings"] = R"({"m_leaderboards": [
            {"m_gamecenterId": "bestStreak", "m_playId": "board_best_streak", "m_submissionComparison": 2}]})";
        m_assets["consentSettings"] = R"({"saveKey": "consent"})";
        m_services.gameServices = &m_platform;
        m_options = std::make_unique<PlayerOptions>(*m_features);
        m_features->SetSharedProperty(SharedFeatureKeys::PLAYER_OPTIONS, m_options.get());
        m_features->SetSharedProperty(SharedFeatureKeys::TIME_MANAGER, static_cast<ITimeManager*>(&m_clock));
        m_features->RegisterCustomGameQuery(GameQueryKeys::General::IsInGame, [this](const GameFeatureArgs*) {
            return FeatureValue(std::make_shared<BoolEventArgs>(m_inGame));
        });
        // m_feature is null until Start() has returned, so the resubmission relies on no sign-in
        // change being announced before then; with allow false the first outcome is the error,
        // which is just recorded. The 5 is lower than what the tests offer for this board, so it
        // shows up where nothing better was remembered.
        for (const char* e : {Events::OnGamesServicesLoginChanged, Events::OnGamesServicesLoginError})
            m_features->ListenForGameFeatureEvent(
                e, GameFeatureEventCallback(this, [this](const std::string& name, const void*, const GameFeatureArgs&) {
                    m_events.push_back(name);
                    // The game resubmits its boards whenever the sign-in changes.
                    if (name == Events::OnGamesServicesLoginChanged) m_feature->SubmitScore(5, "bestStreak");
                }));
        m_registry.Module("features").Add<ConsentFeature>().Add<GameServicesFeature>().Add<GameServicesSocial>();
        Start();
        m_feature = m_features->GetFeature<GameServicesFeature>();
        Frame();
    }
    void Later(int seconds) { m_clock.now += Engine::TimeSpan(seconds * Engine::TICKS_PER_SECOND); }

    RecordingPlatform m_platform{m_queue};
    std::unique_ptr<PlayerOptions> m_options;
    MovableClock m_clock;
    GameServicesFeature* m_feature = nullptr;
    std::vector<std::string> m_events;
    bool m_inGame = false;
};

TEST_F(GameServicesTest, ScoresOfferedWhileSignedOutAreSentAfterSignIn) {
    ASSERT_TRUE(m_feature);
    EXPECT_EQ(m_events, std::vector<std::string>{Events::OnGamesServicesLoginError});
    // Both calls return false because nothing is sent while signed out, yet the scores count: 12
    // is remembered and 9 does not replace it.
    EXPECT_FALSE(m_feature->SubmitScore(12, "bestStreak"));
    EXPECT_FALSE(m_feature->SubmitScore(9, "bestStreak"));
    EXPECT_EQ(m_feature->RecentScore("bestStreak"), 12);
    EXPECT_TRUE(m_platform.sent.empty());

    // The first sign-in of a run is not held back; its resubmission sends the better remembered score.
    m_platform.allow = true;
    // Once the frame delivers the sign-in, the fixture's listener submits 5. The remembered 12
    // beats it, so a single report goes out with 12, under the platform's board id instead of the
    // game's.
    m_feature->Authenticate();
    Frame();
    ASSERT_EQ(m_platform.sent.size(), 1u);
    EXPECT_EQ(m_platform.sent[0], std::make_pair(std::string("board_best_streak"), int64_t{12}));

    // Later sign-ins hold scores for 10 s; what was held goes out with the next submission.
    m_platform.signedIn = false;
    Seconds(6);
    m_platform.allow = true;
    m_feature->Authenticate();
    Frame();
    EXPECT_FALSE(m_feature->SubmitScore(13, "bestStreak"));
    EXPECT_EQ(m_platform.sent.size(), 1u);
    // Eleven seconds on the clock pass the ten-second hold. The 9 merely sets off the sending: the
    // call returns true and what arrives is the held 13.
    Later(11);
    EXPECT_TRUE(m_feature->SubmitScore(9, "bestStreak"));
    EXPECT_EQ(m_platform.sent.back().second, 13);

    EXPECT_FALSE(m_feature->SubmitScore(1, "noSuchBoard"));
    EXPECT_TRUE(m_log.Has("GameServices Submit Score, unknown leaderboard Id. Should match the game center Id"));
}

TEST_F(GameServicesTest, ThePollWaitsForTheLawnToEndAndForgetsScoresOnSignOut) {
    m_platform.allow = true;
    m_feature->Authenticate();
    Frame();
    size_t changes = m_events.size();
    Later(11);
    EXPECT_TRUE(m_feature->SubmitScore(20, "bestStreak"));
    m_feature->ShowNativeLeaderboardUI();
    EXPECT_EQ(m_platform.screens, std::vector<std::string>{""});

    // The sign-out happens during a lawn, and twelve seconds go by without an event. The check is
    // overdue by then, so a single frame after the lawn is enough to notice it.
    m_inGame = true;
    m_platform.signedIn = false;
    Seconds(12);
    EXPECT_EQ(m_events.size(), changes) << "no check during a lawn";
    m_inGame = false;
    Frame();
    EXPECT_EQ(m_events.size(), changes + 1) << "the first frame after the lawn checks";
    // Forgetting has to come before the event: the listener submits 5 while the event is handled,
    // and 5 would lose to 20 if that were still remembered.
    EXPECT_EQ(m_feature->RecentScore("bestStreak"), 5) << "20 was forgotten at the sign-out";

    m_feature->ShowNativeLeaderboardUI("bestStreak");
    EXPECT_EQ(m_platform.screens.size(), 1u) << "no screen while signed out";
}

// A playerIndex of -1 means the player is not among the rows, so one is inserted: 45 into 50, 40,
// 30 lands at index 1 and the list grows to four. A listed player's row moves instead: 30 at index
// 2 with 45 remembered goes to index 1 of three. A remembered score worse than the listed one
// changes nothing, as with 35 against 40.
TEST(LeaderboardRows, ThePlayerFloatsToWhereTheRememberedScoreStands) {
    using Row = LeaderboardBase::GameServicesLeaderboardRow;
    struct Case {
        const char* what;
        std::vector<int64_t> scores;
        int playerIndex;
        int64_t remembered;
        ComparisonType comparison;
        int expectedIndex;
        std::vector<int64_t> expected;
    };
    const Case cases[] = {
        {"absent, between", {50, 40, 30}, -1, 45, ComparisonType::GREATER, 1, {50, 45, 40, 30}},
        {"absent, best", {50, 40, 30}, -1, 60, ComparisonType::GREATER, 0, {60, 50, 40, 30}},
        {"absent, last", {50, 40, 30}, -1, 10, ComparisonType::GREATER, 3, {50, 40, 30, 10}},
        {"listed lower", {50, 40, 30}, 2, 45, ComparisonType::GREATER, 1, {50, 45, 40}},
        {"listed higher", {50, 40, 30}, 1, 35, ComparisonType::GREATER, 1, {50, 40, 30}},
        {"lower is better", {10, 20, 30}, -1, 15, ComparisonType::LESS, 1, {10, 15, 20, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Row> rows;
        // Ranks go in as 1, 2, 3 in list order and the checks below want an unbroken run back, so
        // rows that the player pushes down must be renumbered.
        for (size_t i = 0; i < c.scores.size(); ++i)
            rows.push_back({static_cast<int>(i) + 1,
                            static_cast<int>(i) == c.playerIndex ? "me" : "p" + std::to_string(i), "", c.scores[i]});
        int index = LeaderboardBase::PlaceFloatingRow(rows, c.playerIndex, "me", "Me", c.remembered, c.comparison);
        EXPECT_EQ(index, c.expectedIndex);
        ASSERT_EQ(rows.size(), c.expected.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].m_score, c.expected[i]) << i;
            EXPECT_EQ(rows[i].m_rank, static_cast<int>(i) + 1) << i;
        }
        EXPECT_EQ(rows[static_cast<size_t>(index)].m_playerId, "me");
    }
}

TEST_F(GameServicesTest, BoardsLoadOnceInAWhileAndShowTheRememberedScore) {
    LeaderboardBase* board = m_feature->CreateLeaderboard("bestStreak", LeaderboardBase::UserScope::GLOBAL);
    ASSERT_TRUE(board);
    EXPECT_EQ(m_feature->CreateLeaderboard("noSuchBoard", LeaderboardBase::UserScope::GLOBAL), nullptr);
    // While signed out the state changes inside the call, with no frame needed, and the platform
    // is not asked: the load list checked further down holds just the request made after the
    // sign-in.
    m_feature->RefreshScores(*board);
    EXPECT_EQ(board->State(), LeaderboardBase::LoadResult::UNAUTHORISED);

    m_platform.allow = true;
    m_feature->Authenticate();
    Frame();
    // The platform still lists Pat with 3 while 7 is remembered. As 7 stays below Sam's 30, the
    // row keeps index 1 and shows 7.
    m_platform.rows = {{1, "p9", "Sam", 30}, {2, "p1", "Pat", 3}};
    m_feature->SubmitScore(7, "bestStreak"); // held by the 10-second rule, but remembered
    std::vector<LeaderboardBase::LoadResult> results;
    board->OnRefreshResult = [&](LeaderboardBase::LoadResult r) { results.push_back(r); };
    m_feature->RefreshScores(*board);
    EXPECT_EQ(board->State(), LeaderboardBase::LoadResult::LOADING);
    Frame();
    EXPECT_EQ(results, std::vector<LeaderboardBase::LoadResult>{LeaderboardBase::LoadResult::LOADED});
    EXPECT_EQ(m_platform.loads, std::vector<std::string>{"board_best_streak"});
    EXPECT_EQ(board->PlayerIndex(), 1);
    EXPECT_EQ(board->Row(1).m_score, 7);
    // An index past the two loaded rows yields a placeholder row instead of failing.
    EXPECT_EQ(board->Row(5).m_playerName, "Error");

    m_feature->RefreshScores(*board);
    Frame();
    EXPECT_EQ(m_platform.loads.size(), 1u) << "asked again within the interval";
    Later(301);
    m_feature->RefreshScores(*board);
    Frame();
    EXPECT_EQ(m_platform.loads.size(), 2u);

    m_online = false;
    m_feature->RefreshScores(*board);
    EXPECT_EQ(board->State(), LeaderboardBase::LoadResult::OFFLINE);
}

TEST_F(GameServicesTest, AServerCodeComesAsATokenOrTimesOut) {
    std::vector<std::string> tokens;
    auto keep = [&](const std::map<std::string, std::string>& info) { tokens.push_back(info.at("token")); };
    // code is still empty, so the platform does not reply. After five and a half seconds the
    // time-out has been logged and keep has not been called, not even with an empty token.
    m_feature->GetAuthTokenInfo(keep);
    Seconds(5.5f);
    EXPECT_TRUE(tokens.empty());
    EXPECT_TRUE(m_log.Has("The operation has timed out. GetAuthTokenInfo"));

    m_platform.code = "c0de";
    m_feature->GetAuthTokenInfo(keep);
    Frame(2);
    EXPECT_EQ(tokens, std::vector<std::string>{"c0de"});
}
