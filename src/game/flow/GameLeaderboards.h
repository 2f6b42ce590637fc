#pragma once
/// The game's four leaderboards: streets finished, different critters found, the best daily streak and
/// the mower parts owned. Each goes to the game-services feature, which does nothing while it is absent
/// or signed out; all four go again whenever the player signs in.

#include "engine/scene/Tracked.h"

#include <string>

namespace Tarn {
class FeatureManager;
class GameFeatureArgs;
} // namespace Tarn

namespace Game {

class Game;
class OwnedItem;

class GameLeaderboards final : public Engine::Tracked {
public:
    static constexpr const char* STREETS_MOWED = "streetsMowed";
    static constexpr const char* UNIQUE_CRITTERS = "totalUniqueCritters";
    static constexpr const char* BEST_STREAK = "bestStreak";
    static constexpr const char* PARTS_UNLOCKED = "partsUnlocked";

    explicit GameLeaderboards(Game& game);
    ~GameLeaderboards();
    GameLeaderboards(const GameLeaderboards&) = delete;
    GameLeaderboards& operator=(const GameLeaderboards&) = delete;

    /// Resubmits on every sign-in and follows the inventory's awards.
    void Init(Tarn::FeatureManager& features);
    /// Each frame: a street finished since the last frame goes up.
    void Update();

    void SubmitStreetsLeaderboard();
    void SubmitCritterLeaderboard();
    void SubmitStreakLeaderboard();
    void SubmitPartsLeaderboard();
    void ResubmitLeaderboardScores();

private:
    void OnLoginChanged(const std::string&, const void*, const Tarn::GameFeatureArgs&) { ResubmitLeaderboardScores(); }
    void OnItemAwarded(const OwnedItem& item);

    Game& m_game;
    Tarn::FeatureManager* m_features = nullptr;
    int m_lastStreet = -1;
};

} // namespace Game
