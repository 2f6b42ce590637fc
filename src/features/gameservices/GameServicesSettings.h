/*
 * Holds two lists of records, filled through a field visitor, and finds a record by a linear
 * search on m_gamecenterId, the id that also keys the remembered scores.
 */
#pragma once
/// Settings of the game services ("gameServicesSettings"): the leaderboards and achievements.

#include "features/gameservices/GameServiceDefines.h"
#include "framework/core/SettingsAsset.h"

#include <vector>

namespace Tarn {

class GameServicesSettings : public SettingsAsset {
public:
    static constexpr const char* RESOURCE_PATH = "gameServicesSettings";

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_leaderboards", m_leaderboards);
        v.Field("m_achievements", m_achievements);
    }

    /// The first record of exactly that id, or null.
    const GameServiceDefines::LeaderboardRecord* GetLeaderboardById(const std::string& id) const {
        // The result points into the vector, so it is valid only while the list is neither changed
        // nor reloaded. With duplicate ids the earlier record hides the later one.
        for (const auto& board : m_leaderboards)
            if (board.m_gamecenterId == id) return &board;
        return nullptr;
    }
    // Works like the leaderboard lookup: exact match, first record wins, null for an unknown id.
    const GameServiceDefines::AchievementRecord* GetAchievementById(const std::string& id) const {
        for (const auto& achievement : m_achievements)
            if (achievement.m_gamecenterId == id) return &achievement;
        return nullptr;
    }

    std::vector<GameServiceDefines::LeaderboardRecord> m_leaderboards;
    std::vector<GameServiceDefines::AchievementRecord> m_achievements;
};

} // namespace Tarn
