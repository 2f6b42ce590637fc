#pragma once
/// The phone's game services: signs the player in at start, watches the sign-in state (a check every
/// 5 s outside play, and at once after a sign-in) and announces every change, submits leaderboard
/// scores and opens the leaderboard screen. Each board remembers the best score offered since the last
/// sign-out, so a score offered while signed out, or in the first 10 s after a sign-in, is sent with
/// the next submission to that board.

#include "engine/time/DateTime.h"
#include "features/gameservices/GameServiceDefines.h"
#include "features/gameservices/GameServicesSettings.h"
#include "features/gameservices/LeaderboardBase.h"
#include "framework/core/GameFeature.h"
#include "framework/core/GameFeatureEventCallback.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarn {

class ConsentFeature;

class PlayerOptions;

class GameServicesFeature : public GameFeature {
public:
    using FeatureSlot = GameServicesFeature;

    struct RecentScoreRecord {
        std::string m_id;
        int64_t m_score = GameServiceDefines::SCORE_UNSET;
        bool m_validated = false;
    };

    static constexpr float LOGIN_STATUS_INTERVAL = 5.f;
    static constexpr int64_t MIN_TIME_LOGIN_SECONDS = 10;
    static constexpr float MIN_REQUEST_INTERVAL = 300.f;
    static constexpr float AUTH_TOKEN_TIMEOUT = 5.f;

    using GameFeature::GameFeature;
    ~GameServicesFeature() override;

    bool LoadSettings() override;
    void Init() override;
    void Update() override;

    /// Submits to the registered game-services feature, when there is one.
    static void SubmitScoreCombined(int score, const std::string& leaderboardId);
    /// Reports 100 % for the achievement.
    static void ReportAchievementComplete(const std::string& id) { ReportAchievementProgress(id, 100.0); }
    static void ReportAchievementProgress(const std::string& id, double percentage);
    /// Asks whoever keeps the game's achievements to report them to the platform again.
    void ReconcileAchievements() { OnReconcileAchievements(); }
    std::function<void()> OnReconcileAchievements = [] {};

    /// Whether a score went to the platform; false when it was only remembered.
    bool SubmitScore(int64_t score, const std::string& leaderboardId, const std::string& targetId = {},
                     const std::string& playerData = {});
    /// Settles the remembered score of a board with the one the server holds (none: unknown), sending the
    /// remembered one again when `resubmit` and it is still the better one.
    void ValidateRecentScore(const std::string& leaderboardId, std::optional<int64_t> serverScore, bool resubmit);
    /// The remembered best of a board, or SCORE_UNSET.
    int64_t RecentScore(const std::string& leaderboardId) const;

    using AuthTokenCallback = std::function<void(const std::map<std::string, std::string>& info)>;
    /// Asks for a server access code and hands it over as "token"; nothing is handed over when none
    /// comes within AUTH_TOKEN_TIMEOUT seconds (logged).
    virtual void GetAuthTokenInfo(AuthTokenCallback onInfo);

    virtual bool IsLoggedIn() const = 0;
    virtual std::string PlayerId() const = 0;
    virtual std::string Username() const { return {}; }
    virtual std::string PlayerDisplayName() const { return Username(); }
    virtual bool AllowsInGameLogin() const = 0;
    virtual bool SupportsLeaderboardChallenges() const { return false; }
    virtual void IssueLeaderboardChallenge();
    virtual float GetMinRequestInterval() const { return MIN_REQUEST_INTERVAL; }
    virtual void ShowNativeLeaderboardUI(const std::string& boardId);
    virtual void ShowNativeLeaderboardUI();
    virtual void ShowNativeAchievementUI(bool promptLogin);
    virtual bool IsBusy() const { return false; }
    virtual void Authenticate() {}

    /// A board the feature keeps, for a leaderboard id of the settings; null for an unknown id.
    LeaderboardBase* CreateLeaderboard(const std::string& leaderboardId, LeaderboardBase::UserScope userScope,
                                       LeaderboardBase::TimeScope timeScope = LeaderboardBase::TimeScope::ALL_TIME);
    /// Loads a board's scores, one board at a time, at most once per GetMinRequestInterval for the same
    /// players and period.
    void RefreshScores(LeaderboardBase& board);

    GameServiceDefines::Provider Provider() const { return m_provider; }
    const std::string& GetPlatformLeaderboardId(const GameServiceDefines::LeaderboardRecord& board) const {
        return board.GetPlatformId(m_provider);
    }
    Tarn::PlayerOptions* PlayerOptions() const { return m_playerOptions; }
    const GameServicesSettings& Settings() const { return *m_settings; }

protected:
    virtual void InitPlatform() {}
    virtual bool SubmitScoreInternal(int64_t score, const std::string& boardId, const std::string& playerData) = 0;
    virtual void ReportAchievementProgressInternal(const std::string& id, double percentage);
    virtual void OnAgeChanged(const std::string&, const void*, const GameFeatureArgs&) {}
    /// Asks the platform for a board's scores; the answer goes to OnScoresLoaded.
    virtual void PlatformLoadScores(LeaderboardBase&) { OnScoresLoaded(false, {}); }
    /// Asks the platform for a server access code; the answer goes to OnAuthCode.
    virtual bool PlatformRequestAuthCode() { return false; }
    void OnAuthCode(const std::string& code) { m_authCode = code; }
    void OnScoresLoaded(bool ok, std::vector<LeaderboardBase::GameServicesLeaderboardRow> rows);

    /// Compares the platform's state with the last seen; announces a change.
    void UpdateLoginState();
    void OnAuthenticateResult(bool success, const std::string& reason);
    void SetProvider(GameServiceDefines::Provider provider) { m_provider = provider; }
    Engine::DateTime Now() const;

private:
    bool CanSubmitScores() const;
    /// The score to send for a board: the new one when it is better, else the remembered one.
    int64_t SubmitRecentScore(const GameServiceDefines::LeaderboardRecord& board, int64_t score);
    void OnAgeChangedEvent(const std::string& e, const void* s, const GameFeatureArgs& a) { OnAgeChanged(e, s, a); }
    bool IsInGame() const;

    const GameServicesSettings* m_settings = nullptr;
    GameServiceDefines::Provider m_provider = GameServiceDefines::Provider::LOCAL_MOCK;
    const ConsentFeature* m_consent = nullptr;
    Tarn::PlayerOptions* m_playerOptions = nullptr;
    float m_loginStatusTimer = 0.f;
    bool m_loggedIn = false;
    bool m_isOnline = false;
    std::string m_lastLoginId;
    Engine::DateTime m_lastSuccessfulLogInTime;
    std::map<std::string, RecentScoreRecord> m_recentScores;
    struct ScoreRequest {
        const LeaderboardBase* board;
        LeaderboardBase::UserScope users;
        LeaderboardBase::TimeScope period;
        Engine::DateTime at;
    };
    std::vector<std::unique_ptr<LeaderboardBase>> m_boards;
    std::deque<LeaderboardBase*> m_loadQueue;
    std::vector<ScoreRequest> m_scoreRequests;
    AuthTokenCallback m_onAuthToken;
    std::optional<std::string> m_authCode;
    float m_authWaited = 0.f;
    bool m_initialised = false;
};

} // namespace Tarn
