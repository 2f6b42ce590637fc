#pragma once
/// What the game root runs besides play: the offers (chests, daily reward, shop specials, sales, van),
/// the purchase flow's host, the game-server client, the offers' reminders, the leaderboards and the
/// cloud-save glue. The root makes it before the framework starts its features, loads it with the
/// game, drives it each frame and saves it with every game save.

#include <memory>

namespace Tarn {
class OrielCentralClient;
}

namespace Game {

class Game;
class GameCloudSave;
class GameLeaderboards;
class GameOfferHost;
class OfferManager;
class StorePurchaseHost;

class GameEconomy final {
public:
    static constexpr const char* OFFER_MANAGER_ASSET = "offerManager";

    explicit GameEconomy(Game& game);
    ~GameEconomy();
    GameEconomy(const GameEconomy&) = delete;
    GameEconomy& operator=(const GameEconomy&) = delete;

    /// Before the features start: the remote economy table, the cloud queries and the game-server client.
    void PreInit();
    /// With the game's load, once the progress record exists: the offers and everything that reads them.
    bool Load();
    /// Each frame, after the game states.
    void Update();
    /// Writes the offers' records (no flush).
    void Save();

    OfferManager* Offers() const { return m_offersLoaded ? m_offers.get() : nullptr; }
    GameCloudSave& Cloud() const { return *m_cloud; }
    GameLeaderboards& Leaderboards() const { return *m_leaderboards; }
    GameOfferHost& Host() const { return *m_host; }
    Tarn::OrielCentralClient* OrielCentral() const { return m_client.get(); }

private:
    void CreatePurchaseHost();

    Game& m_game;
    std::unique_ptr<GameOfferHost> m_host;
    std::unique_ptr<OfferManager> m_offers;
    std::unique_ptr<GameCloudSave> m_cloud;
    std::unique_ptr<GameLeaderboards> m_leaderboards;
    std::unique_ptr<StorePurchaseHost> m_purchaseHost;
    std::unique_ptr<Tarn::OrielCentralClient> m_client;
    bool m_offersLoaded = false;
};

} // namespace Game
