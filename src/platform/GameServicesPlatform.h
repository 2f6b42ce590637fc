#pragma once
/// The game-services platform: sign-in of a local player, leaderboard scores and the leaderboard screen.
/// Answers come on the main thread in a later frame.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Platform {

class GameServicesPlatform {
public:
    struct ScoreRow {
        int rank = 0;
        std::string playerId;
        std::string playerName;
        int64_t score = 0;
    };

    virtual ~GameServicesPlatform() = default;
    virtual void Authenticate(std::function<void(bool success, std::string reason)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// Empty when not signed in.
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerName() const = 0;
    virtual void ReportScore(const std::string& boardId, int64_t score) = 0;
    virtual void ReportAchievementProgress(const std::string& achievementId, double percent) = 0;
    /// Opens the leaderboard screen; an empty id shows every board.
    virtual void ShowLeaderboard(const std::string& boardId) = 0;
    /// A one-time code by which the game's own server may act for the player; it may never answer.
    virtual void RequestServerAuthCode(std::function<void(std::string code)> done) = 0;
    /// The top scores of a board, best first; `ok` false when they could not be loaded.
    virtual void LoadScores(const std::string& boardId, std::function<void(bool ok, std::vector<ScoreRow>)> done) = 0;
};

} // namespace Platform
