/*
 * Keeps the rows of one board and merges the player's remembered best into them. OnLoaded takes a
 * finished load, finds the player, lets PlaceFloatingRow correct the position and then reports the
 * state to its listener.
 */
#include "features/gameservices/LeaderboardBase.h"

#include "framework/toolkit/ExtensionsInt.h"

namespace Tarn {

void LeaderboardBase::Init(const GameServiceDefines::LeaderboardRecord& record, UserScope userScope,
                           TimeScope timeScope) {
    m_record = record;
    m_userScope = userScope;
    m_timeScope = timeScope;
    m_state = LoadResult::NONE;
    m_rows.clear();
    m_playerIndex = -1;
}

LeaderboardBase::GameServicesLeaderboardRow LeaderboardBase::Row(size_t index) const {
    if (index < m_rows.size()) return m_rows[index];
    return {static_cast<int>(index) + 1, "Error", "Error", 0};
}

void LeaderboardBase::OnLoaded(bool ok, std::vector<GameServicesLeaderboardRow> rows, const std::string& playerId,
                               const std::string& playerName, std::optional<int64_t> rememberedScore) {
    // A failed load keeps the earlier rows and player index and changes just the state.
    if (!ok) {
        m_state = LoadResult::FAILED;
    } else {
        m_rows = std::move(rows);
        m_playerIndex = -1;
        for (size_t i = 0; i < m_rows.size(); ++i)
            if (!playerId.empty() && m_rows[i].m_playerId == playerId) m_playerIndex = static_cast<int>(i);
        if (rememberedScore && *rememberedScore != GameServiceDefines::SCORE_UNSET)
            m_playerIndex = PlaceFloatingRow(m_rows, m_playerIndex, playerId, playerName, *rememberedScore,
                                             m_record.m_submissionComparison);
        // Judged after the floating row is placed: an empty list with a remembered score ends as
        // LOADED with the player at rank 1.
        m_state = m_rows.empty() ? LoadResult::EMPTY : LoadResult::LOADED;
    }
    if (OnRefreshResult) OnRefreshResult(m_state);
}

int LeaderboardBase::PlaceFloatingRow(std::vector<GameServicesLeaderboardRow>& rows, int playerIndex,
                                      const std::string& playerId, const std::string& playerName, int64_t score,
                                      ComparisonType comparison) {
    auto better = [&](const GameServicesLeaderboardRow& row) {
        return ExtensionsInt::Comparison(row.m_score, score, comparison);
    };
    size_t searchEnd = rows.size();
    if (playerIndex >= 0) {
        // Only a better remembered score moves the player.
        if (!ExtensionsInt::Comparison(score, rows[static_cast<size_t>(playerIndex)].m_score, comparison))
            return playerIndex;
        // The player can only move up, so rows from the old position down need no search.
        searchEnd = static_cast<size_t>(playerIndex);
    }
    size_t place = 0;
    for (size_t i = 0; i < searchEnd; ++i)
        if (better(rows[i])) place = i + 1;
    // Where higher wins, take 100, 90 and the player's 80, with 95 remembered: 100 is the last
    // better row, so `place` is 1 and the rank 2. The old row goes, 90 moves from rank 2 to 3, and
    // the new row lands between them.
    GameServicesLeaderboardRow floating{static_cast<int>(place) + 1, playerId, playerName, score};
    if (playerIndex >= 0) rows.erase(rows.begin() + playerIndex);
    // Rows below the player's old position keep their rank, as one row left and one entered above
    // them. A player who was not listed pushes down all rows from `place` on.
    size_t shiftEnd = playerIndex >= 0 ? static_cast<size_t>(playerIndex) : rows.size();
    for (size_t i = place; i < shiftEnd; ++i)
        ++rows[i].m_rank;
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(place), floating);
    return static_cast<int>(place);
}

} // namespace Tarn
