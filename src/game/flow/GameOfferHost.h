#pragma once
/// The running game's side of the offers and of the game-server client: the game clock, the persistent
/// statistics, the onboarding conditions the offers ask about, the player's progress, the lure's
/// critter, the advert side of a chest hurry, the wallets a gift is checked against and the award of a
/// gift. It also counts the interstitial adverts the player has watched, which the sales read.

#include "features/online/OnlineGameHost.h"
#include "game/economy/OfferHost.h"

#include <functional>
#include <string>

namespace Tarn {
class FeatureManager;
class GameFeatureArgs;
} // namespace Tarn

namespace Game {

class Game;

class GameOfferHost final : public OfferHost, public Tarn::OnlineGameHost {
public:
    static constexpr const char* STAT_INTERSTITIALS_SEEN = "numInterstitialsSeen";
    static constexpr const char* CHEST_HURRY_SLOT = "offerChestHurryRewarded";

    explicit GameOfferHost(Game& game);
    ~GameOfferHost() override;
    GameOfferHost(const GameOfferHost&) = delete;
    GameOfferHost& operator=(const GameOfferHost&) = delete;

    /// Starts counting watched interstitials on the feature bus.
    void ListenForAdverts(Tarn::FeatureManager& features);
    /// Called when the day count may have risen.
    void SetStreakListener(std::function<void()> listener) { m_onStreak = std::move(listener); }

    // ---- the offers ----
    Engine::DateTime NowAntiTamper() const override;
    Engine::DateTime NowAntiTamperUtc() const override;
    Engine::DateTime NowSystem() const override;
    float GetStat(const std::string& key) const override;
    void SetStat(const std::string& key, float value) override;
    bool HasOnboardingTriggered(const std::string& point) const override;
    bool IsOnboardingConditionMet(const std::string& point) const override;
    int CurrentStreet() const override;
    int GameVersion() const override;
    int PlayerSeed() const override;
    const CatalogItemDefinition* GetLuredCritterItem(const std::vector<int>& availablePerches) const override;
    bool IsRewardedChestHurryReady() const override;
    void SubmitStreakLeaderboard() override;

    // ---- the game server ----
    bool IsMowing() const override;
    std::optional<std::string> ItemDisplayName(const std::string& itemId) const override;
    bool IsKnownCurrency(const std::string& code) const override;
    void AwardGift(const std::string& itemJson) override;
    void TallyCash() override {}
    int CoinBalance() const override;
    std::string OwnedItemsJson() const override;
    std::string PlayerDataJson() const override;

private:
    void OnAdComplete(const std::string&, const void*, const Tarn::GameFeatureArgs& args);

    Game& m_game;
    Tarn::FeatureManager* m_features = nullptr;
    std::function<void()> m_onStreak;
};

} // namespace Game
