/*
 * Carries out the base class's hooks on a Platform::GameServicesPlatform and passes its answers
 * back to OnAuthenticateResult, OnAuthCode and OnScoresLoaded. InitPlatform must run first, as it
 * sets the interface pointer. IsLoggedIn is false without that pointer, so code behind a
 * successful login check uses it without a further test.
 */
#include "features/gameservices/GameServicesSocial.h"

#include "features/common/FeatureServices.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/Logging.h"

#include <fmt/format.h>

namespace Tarn {

void GameServicesSocial::InitPlatform() {
    // The provider decides which platform id the base class picks for a board or an achievement.
    SetProvider(GameServiceDefines::Provider::GOOGLE_PLAY);
    if (const Platform::PlatformServices* services = FindPlatformServices(Features()))
        m_platform = services->gameServices;
}

void GameServicesSocial::Authenticate() {
    if (IsLoggedIn() || m_loggingIn) return;
    Logging::LogAlways("GameServicesSocial: Authenticating...");
    // Set before the platform is called, so an answer that comes inside the call can clear it.
    // While it is set, IsBusy is true and a second attempt is ignored.
    m_loggingIn = true;
    if (!m_platform) {
        m_loggingIn = false;
        Logging::LogError(fmt::format("{}: Failed to sign in with {}", "GameServicesSocial",
                                      GameServiceDefines::ProviderName(Provider())));
        StringEventArgs why("failed");
        Features().BroadcastGameFeatureEvent(GameFeatureEventTypes::Cloud::OnGamesServicesLoginError, this, why);
        return;
    }
    m_platform->Authenticate(m_life.GuardAs<bool, std::string>([this](bool success, std::string reason) {
        m_loggingIn = false;
        OnAuthenticateResult(success, reason);
    }));
}

bool GameServicesSocial::SubmitScoreInternal(int64_t score, const std::string& boardId, const std::string&) {
    if (boardId.empty()) {
        Logging::LogError("GameServicesSocial SubmitScoreInternal Trying to submit to null leaderboard id");
        return false;
    }
    if (!IsLoggedIn()) return false;
    m_platform->ReportScore(boardId, score);
    // True means the score was handed over; the platform's own verdict is not awaited.
    return true;
}

void GameServicesSocial::ReportAchievementProgressInternal(const std::string& id, double percentage) {
    if (IsLoggedIn()) m_platform->ReportAchievementProgress(id, percentage);
}

bool GameServicesSocial::PlatformRequestAuthCode() {
    if (!m_platform) return false;
    m_platform->RequestServerAuthCode(m_life.GuardAs<std::string>([this](std::string code) { OnAuthCode(code); }));
    return true;
}

void GameServicesSocial::PlatformLoadScores(LeaderboardBase& board) {
    if (!m_platform) {
        // A failure still has to be answered, since OnScoresLoaded is what takes the board off the
        // queue. Without it the board would stay LOADING and block those behind it.
        OnScoresLoaded(false, {});
        return;
    }
    using Row = Platform::GameServicesPlatform::ScoreRow;
    m_platform->LoadScores(GetPlatformLeaderboardId(board.Record()),
                           m_life.GuardAs<bool, std::vector<Row>>([this](bool ok, std::vector<Row> loaded) {
                               // Rows are copied in the order received, which the placing of the
                               // floating row relies on.
                               std::vector<LeaderboardBase::GameServicesLeaderboardRow> rows;
                               for (const Row& r : loaded)
                                   rows.push_back({r.rank, r.playerId, r.playerName, r.score});
                               OnScoresLoaded(ok, std::move(rows));
                           }));
}

void GameServicesSocial::ShowNativeLeaderboardUI(const std::string& boardId) {
    if (!IsLoggedIn()) return;
    m_platform->ShowLeaderboard(boardId);
}

// A signed-in player gets a log line only; a signed-out one gets a sign-in attempt if
// `promptLogin` is set.
void GameServicesSocial::ShowNativeAchievementUI(bool promptLogin) {
    if (IsLoggedIn()) {
        Logging::LogAlways("GameServicesSocial: this platform has no achievement screen");
        return;
    }
    if (promptLogin) Authenticate();
}

} // namespace Tarn
