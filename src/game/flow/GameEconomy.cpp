/*
 * Owns the offers, purchase host, server client, leaderboards and cloud save, and connects them in
 * stages as the things they need appear. PreInit sets up what must exist before the features
 * start, Load brings in the offers, and Update retries the purchase host until there is an
 * interface to show it on. m_offersLoaded marks the stage reached: until Load succeeds, Offers()
 * is null and the leaderboard updates and offer saves are skipped.
 */
#include "game/flow/GameEconomy.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "features/notifications/NotificationFeature.h"
#include "features/online/OrielCentralClient.h"
#include "features/online/SupportLogging.h"
#include "framework/core/Logging.h"
#include "framework/ui/TarnUI.h"
#include "game/dialogs/DialogExtensions.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/OfferManager.h"
#include "game/economy/StorePurchaseHost.h"
#include "game/flow/Game.h"
#include "game/flow/GameCloudSave.h"
#include "game/flow/GameHost.h"
#include "game/flow/GameLeaderboards.h"
#include "game/flow/GameNotices.h"
#include "game/flow/GameOfferHost.h"

namespace Game {

GameEconomy::GameEconomy(Game& game)
    : m_game(game), m_host(std::make_unique<GameOfferHost>(game)), m_offers(std::make_unique<OfferManager>()),
      m_cloud(std::make_unique<GameCloudSave>(game)), m_leaderboards(std::make_unique<GameLeaderboards>(game)) {
    // Set in the body, when the leaderboards that the listener calls have been made.
    m_host->SetStreakListener([this] { m_leaderboards->SubmitStreakLeaderboard(); });
}

// Members are destroyed in reverse order of declaration, so the purchase host goes before the
// offers it points to, and the offers go before the host they were initialised with.
GameEconomy::~GameEconomy() {
    // The inventory outlives this; it must not keep a host that is going.
    if (InventoryLawnMower* inventory = Game::Inventory()) inventory->SetPurchaseHost(nullptr);
    // PreInit lent the shared log this scene's clock, so the pointer is taken back here.
    Tarn::SupportLogging::Shared().SetTime(nullptr);
}

void GameEconomy::PreInit() {
    Tarn::FeatureManager* features = Game::FeatureManager();
    if (!features) return;
    if (InventoryLawnMower* inventory = Game::Inventory()) inventory->InitRemoteConfig(*features);
    m_cloud->RegisterQueries(*features);

    const GameHost* host = m_game.GetScene().GetSystem<GameHost>();
    Tarn::OrielCentralClient::Services services;
    services.features = features;
    services.save = Game::Save();
    services.time = Game::TimeManager();
    services.frameTime = &m_game.GetScene().Time();
    // Without a GameHost system the client is still made, with no HTTP service and an empty
    // address.
    services.http = host ? host->http : nullptr;
    services.host = m_host.get();
    services.baseAddress = host ? host->gameServer : std::string();
    services.version = m_game.Version();
    m_client = std::make_unique<Tarn::OrielCentralClient>(std::move(services));
    m_client->Init();
    Tarn::SupportLogging::Shared().SetTime(&m_game.GetScene().Time());
}

bool GameEconomy::Load() {
    InventoryLawnMower* inventory = Game::Inventory();
    Tarn::FeatureManager* features = Game::FeatureManager();
    if (!inventory || !features) return false;
    std::string error;
    if (!Engine::Resources::Shared().LoadRecord(OFFER_MANAGER_ASSET, *m_offers, &error)) {
        Tarn::Logging::LogError(error);
        return false;
    }
    m_offers->Init(*m_host, *inventory, *Game::Save(), features, Game::TimeManager());
    // Must be set before CreatePurchaseHost below, which returns at once while it is false.
    m_offersLoaded = true;
    m_host->ListenForAdverts(*features);
    m_leaderboards->Init(*features);
    if (auto* notifications = Game::GetFeature<Tarn::NotificationFeature>())
        GameNotices::Register(*notifications, *m_offers);
    CreatePurchaseHost();
    // True even if no interface exists yet; the purchase host then follows from Update.
    return true;
}

void GameEconomy::CreatePurchaseHost() {
    // Purchases show the interface's waiting blocker and dialogs, so the host comes with the UI root.
    if (m_purchaseHost || !m_offersLoaded) return;
    Tarn::TarnUI* ui = Game::TarnUI();
    Tarn::FeatureManager* features = Game::FeatureManager();
    InventoryLawnMower* inventory = Game::Inventory();
    if (!ui || !features || !inventory) return;
    m_purchaseHost =
        std::make_unique<StorePurchaseHost>(*features, *ui, m_offers.get(), [this] { m_game.SaveGame(false); });
    // Short of coins, the player is offered the one pack that the flow then buys.
    m_purchaseHost->SetCoinsNeededOpener(
        [ui](const CatalogItemDefinition& pack, int coins, std::function<void(Tarn::DialogResult)> answer) {
            DialogExtensions::ShowGemsNeededDialog(ui->DialogManager(), pack, coins, std::move(answer));
        });
    // The inventory gets a plain pointer while this object keeps ownership, which is why the
    // destructor clears it.
    inventory->SetPurchaseHost(m_purchaseHost.get());
}

// The client and the cloud save run even when the offers failed to load.
void GameEconomy::Update() {
    CreatePurchaseHost();
    if (m_client) m_client->Update();
    if (m_offersLoaded) m_leaderboards->Update();
    m_cloud->Update();
}

void GameEconomy::Save() {
    // Offers that were never loaded are not written, so they cannot replace saved records.
    if (m_offersLoaded) m_offers->Save();
}

} // namespace Game
