/*
 * Ties a game's leaderboards and achievements to their ids on each provider. The records expose
 * their members to a field visitor under fixed names, and GetPlatformId then picks the id that
 * suits the provider in use. Both kinds of record follow the same pattern, so a change to the id
 * choice belongs in both.
 */
#pragma once
/// The records of the game-services settings: a leaderboard or an achievement as the game names it
/// and as the platform names it, and how a leaderboard tells the better score.

#include "engine/records/Record.h"
#include "framework/toolkit/ComparisonType.h"

#include <cstdint>
#include <string>

namespace Tarn {

struct GameServiceDefines {
    enum class Provider { ORLNET = 0, GAME_CENTER = 1, GOOGLE_PLAY = 2, GAME_CIRCLE = 3, PLAYFAB = 4, LOCAL_MOCK = 5 };
    static constexpr int64_t SCORE_UNSET = -1;
    static const char* ProviderName(Provider provider) {
        // The names stand in the order of the enum's values, which run from 0 without gaps; a new
        // provider needs its name at the same place and a higher limit below.
        constexpr const char* NAMES[] = {"ORLNET",      "GAME_CENTER", "GOOGLE_PLAY",
                                         "GAME_CIRCLE", "PLAYFAB",     "LOCAL_MOCK"};
        int i = static_cast<int>(provider);
        // A value cast from outside the enum, such as 6, gives "UNKNOWN" and doesn't read past the
        // table.
        return i >= 0 && i < 6 ? NAMES[i] : "UNKNOWN";
    }

    struct LeaderboardRecord : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("m_gamecenterId", m_gamecenterId);
            v.Field("m_playId", m_playId);
            v.Field("m_submissionComparison", m_submissionComparison);
        }
        const std::string& GetPlatformId(Provider provider) const {
            // Every provider but GOOGLE_PLAY gets the m_gamecenterId value, LOCAL_MOCK included.
            return provider == Provider::GOOGLE_PLAY ? m_playId : m_gamecenterId;
        }
        const std::string& Id() const { return m_gamecenterId; }

        std::string m_gamecenterId;
        std::string m_playId;
        ComparisonType m_submissionComparison = ComparisonType::GREATER;
    };

    struct AchievementRecord : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("m_gamecenterId", m_gamecenterId);
            v.Field("m_playId", m_playId);
        }
        const std::string& GetPlatformId(Provider provider) const {
            return provider == Provider::GOOGLE_PLAY ? m_playId : m_gamecenterId;
        }
        // The same string serves as the record's own id and as the platform id outside
        // GOOGLE_PLAY, so changing it affects both.
        const std::string& Id() const { return m_gamecenterId; }

        std::string m_gamecenterId;
        std::string m_playId;
    };
};

} // namespace Tarn
