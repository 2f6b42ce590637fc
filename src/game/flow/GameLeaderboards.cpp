/*
 * Sends the player's scores from three triggers: a sign-in sends all four, an awarded mower part
 * or critter sends that count, and a rise of the street number, polled each frame, sends the
 * street. The streak has no trigger of its own here and goes up on a sign-in or when a caller
 * asks. Init must run before the first Update, since it sets the street that Update compares with.
 */
#include "game/flow/GameLeaderboards.h"

#include "features/gameservices/GameServicesFeature.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/flow/Game.h"

namespace Game {

GameLeaderboards::GameLeaderboards(Game& game) : m_game(game) {}

GameLeaderboards::~GameLeaderboards() {
    // Set only by Init, so an object that was never initialised has no listener to take off.
    if (m_features)
        m_features->StopListeningForGameFeatureEvent(
            Tarn::GameFeatureEventTypes::Cloud::OnGamesServicesLoginChanged,
            Tarn::GameFeatureEventCallback::Bind(*this, &GameLeaderboards::OnLoginChanged));
}

void GameLeaderboards::Init(Tarn::FeatureManager& features) {
    m_features = &features;
    features.ListenForGameFeatureEvent(Tarn::GameFeatureEventTypes::Cloud::OnGamesServicesLoginChanged,
                                       Tarn::GameFeatureEventCallback::Bind(*this, &GameLeaderboards::OnLoginChanged));
    if (InventoryLawnMower* inventory = Game::Inventory())
        inventory->OnItemAwarded().Subscribe(*this, [this](OwnedItem& item, int) { OnItemAwarded(item); });
    // Starts from the street already reached; left at -1, the first Update would take any street
    // from 0 up as just finished.
    m_lastStreet = m_game.CurrentStreet();
}

void GameLeaderboards::Update() {
    const int street = m_game.CurrentStreet();
    if (street == m_lastStreet) return;
    // A cloud restore or a gift may also move the street, backwards too; only a step forward is a finish.
    const bool finished = street > m_lastStreet;
    // Follows a step back too: after a restore from street 9 to 4, reaching 5 counts as a finish
    // again.
    m_lastStreet = street;
    if (finished) SubmitStreetsLeaderboard();
}

void GameLeaderboards::OnItemAwarded(const OwnedItem& item) {
    if (item.ItemClass == InventoryLawnMower::ITEM_CLASS_MOWER_PART)
        SubmitPartsLeaderboard();
    else if (item.ItemClass == InventoryLawnMower::ITEM_CLASS_CRITTER)
        SubmitCritterLeaderboard();
}

void GameLeaderboards::SubmitStreetsLeaderboard() {
    Tarn::GameServicesFeature::SubmitScoreCombined(m_game.CurrentStreet(), STREETS_MOWED);
}

void GameLeaderboards::SubmitCritterLeaderboard() {
    const InventoryLawnMower* inventory = Game::Inventory();
    if (!inventory) return;
    const int critters =
        inventory->Owned().GetNumOwnedItemsByClass(InventoryLawnMower::ITEM_CLASS_CRITTER, false, true);
    Tarn::GameServicesFeature::SubmitScoreCombined(critters, UNIQUE_CRITTERS);
}

void GameLeaderboards::SubmitStreakLeaderboard() {
    // One name serves as both the statistic's key and the leaderboard's, so changing it moves
    // both; the float is cut to a whole number.
    Tarn::GameServicesFeature::SubmitScoreCombined(static_cast<int>(m_game.GetStat(BEST_STREAK)), BEST_STREAK);
}

void GameLeaderboards::SubmitPartsLeaderboard() {
    const InventoryLawnMower* inventory = Game::Inventory();
    if (!inventory) return;
    const int parts =
        inventory->Owned().GetNumOwnedItemsByClass(InventoryLawnMower::ITEM_CLASS_MOWER_PART, false, false);
    Tarn::GameServicesFeature::SubmitScoreCombined(parts, PARTS_UNLOCKED);
}

void GameLeaderboards::ResubmitLeaderboardScores() {
    SubmitPartsLeaderboard();
    SubmitCritterLeaderboard();
    SubmitStreakLeaderboard();
    SubmitStreetsLeaderboard();
}

} // namespace Game
