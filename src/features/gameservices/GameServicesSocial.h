#pragma once
/// The game services on the platform's social interface (Platform::GameServicesPlatform): the local
/// player's sign-in, scores reported to a board, achievement progress and the leaderboard screen.
/// It offers no sign-in button of its own: there is one attempt when the game starts.

#include "features/gameservices/GameServicesFeature.h"
#include "platform/GameServicesPlatform.h"
#include "platform/LifeToken.h"

namespace Tarn {

class GameServicesSocial final : public GameServicesFeature {
public:
    using GameServicesFeature::GameServicesFeature;

    bool IsLoggedIn() const override { return m_platform && m_platform->IsAuthenticated(); }
    std::string PlayerId() const override { return m_platform ? m_platform->PlayerId() : std::string(); }
    std::string Username() const override { return m_platform ? m_platform->PlayerName() : std::string(); }
    bool AllowsInGameLogin() const override { return false; }
    bool IsBusy() const override { return m_loggingIn; }
    void Authenticate() override;
    void ShowNativeLeaderboardUI(const std::string& boardId) override;
    void ShowNativeLeaderboardUI() override { ShowNativeLeaderboardUI(std::string()); }
    void ShowNativeAchievementUI(bool promptLogin) override;

protected:
    void InitPlatform() override;
    bool SubmitScoreInternal(int64_t score, const std::string& boardId, const std::string& playerData) override;
    void ReportAchievementProgressInternal(const std::string& id, double percentage) override;
    void PlatformLoadScores(LeaderboardBase& board) override;
    bool PlatformRequestAuthCode() override;

private:
    Platform::GameServicesPlatform* m_platform = nullptr;
    bool m_loggingIn = false;
    Platform::LifeToken m_life;
};

} // namespace Tarn
