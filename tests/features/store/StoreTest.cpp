/*
 * Plays purchases, restarts and restores against a desktop store whose memory, store.json, lives
 * apart from the game's save. Buy() drives one purchase through the sheet, Award() changes only
 * what the test holds in memory, and SaveGame() writes it to the save. Restart() then rebuilds
 * everything from the two files, with or without saving first. Most tests compare what each side
 * still knows after that: a purchase the save missed must come back through the unexpected queue,
 * and one already awarded must not be given twice.
 */
#include "../FeatureFixture.h"

#include "features/store/StoreManagerPlatform.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/GameQueryKeys.h"
#include "platform/desktop/DesktopStore.h"

#include <set>

using namespace Tarn;
using IAPState = StoreManagerFeature::IAPState;
using Answer = Platform::DesktopStore::SheetAnswer;

namespace {
const char* COINS = "com.oriel.mowing.coins1";
const char* NOADS = "com.oriel.mowing.noads";
} // namespace

// A game that owns what it is awarded and writes it with every save, as the inventory does.
class StoreTest : public FeatureFixture {
protected:
    StoreTest() {
        m_assets["storeSettings"] =
            R"({"saveKey": "store", "m_iapItems": [{"iapType": 1, "productId": "com.oriel.mowing.coins1"},
                                                   {"iapType": 0, "productId": "com.oriel.mowing.noads"}]})";
        MakeStandIn();
        Boot();
    }
    // Builds a new store object on the same store.json, so unfinished transactions and owned
    // durables outlast a restart. The service pointer has to be set again because the assignment
    // destroys the object it pointed to.
    void MakeStandIn() {
        m_standIn = std::make_unique<Platform::DesktopStore>(
            m_queue, File("store.json"),
            std::vector<Platform::DesktopStore::ProductInfo>{{COINS, "A bag of coins", 0.99, "EUR"},
                                                             {NOADS, "No adverts", 2.99, "EUR"}});
        m_standIn->SetSheetPresenter([this](const Platform::DesktopStore::Sheet& sheet) { m_sheets.push_back(sheet); });
        m_services.store = m_standIn.get();
    }
    // Rebuilds the owned items from the save, so awards that were not saved are gone after a
    // restart. The ownership query and the event listener are registered before Start(), since the
    // store may ask or report while it starts. m_results and m_sheets are not reset and keep
    // growing across restarts.
    void Boot() {
        m_registry = FeatureRegistry();
        m_registry.Module("features").Add<StoreManagerFeature>().Add<StoreManagerPlatform>();
        m_owned.clear();
        m_unexpectedEvents = 0;
        for (const std::string& id : {std::string(COINS), std::string(NOADS)})
            for (int i = 0; i < m_save->GetIntValue("owned." + id); ++i)
                m_owned.insert(id);
        m_coins = m_save->GetIntValue("owned." + std::string(COINS));
        m_features->RegisterCustomGameQuery(GameQueryKeys::Inventory::ItemOwned, [this](const GameFeatureArgs* args) {
            // Missing arguments, or arguments of another type, count as not owned.
            const ItemQueryArgs* q = args ? args->GetArgsAsValidType<ItemQueryArgs>() : nullptr;
            return FeatureValue(q && m_owned.count(q->itemId) > 0);
        });
        m_features->ListenForGameFeatureEvent(
            GameFeatureEventTypes::IAP::OnUnexpectedPurchase,
            GameFeatureEventCallback(
                this, [this](const std::string&, const void*, const GameFeatureArgs&) { ++m_unexpectedEvents; }));
        Start();
        m_store = m_features->GetFeature<StoreManagerFeature>();
        Frame(3);
    }
    void Award(const std::string& id) {
        if (id == COINS) ++m_coins;
        m_owned.insert(id);
    }
    // Listeners of OnGameSaved get their turn before ForceWrite(), so whatever they put into
    // m_save reaches the disk in the same write as the owned counts. With separate writes, a kill
    // in between could keep a receipt without its award.
    void SaveGame() {
        m_features->BroadcastGameFeatureEvent(GameFeatureEventTypes::OnGameSaved, nullptr);
        m_save->SetIntValue("owned." + std::string(COINS), m_coins);
        // Stored as 1 or 0 however often the item was awarded, while the coins are stored as a
        // count.
        m_save->SetIntValue("owned." + std::string(NOADS), m_owned.count(NOADS) ? 1 : 0);
        m_save->ForceWrite();
    }
    // Runs one purchase to its result. The first frame lets the sheet open, and the two after the
    // answer let the result come back. Only Purchased leads to an award; Cancelled, Deferred and
    // the rest are just recorded.
    void Buy(const std::string& id, Answer answer) {
        m_store->BuyItem(id, [this](IAPState state, const std::string& product) {
            m_results.push_back(state);
            if (state == IAPState::Purchased) Award(product);
        });
        Frame();
        ASSERT_TRUE(m_standIn->OpenSheet());
        m_standIn->AnswerSheet(answer);
        Frame(2);
    }
    /// The home screen's delivery of purchases made outside a flow.
    void DeliverUnexpected() {
        while (auto p = m_store->PopUnexpectedPurchase())
            Award(p->productId);
    }
    // With kill set, everything since the last save is lost. Kill() runs in both cases and comes
    // before MakeStandIn(), so the old store object is not replaced under running features.
    void Restart(bool kill) {
        if (!kill) SaveGame();
        Kill();
        MakeStandIn();
        Boot();
    }
    // Reads the receipts from the save's record and not from m_store, so it shows what the last
    // save noted as used. Without a record the list is empty.
    std::vector<std::string> LedgerTokens() const {
        std::vector<std::string> tokens;
        auto record = m_save->GetJson<StoreSave>("store");
        if (record)
            for (const auto& p : record->prevPurchases)
                tokens.push_back(p.token);
        return tokens;
    }

    std::unique_ptr<Platform::DesktopStore> m_standIn;
    StoreManagerFeature* m_store = nullptr;
    std::vector<Platform::DesktopStore::Sheet> m_sheets;
    std::vector<IAPState> m_results;
    std::multiset<std::string> m_owned;
    int m_coins = 0;
    int m_unexpectedEvents = 0;
};

TEST_F(StoreTest, LoadsPricesAndTitlesAndBuysWithUniqueReceipts) {
    ASSERT_TRUE(m_store->IsReady());
    EXPECT_EQ(m_store->GetProductTitleById(NOADS), "No adverts");
    EXPECT_EQ(m_store->GetProductPriceById(COINS), "0.99 EUR");
    EXPECT_EQ(m_store->GetStoreCurrencyCode(), "EUR");
    EXPECT_EQ(m_store->GetProductPriceById("com.oriel.mowing.unknown"), "---");

    Buy(COINS, Answer::Buy);
    ASSERT_EQ(m_sheets.size(), 1u);
    EXPECT_NE(m_sheets[0].notice.find("no money is charged"), std::string::npos);
    Buy(COINS, Answer::Buy);
    Buy(COINS, Answer::Cancel);
    EXPECT_EQ(m_results, (std::vector<IAPState>{IAPState::Purchased, IAPState::Purchased, IAPState::Cancelled}));
    EXPECT_EQ(m_coins, 2);

    SaveGame();
    std::vector<std::string> tokens = LedgerTokens();
    // Three sheets were answered, but the cancelled one leaves no receipt.
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_NE(tokens[0], tokens[1]);
    EXPECT_FALSE(tokens[0].empty());
}

TEST_F(StoreTest, ABusyOrNotReadyStoreFailsAtOnce) {
    m_store->BuyItem(COINS, [this](IAPState s, const std::string&) { m_results.push_back(s); });
    m_store->BuyItem(COINS, [this](IAPState s, const std::string&) { m_results.push_back(s); });
    // No frame has run yet, so this failure was reported from within BuyItem() itself.
    EXPECT_EQ(m_results, std::vector<IAPState>{IAPState::Failed}); // the first one is still running
    m_store->BuyItem("com.oriel.mowing.notlisted", [this](IAPState s, const std::string&) { m_results.push_back(s); });
    EXPECT_EQ(m_results.size(), 2u);
}

TEST_F(StoreTest, APurchaseInterruptedBeforeTheSaveIsAwardedOnceAfterRestart) {
    Buy(COINS, Answer::Buy);
    EXPECT_EQ(m_coins, 1);
    Restart(/*kill=*/true); // the award never reached the disk
    EXPECT_EQ(m_coins, 0);
    // The save knows nothing of the purchase, but store.json does, so the store delivers it again
    // during Boot().
    ASSERT_EQ(m_unexpectedEvents, 1);
    DeliverUnexpected();
    EXPECT_EQ(m_coins, 1);
    Restart(/*kill=*/false);
    EXPECT_EQ(m_coins, 1);
    // The restart saved the award first, so this time nothing is left to deliver.
    EXPECT_EQ(m_unexpectedEvents, 0);
}

TEST_F(StoreTest, AReceiptDeliveredAgainAfterItsAwardWasSavedIsRefused) {
    Buy(COINS, Answer::Buy);
    SaveGame(); // flushed, but killed before the next frame could finish the transaction
    Restart(/*kill=*/true);
    // The coin comes from the save. The store delivers the same receipt again, and its saved token
    // is what keeps the count from becoming 2.
    EXPECT_EQ(m_coins, 1);
    EXPECT_EQ(m_unexpectedEvents, 0);
    EXPECT_TRUE(m_log.Has("Purchase Complete: Token already used!"));
    Frame(2); // refused for good: finished with the service
    Restart(/*kill=*/true);
    EXPECT_EQ(m_coins, 1);
}

TEST_F(StoreTest, PoppedPurchaseIsKeptUntilItsAwardIsSaved) {
    m_standIn->AnswerSheet(Answer::Buy); // nothing open: ignored
    m_store->ForceAddUnexpectedPurchase(COINS, "token-1");
    m_store->ForceAddUnexpectedPurchase(COINS, "token-1");
    // Both calls carry the same token, so the second one is not queued.
    EXPECT_EQ(m_unexpectedEvents, 1);
    // Writes the queue without any award. The token was made up by this test and is unknown to
    // store.json, so after the kill the purchase can only come back from the save.
    m_save->ForceWrite();
    auto popped = m_store->PopUnexpectedPurchase();
    ASSERT_TRUE(popped);
    EXPECT_FALSE(m_store->PeekUnexpectedPurchase());
    Restart(/*kill=*/true); // quit at the "purchase complete" dialog
    ASSERT_TRUE(m_store->PeekUnexpectedPurchase());
    DeliverUnexpected();
    Restart(/*kill=*/false);
    EXPECT_EQ(m_coins, 1);
    EXPECT_FALSE(m_store->PeekUnexpectedPurchase());
    EXPECT_EQ(LedgerTokens(), std::vector<std::string>{"token-1"});
}

TEST_F(StoreTest, DurablesAreKeptAndRestoredOnANewInstall) {
    Buy(NOADS, Answer::Buy);
    Restart(/*kill=*/false);
    EXPECT_EQ(m_unexpectedEvents, 0); // still owned: the silent restore refuses it

    // Starts as the opposite of the expected answer, so the check also fails if the callback never
    // runs.
    bool restored = true;
    m_store->RestorePurchases([&](bool r) { restored = r; });
    EXPECT_FALSE(restored);

    // The save is gone (a new install), the store still knows the durable.
    m_store->BuyItem(NOADS, nullptr);
    m_store->CancelPendingPurchase();
    // Clearing alone would not do: the empty save must be on disk before the kill, or the restart
    // would read the old one with its owned items and used tokens.
    m_save->ClearSave();
    m_save->ForceWrite();
    Restart(/*kill=*/true);
    EXPECT_EQ(m_owned.count(NOADS), 0u);
    EXPECT_EQ(m_unexpectedEvents, 1);
    DeliverUnexpected();
    EXPECT_EQ(m_owned.count(NOADS), 1u);
}

TEST_F(StoreTest, ARestoredDurableThatTheGameLostIsQueuedAgainAndARefusalAnswersFalse) {
    Buy(NOADS, Answer::Buy);
    SaveGame(); // its token is used now
    // Only the memory is emptied, so the ownership query now says no although the token is noted
    // as used. Ownership decides here, and the durable is queued again.
    m_owned.clear();
    bool first = false;
    m_store->RestorePurchases([&](bool r) { first = r; });
    EXPECT_TRUE(first);
    EXPECT_EQ(m_unexpectedEvents, 1);
    bool second = true;
    m_store->RestorePurchases([&](bool r) { second = r; }); // already queued
    EXPECT_FALSE(second);
}

TEST_F(StoreTest, DeferredPurchaseArrivesLaterAsAnUnexpectedOne) {
    Buy(COINS, Answer::AskLater);
    EXPECT_EQ(m_results, std::vector<IAPState>{IAPState::Deferred});
    EXPECT_EQ(m_coins, 0);
    EXPECT_TRUE(m_standIn->ApproveDeferred());
    // The flow that began this purchase has already ended with Deferred, so the approved purchase
    // arrives through the unexpected queue.
    Frame(2);
    EXPECT_EQ(m_unexpectedEvents, 1);
    DeliverUnexpected();
    EXPECT_EQ(m_coins, 1);
}

TEST_F(StoreTest, ADuplicateTransactionIsAlwaysAnswered) {
    Buy(NOADS, Answer::Buy);
    m_owned.clear(); // the game lost it, the store has it
    // Drops the result of the first purchase, so that the count below covers only the second.
    m_results.clear();
    m_store->BuyItem(NOADS, [this](IAPState s, const std::string&) { m_results.push_back(s); });
    Frame(3);
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_EQ(m_results[0], IAPState::Restored);
    // A purchase left in progress would make later BuyItem() calls fail at once.
    EXPECT_FALSE(m_store->IsPurchaseInProgress());
}

TEST_F(StoreTest, OfflineTheStoreWaitsAndAFailedLoadRetriesAfterAMinuteOnline) {
    m_online = false;
    Restart(/*kill=*/false);
    EXPECT_EQ(m_store->State(), StoreManagerFeature::StoreState::NONE);
    EXPECT_EQ(m_store->GetProductPriceById(COINS), "---");
    EXPECT_EQ(m_store->GetProductTitleById(COINS), "");

    // Set before going online, so that the first load attempt is the one that fails.
    m_standIn->SetUnavailable(true);
    m_online = true;
    Frame(3);
    EXPECT_EQ(m_store->State(), StoreManagerFeature::StoreState::FAILED);
    m_standIn->SetUnavailable(false);
    Seconds(30);
    m_online = false;
    Seconds(60); // the timer stands while offline
    EXPECT_EQ(m_store->State(), StoreManagerFeature::StoreState::FAILED);
    m_online = true;
    // Only online time counts towards the minute: 30 + 31 = 61 seconds, with the 60 offline
    // seconds between them left out.
    Seconds(31);
    EXPECT_TRUE(m_store->IsReady());
}
