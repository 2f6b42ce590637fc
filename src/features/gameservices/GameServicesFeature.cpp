/*
 * Connects the game to a sign-in and score platform through virtual hooks that a platform subclass
 * fills in. Settings are loaded before Init, which finds its partners, prepares the platform and
 * starts the sign-in; Update then polls the login state and delivers a requested token. Scores
 * pass through a remembered best per board before they reach the platform. Score loads run one at
 * a time through a queue: RefreshScores starts the first, and OnScoresLoaded finishes it and
 * starts the next.
 */
#include "features/gameservices/GameServicesFeature.h"

#include "features/consent/ConsentFeature.h"

#include "features/common/FeatureServices.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/GameQueryKeys.h"
#include "framework/core/GameTarn.h"
#include "framework/core/ITimeManager.h"
#include "framework/core/Logging.h"
#include "framework/core/PlayerOptions.h"
#include "framework/core/SharedFeatureKeys.h"
#include "framework/toolkit/ExtensionsInt.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace Tarn {

namespace {
using Events = GameFeatureEventTypes::Cloud;
}

// Init sets m_initialised right after it registers the listener, so the flag tells whether there
// is a listener to remove. The callback is bound to this object and must not stay registered after
// it is gone.
GameServicesFeature::~GameServicesFeature() {
    if (m_initialised)
        Features().StopListeningForGameFeatureEvent(
            GameFeatureEventTypes::Consent::OnAgeChanged,
            GameFeatureEventCallback::Bind(*this, &GameServicesFeature::OnAgeChangedEvent));
}

bool GameServicesFeature::LoadSettings() {
    m_settings = &Features().LoadSettings<GameServicesSettings>(GameServicesSettings::RESOURCE_PATH);
    return true;
}

// Needs LoadSettings to have run. An early return here leaves m_initialised false, which turns
// Update into a no-op and keeps the destructor from removing a listener that was not added.
void GameServicesFeature::Init() {
    if (!m_settings) return;
    m_consent = Features().GetFeature<ConsentFeature>();
    if (!m_consent) {
        Logging::LogError("GameServices : the consent feature is required");
        return;
    }
    if (!Features().GetRequiredSharedProperty<Tarn::PlayerOptions*>(SharedFeatureKeys::PLAYER_OPTIONS,
                                                                    m_playerOptions) ||
        !m_playerOptions)
        return;
    Features().ListenForGameFeatureEvent(
        GameFeatureEventTypes::Consent::OnAgeChanged,
        GameFeatureEventCallback::Bind(*this, &GameServicesFeature::OnAgeChangedEvent));
    m_initialised = true;
    m_recentScores.clear();
    // The platform has to be prepared first, because Authenticate works with the provider and the
    // interface that a subclass sets up in InitPlatform.
    InitPlatform();
    Authenticate();
}

// Takes the time from the shared time manager when there is one, else from the system clock. Login
// times and score request times both come from here, so they can be compared with each other.
Engine::DateTime GameServicesFeature::Now() const {
    ITimeManager* clock = nullptr;
    if (Features().GetSharedProperty<ITimeManager*>(SharedFeatureKeys::TIME_MANAGER, clock) && clock)
        return clock->NowSystem();
    auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    return Engine::DateTime::FromUnixMilliseconds(ms.count());
}

bool GameServicesFeature::IsInGame() const {
    // The game answers with a BoolEventArgs.
    auto answer =
        Features().QueryCustomGameData<std::shared_ptr<BoolEventArgs>>(GameQueryKeys::General::IsInGame, nullptr);
    // A missing answer counts as not being in play, so the login check goes on when nothing
    // responds to the query.
    return answer && answer->value;
}

// Starts a request that Update finishes: OnAuthCode merely stores the code, and the callback runs
// from a later Update. A second call replaces the waiting callback and restarts the wait.
void GameServicesFeature::GetAuthTokenInfo(AuthTokenCallback onInfo) {
    // Cleared before the platform is asked, since a code that arrives inside that call would
    // otherwise be erased. It also keeps the code of a previous request from being handed out
    // again.
    m_authCode.reset();
    m_authWaited = 0.f;
    m_onAuthToken = std::move(onInfo);
    if (!PlatformRequestAuthCode()) {
        // Without this, Update would go on counting and log a timeout for a request that was not
        // made.
        m_onAuthToken = nullptr;
        Logging::LogAlways("GetAuthTokenInfo not supported");
    }
}

void GameServicesFeature::Update() {
    if (!m_initialised) return;
    if (m_onAuthToken) {
        m_authWaited += FrameSeconds();
        // The code is checked before the timeout, so one that arrives in the frame where the wait
        // reaches 5 s is still delivered. An empty code counts as no answer and lets the wait run
        // out.
        if (m_authCode && !m_authCode->empty()) {
            // The member is emptied before the call, so the callback may itself call
            // GetAuthTokenInfo without its new request being wiped afterwards.
            AuthTokenCallback done = std::move(m_onAuthToken);
            m_onAuthToken = nullptr;
            done({{"token", *m_authCode}});
        } else if (m_authWaited >= AUTH_TOKEN_TIMEOUT) {
            m_onAuthToken = nullptr;
            Logging::LogError("The operation has timed out. GetAuthTokenInfo");
        }
    }
    // The timer runs on during a lawn, so the first frame after it checks at once.
    m_loginStatusTimer += FrameSeconds();
    if (IsInGame() || m_loginStatusTimer <= LOGIN_STATUS_INTERVAL) return;
    m_loginStatusTimer = 0.f;
    UpdateLoginState();
}

// Compares three values with the last seen ones: signed in, online and player id. A switch to
// another account is therefore announced even when the player stays signed in.
void GameServicesFeature::UpdateLoginState() {
    bool loggedIn = IsLoggedIn();
    bool online = Features().IsGameOnline();
    std::string id = PlayerId();
    if (loggedIn == m_loggedIn && online == m_isOnline && id == m_lastLoginId) return;
    // The new state is stored before the broadcast, so a listener that leads back here finds
    // nothing changed and causes no second event.
    m_loggedIn = loggedIn;
    m_isOnline = online;
    m_lastLoginId = id;
    if (!loggedIn) m_recentScores.clear();
    Features().BroadcastGameFeatureEvent(Events::OnGamesServicesLoginChanged, this);
}

// Subclasses call this with the outcome of a sign-in. Both outcomes end in a login result event; a
// failure sends the error event before it, but just while the game is online, so an offline start
// gives the result alone.
void GameServicesFeature::OnAuthenticateResult(bool success, const std::string& reason) {
    if (success) {
        UpdateLoginState();
        m_lastSuccessfulLogInTime = Now();
        LoginResultArgs result(true, "True");
        Features().BroadcastGameFeatureEvent(Events::OnGamesServicesLoginResult, this, result);
        return;
    }
    Logging::LogWarning(fmt::format("GameServicesSocial: Failed to authenticate with {}. {}",
                                    GameServiceDefines::ProviderName(m_provider), reason));
    if (Features().IsGameOnline()) {
        StringEventArgs why(reason);
        Features().BroadcastGameFeatureEvent(Events::OnGamesServicesLoginError, this, why);
    }
    LoginResultArgs result(false, reason);
    Features().BroadcastGameFeatureEvent(Events::OnGamesServicesLoginResult, this, result);
}

// The wait is counted from the last successful sign-in: after one at 12:00:00, scores are held
// back until 12:00:10, and that instant already passes.
bool GameServicesFeature::CanSubmitScores() const {
    return IsLoggedIn() &&
           m_lastSuccessfulLogInTime + Engine::TimeSpan(MIN_TIME_LOGIN_SECONDS * Engine::TICKS_PER_SECOND) <= Now();
}

int64_t GameServicesFeature::SubmitRecentScore(const GameServiceDefines::LeaderboardRecord& board, int64_t score) {
    // Indexing creates a record with SCORE_UNSET for a board not seen before, so the first score
    // offered is taken whatever its value.
    RecentScoreRecord& recent = m_recentScores[board.m_gamecenterId];
    recent.m_id = board.m_gamecenterId;
    // The board's own comparison decides what is better. Where higher wins, offering 300 against a
    // remembered 500 leaves 500 in place and returns it; offering 700 replaces it and marks it as
    // not validated.
    if (recent.m_score == GameServiceDefines::SCORE_UNSET ||
        ExtensionsInt::Comparison(score, recent.m_score, board.m_submissionComparison)) {
        recent.m_score = score;
        recent.m_validated = false;
    }
    return recent.m_score;
}

bool GameServicesFeature::SubmitScore(int64_t score, const std::string& leaderboardId, const std::string& targetId,
                                      const std::string& playerData) {
    const GameServiceDefines::LeaderboardRecord* board =
        m_settings ? m_settings->GetLeaderboardById(leaderboardId) : nullptr;
    if (!board) {
        Logging::LogError("GameServices Submit Score, unknown leaderboard Id. Should match the game center Id");
        return false;
    }
    // Remembering comes before the login check, so a score that is refused below is still kept for
    // a later submission. What goes out may be the older, better score instead of the one passed
    // in.
    int64_t toSend = SubmitRecentScore(*board, score);
    if (!CanSubmitScores()) return false;
    const std::string& target = targetId.empty() ? GetPlatformLeaderboardId(*board) : targetId;
    return SubmitScoreInternal(toSend, target, playerData);
}

int64_t GameServicesFeature::RecentScore(const std::string& leaderboardId) const {
    auto it = m_recentScores.find(leaderboardId);
    // Uses find and not indexing, so asking about a board does not create a record for it.
    return it == m_recentScores.end() ? GameServiceDefines::SCORE_UNSET : it->second.m_score;
}

void GameServicesFeature::ValidateRecentScore(const std::string& leaderboardId, std::optional<int64_t> serverScore,
                                              bool resubmit) {
    const GameServiceDefines::LeaderboardRecord* board =
        m_settings ? m_settings->GetLeaderboardById(leaderboardId) : nullptr;
    if (!board) return;
    auto it = m_recentScores.find(leaderboardId);
    // A record that still holds SCORE_UNSET counts as nothing remembered, the same as no record at
    // all.
    bool remembered = it != m_recentScores.end() && it->second.m_score != GameServiceDefines::SCORE_UNSET;
    if (serverScore) {
        // The test for `remembered` must come first, as `it` may be the end iterator. Where higher
        // wins, a server score of 900 against a remembered 700 is adopted as validated; 500
        // against 700 sends 700 again if it is not validated and `resubmit` is set.
        if (!remembered || ExtensionsInt::Comparison(*serverScore, it->second.m_score, board->m_submissionComparison)) {
            RecentScoreRecord& recent = m_recentScores[leaderboardId];
            recent.m_id = leaderboardId;
            recent.m_score = *serverScore;
            recent.m_validated = true;
        } else if (!it->second.m_validated && resubmit) {
            SubmitScore(it->second.m_score, leaderboardId);
        }
    } else if (remembered && resubmit) {
        SubmitScore(it->second.m_score, leaderboardId);
    }
}

LeaderboardBase* GameServicesFeature::CreateLeaderboard(const std::string& leaderboardId,
                                                        LeaderboardBase::UserScope userScope,
                                                        LeaderboardBase::TimeScope timeScope) {
    const GameServiceDefines::LeaderboardRecord* record =
        m_settings ? m_settings->GetLeaderboardById(leaderboardId) : nullptr;
    if (!record) return nullptr;
    // Each call makes a new board, even for an id used before. The feature owns it through a
    // unique_ptr, so the returned pointer stays valid when the vector grows.
    m_boards.push_back(std::make_unique<LeaderboardBase>());
    m_boards.back()->Init(*record, userScope, timeScope);
    return m_boards.back().get();
}

void GameServicesFeature::RefreshScores(LeaderboardBase& board) {
    Logging::LogAlways("LoadLeaderboard " + GetPlatformLeaderboardId(board.Record()));
    // Offline and signed-out cases are settled before the interval check, so the board shows these
    // states at once even if it was loaded a moment ago.
    if (!Features().IsGameOnline()) {
        board.SetState(LeaderboardBase::LoadResult::OFFLINE);
        return;
    }
    if (!IsLoggedIn()) {
        board.SetState(LeaderboardBase::LoadResult::UNAUTHORISED);
        return;
    }
    Engine::DateTime now = Now();
    // With the default of 300 s, a board requested at 12:00:00 is turned away at 12:04:59 and let
    // through at 12:05:00. Being turned away leaves its state and rows as they were. Other players
    // or another period do not match the entry and pass.
    Engine::TimeSpan interval = Engine::TimeSpan::FromSeconds(GetMinRequestInterval());
    for (const ScoreRequest& r : m_scoreRequests)
        if (r.board == &board && r.users == board.Users() && r.period == board.Period() && now - r.at < interval)
            return;
    if (std::find(m_loadQueue.begin(), m_loadQueue.end(), &board) != m_loadQueue.end()) return;
    m_loadQueue.push_back(&board);
    board.SetState(LeaderboardBase::LoadResult::LOADING);
    // The front of the queue is the board being loaded. A board behind it waits as LOADING until
    // OnScoresLoaded reaches it.
    if (m_loadQueue.size() > 1) return;
    // Dropping the board's older entry keeps one request per board. Queue and entry are both
    // written before the platform is asked, because the answer may come inside that call, as it
    // does in the base version.
    std::erase_if(m_scoreRequests, [&](const ScoreRequest& r) { return r.board == &board; });
    m_scoreRequests.push_back({&board, board.Users(), board.Period(), now});
    PlatformLoadScores(board);
}

// The answer names no board, so it is matched to the front of the queue. Each load must therefore
// be answered exactly once and in order.
void GameServicesFeature::OnScoresLoaded(bool ok, std::vector<LeaderboardBase::GameServicesLeaderboardRow> rows) {
    if (m_loadQueue.empty()) return;
    LeaderboardBase* board = m_loadQueue.front();
    m_loadQueue.pop_front();
    int64_t remembered = RecentScore(board->Record().m_gamecenterId);
    board->OnLoaded(ok, std::move(rows), PlayerId(), PlayerDisplayName(),
                    remembered == GameServiceDefines::SCORE_UNSET ? std::nullopt : std::optional<int64_t>(remembered));
    if (m_loadQueue.empty()) return;
    LeaderboardBase* next = m_loadQueue.front();
    std::erase_if(m_scoreRequests, [&](const ScoreRequest& r) { return r.board == next; });
    // The interval of a queued board counts from the start of its load, not from the time it
    // joined the queue.
    m_scoreRequests.push_back({next, next->Users(), next->Period(), Now()});
    PlatformLoadScores(*next);
}

void GameServicesFeature::SubmitScoreCombined(int score, const std::string& leaderboardId) {
    if (GameServicesFeature* feature = GameTarn::GetFeature<GameServicesFeature>())
        feature->SubmitScore(score, leaderboardId);
}

// Progress reported while signed out is dropped, not remembered as scores are. The id is looked up
// in the settings and replaced by the provider's own id before it goes on.
void GameServicesFeature::ReportAchievementProgress(const std::string& id, double percentage) {
    GameServicesFeature* feature = GameTarn::GetFeature<GameServicesFeature>();
    if (!feature || !feature->IsLoggedIn()) return;
    const GameServiceDefines::AchievementRecord* achievement =
        feature->m_settings ? feature->m_settings->GetAchievementById(id) : nullptr;
    if (!achievement) {
        Logging::LogWarning("Achievement '" + id + "' not found on game services platform.");
        return;
    }
    feature->ReportAchievementProgressInternal(achievement->GetPlatformId(feature->m_provider), percentage);
}

void GameServicesFeature::ReportAchievementProgressInternal(const std::string& id, double percentage) {
    Logging::LogAlways(fmt::format("Game Services Base : Reporting Achievement Progress {} {}", id, percentage));
}

void GameServicesFeature::IssueLeaderboardChallenge() {
    Logging::LogAlways("IssueLeaderboardChallenge not supported");
}

void GameServicesFeature::ShowNativeLeaderboardUI(const std::string&) {
    Logging::LogAlways("ShowNativeLeaderboardUI Not Implemented");
}

void GameServicesFeature::ShowNativeLeaderboardUI() {
    Logging::LogAlways("ShowNativeLeaderboardUI Not Implemented");
}

void GameServicesFeature::ShowNativeAchievementUI(bool promptLogin) {
    if (!IsLoggedIn() && promptLogin) Authenticate();
}

} // namespace Tarn
