#pragma once
/// One leaderboard as loaded from the platform: its record, which players and which period it shows,
/// its load state and its rows. When the player's remembered best would rank higher than the loaded
/// rows say (a score not yet sent, or not yet counted by the platform), the player is shown where that
/// score would stand: the floating row.

#include "features/gameservices/GameServiceDefines.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tarn {

class LeaderboardBase {
public:
    enum class LoadResult {
        NONE = 0,
        LOADING = 1,
        LOADED = 2,
        LOADED_CACHED = 3,
        FAILED = 4,
        EMPTY = 5,
        OFFLINE = 6,
        UNAUTHORISED = 7
    };
    enum class UserScope { GLOBAL = 0, FRIENDS_ONLY = 1 };
    enum class TimeScope { TODAY = 0, WEEK = 1, ALL_TIME = 2 };

    struct GameServicesLeaderboardRow {
        int m_rank = 0;
        std::string m_playerId;
        std::string m_playerName;
        int64_t m_score = 0;
    };

    void Init(const GameServiceDefines::LeaderboardRecord& record, UserScope userScope,
              TimeScope timeScope = TimeScope::ALL_TIME);

    const GameServiceDefines::LeaderboardRecord& Record() const { return m_record; }
    UserScope Users() const { return m_userScope; }
    TimeScope Period() const { return m_timeScope; }
    LoadResult State() const { return m_state; }
    void SetState(LoadResult state) { m_state = state; }
    size_t RowCount() const { return m_rows.size(); }
    /// A row, or one named "Error" past the loaded ones.
    GameServicesLeaderboardRow Row(size_t index) const;
    /// The player's row, or -1.
    int PlayerIndex() const { return m_playerIndex; }

    /// A finished load: the rows, and the player's remembered best on this board when there is one.
    void OnLoaded(bool ok, std::vector<GameServicesLeaderboardRow> rows, const std::string& playerId,
                  const std::string& playerName, std::optional<int64_t> rememberedScore);

    /// Puts the player at the place `score` takes among `rows` (best first); answers the player's index.
    static int PlaceFloatingRow(std::vector<GameServicesLeaderboardRow>& rows, int playerIndex,
                                const std::string& playerId, const std::string& playerName, int64_t score,
                                ComparisonType comparison);

    std::function<void(LoadResult)> OnRefreshResult;
    std::function<void()> OnRefreshRequired;

private:
    GameServiceDefines::LeaderboardRecord m_record;
    UserScope m_userScope = UserScope::GLOBAL;
    TimeScope m_timeScope = TimeScope::ALL_TIME;
    LoadResult m_state = LoadResult::NONE;
    std::vector<GameServicesLeaderboardRow> m_rows;
    int m_playerIndex = -1;
};

} // namespace Tarn
