#pragma once
/// The game-services platform on the desktop: a local profile (an id made once and the user's login
/// name), signed in on request, with the best score of each board and achievement progress kept in a
/// profile file, and a board's scores are this profile's best alone. The leaderboard screen is drawn by
/// whoever sets the presenter.

#include "platform/GameServicesPlatform.h"
#include "platform/MainThreadQueue.h"
#include "platform/desktop/FileWriter.h"

#include <filesystem>
#include <map>
#include <vector>

namespace Platform {

class DesktopGameServices final : public GameServicesPlatform {
public:
    struct BoardScores {
        std::string boardId;
        int64_t best = 0;
    };

    DesktopGameServices(MainThreadQueue& queue, std::filesystem::path profileFile);

    void Authenticate(std::function<void(bool success, std::string reason)> done) override;
    bool IsAuthenticated() const override { return m_signedIn; }
    std::string PlayerId() const override { return m_signedIn ? m_playerId : std::string(); }
    std::string PlayerName() const override { return m_signedIn ? m_playerName : std::string(); }
    void ReportScore(const std::string& boardId, int64_t score) override;
    void ReportAchievementProgress(const std::string& achievementId, double percent) override;
    void ShowLeaderboard(const std::string& boardId) override;
    /// There is no server to hand a code to: it never answers (logged).
    void RequestServerAuthCode(std::function<void(std::string)> done) override;
    /// Only this profile's best is kept, so a board has one row at most.
    void LoadScores(const std::string& boardId, std::function<void(bool, std::vector<ScoreRow>)> done) override;

    /// Called with the board asked for (empty: all) when the leaderboard screen should open.
    void SetLeaderboardPresenter(std::function<void(const std::string& boardId)> presenter) {
        m_presenter = std::move(presenter);
    }
    std::vector<BoardScores> Scores() const;
    double AchievementProgress(const std::string& id) const;
    /// Makes sign-in fail (as a device without an account) or signs the player out.
    void SetSignInRefused(bool refused) { m_refuse = refused; }
    void SignOut() { m_signedIn = false; }

private:
    void Load();
    void Save() const;

    MainThreadQueue& m_queue;
    std::filesystem::path m_file;
    std::string m_playerId;
    std::string m_playerName;
    bool m_signedIn = false;
    bool m_refuse = false;
    std::map<std::string, int64_t> m_best;
    std::map<std::string, double> m_achievements;
    std::function<void(const std::string&)> m_presenter;
    // Scores come at the end of a lawn: the profile reaches the disk beside the frame, not inside it. Last, so that
    // it finishes writing while the rest is still whole.
    mutable FileWriter m_writer;
};

} // namespace Platform
