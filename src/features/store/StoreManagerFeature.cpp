/*
 * Takes purchases from the platform's store, hands them to the game and keeps a ledger of their
 * tokens. A result for the open purchase goes to its callback, and a bought token then waits in
 * m_awaitingSave. A purchase that no caller waits for goes into the saved incomingPurchases queue,
 * from which the game peeks and pops. OnGameSaved moves delivered and popped purchases to the
 * completed list. The platform's transaction is finished from Update, once the game save has no
 * unflushed changes.
 */
#include "features/store/StoreManagerFeature.h"

#include "features/common/FeatureServices.h"
#include "framework/core/GameQueryKeys.h"
#include "framework/core/GameSave.h"
#include "framework/core/Logging.h"

#include <algorithm>

namespace Tarn {

namespace {
bool HasToken(const std::vector<StoreSave::ItemPurchase>& list, const std::string& token) {
    return std::any_of(list.begin(), list.end(), [&](const StoreSave::ItemPurchase& p) { return p.token == token; });
}
} // namespace

StoreManagerFeature::~StoreManagerFeature() {
    // Set by Init, so a feature destroyed before Init has nothing to unsubscribe.
    if (m_listening)
        Features().StopListeningForGameFeatureEvent(
            GameFeatureEventTypes::OnGameSaved,
            GameFeatureEventCallback::Bind(*this, &StoreManagerFeature::OnGameSaved));
}

bool StoreManagerFeature::LoadSettings() {
    m_settings = &Features().LoadSettings<StoreManagerSettings>(StoreManagerSettings::RESOURCE_PATH);
    m_saveStateContainer = StateSaveContainer<StoreSave>::CreateFromSettings(m_settings, Features());
    if (m_saveStateContainer) m_saveStateContainer->LoadState();
    return m_saveStateContainer != nullptr;
}

void StoreManagerFeature::Init() {
    m_purchaseInProgress.reset();
    m_storeState = StoreState::NONE;
    m_failRetryTimer = RETRY_TIME;
    // Heard after the record's own container has written it, so the ledger is written once more here.
    Features().ListenForGameFeatureEvent(GameFeatureEventTypes::OnGameSaved,
                                         GameFeatureEventCallback::Bind(*this, &StoreManagerFeature::OnGameSaved));
    m_listening = true;
    InitInternal();
}

void StoreManagerFeature::Update() {
    bool online = Features().IsGameOnline();
    if (m_storeState == StoreState::NONE && online) {
        Load();
    } else if (m_storeState == StoreState::FAILED && online) {
        // Only online time counts towards the retry. When it runs out the state returns to NONE,
        // and the next online frame loads again.
        m_failRetryTimer -= FrameSeconds();
        if (m_failRetryTimer <= 0.f) {
            m_storeState = StoreState::NONE;
            m_failRetryTimer = RETRY_TIME;
        }
    }
    // Runs whatever the store's state, because purchases may still be waiting for the save to be
    // flushed.
    FinishSavedTransactions();
}

void StoreManagerFeature::BuyItem(const std::string& productId, PurchaseCallback onPurchased) {
    // The checks stop at the first failure, so the platform is asked last, for a listed product
    // with no other purchase open. A refusal answers Failed at once.
    if (m_storeState != StoreState::READY || m_purchaseInProgress || productId.empty() || !FindItem(productId) ||
        !PlatformBuyItem(productId)) {
        if (onPurchased) onPurchased(IAPState::Failed, productId);
        return;
    }
    m_purchaseInProgress = PurchaseInProgress{productId, std::move(onPurchased)};
}

// The arguments are taken by value because the coroutine outlives the call, and references could
// dangle once it is suspended.
Engine::Routine StoreManagerFeature::CoBuyItem(std::string productId, PurchaseCallback onPurchased) {
    BuyItem(productId, std::move(onPurchased));
    co_await Engine::WaitWhile([this] { return IsPurchaseInProgress(); });
}

void StoreManagerFeature::RestorePurchases(std::function<void(bool)> onComplete) {
    if (m_onRestoreComplete) {
        // The second request is refused and its callback is not called.
        Logging::LogAlways("StoreManager: Called RestorePurchases, but one in progress.");
        return;
    }
    if (!onComplete) {
        Logging::LogError(
            "StoreManager: Called RestorePurchases, but OnComplete was supplied as a null. This could cause a soft "
            "lock and is not allowed. If it was intentional to ignore the result, please use an empty lambda "
            "()=>{} instead of null. Otherwise you need to supply the callback or it will not be called");
        // m_onRestoreComplete also marks a restore as running, so it needs a callable even when
        // the result is ignored.
        onComplete = [](bool) {};
    }
    m_onRestoreComplete = std::move(onComplete);
    PlatformRestorePurchases(true);
}

void StoreManagerFeature::RestorePurchasesComplete(bool result, bool waiting) {
    if (m_onRestoreComplete) {
        // Moved out and set to null before the call, so the callback can start another restore
        // without being refused.
        auto callback = std::move(m_onRestoreComplete);
        m_onRestoreComplete = nullptr;
        callback(result);
    } else if (waiting) {
        // With `waiting` false, a missing callback is expected and stays silent.
        Logging::LogError("StoreManager: Called RestorePurchasesComplete, no callback set.");
    }
}

// True means the purchase was newly accepted, either for the waiting caller or into the unexpected
// queue.
bool StoreManagerFeature::ProductBuyComplete(IAPState state, const std::string& productId, const std::string& token) {
    // Only Purchased stops here: a restored token may well be used already, and is judged later by
    // whether the game owns the product.
    if (state == IAPState::Purchased && IsTokenUsed(token)) {
        Logging::LogError("Purchase Complete: Token already used!");
        return false;
    }
    // An open purchase takes a Purchased result only for its own product; one for another product
    // goes on to the unexpected queue.
    if (m_purchaseInProgress && (state != IAPState::Purchased || m_purchaseInProgress->m_productId == productId)) {
        PurchaseInProgress finished = std::move(*m_purchaseInProgress);
        // Cleared before the callback runs, so the callback can start the next purchase.
        m_purchaseInProgress.reset();
        if (finished.OnProductPurchased) finished.OnProductPurchased(state, productId);
        OnIapEvent(IAPEvent{productId, token});
        if (state != IAPState::Purchased) return false;
        // The transaction is not finished yet: it first waits for a game save made after the
        // callback.
        m_awaitingSave.emplace_back(productId, token);
        return true;
    }
    bool restoring = state == IAPState::Restored;
    if (!m_purchaseInProgress && (state == IAPState::Deferred || restoring)) {
        // A deferred or restored product that the game already owns is not queued again.
        if (CheckIfItemOwned(productId)) return false;
    } else if (state != IAPState::Purchased) {
        return false;
    }
    return RegisterUnexpected(productId, token, restoring);
}

bool StoreManagerFeature::RegisterUnexpected(const std::string& productId, const std::string& token, bool restoring) {
    // Tokens handed out since the last save are refused first, because the ledger does not show
    // them as completed yet.
    if (HasToken(m_awaitingSave, token) ||
        std::find(m_poppedTokens.begin(), m_poppedTokens.end(), token) != m_poppedTokens.end())
        return false;
    StoreSave& save = Save();
    if (restoring && save.IsTokenUsed(token)) {
        // Delivered once, but the game no longer owns it (a save replaced or lost): it is queued again.
        if (HasToken(save.incomingPurchases, token)) return false;
        Logging::LogAlways("StoreManager: Restoring a purchase the game no longer owns: " + productId);
        save.incomingPurchases.emplace_back(productId, token);
    } else if (!save.AddUnexpectedPurchase(productId, token)) {
        return false;
    }
    WriteSave();
    // This only lists the transaction; FinishSavedTransactions waits until the queue entry written
    // above has been flushed.
    FinishWhenSaved(productId, token);
    StorePurchaseEventArgs args(productId, token);
    Features().BroadcastGameFeatureEvent(GameFeatureEventTypes::IAP::OnUnexpectedPurchase, this, args);
    return true;
}

void StoreManagerFeature::ForceAddUnexpectedPurchase(const std::string& productId, const std::string& token) {
    RegisterUnexpected(productId, token, false);
}

std::optional<StoreSave::ItemPurchase> StoreManagerFeature::PeekUnexpectedPurchase() const {
    for (const StoreSave::ItemPurchase& p : Save().incomingPurchases)
        if (std::find(m_poppedTokens.begin(), m_poppedTokens.end(), p.token) == m_poppedTokens.end()) return p;
    return std::nullopt;
}

std::optional<StoreSave::ItemPurchase> StoreManagerFeature::PopUnexpectedPurchase() {
    std::optional<StoreSave::ItemPurchase> oldest = PeekUnexpectedPurchase();
    // Popping only marks the token. If the game ends before the next save, the entry is still in
    // the ledger and is offered again.
    if (oldest) m_poppedTokens.push_back(oldest->token);
    return oldest;
}

void StoreManagerFeature::OnGameSaved(const std::string&, const void*, const GameFeatureArgs&) {
    if (m_awaitingSave.empty() && m_poppedTokens.empty()) return;
    StoreSave& save = Save();
    for (const std::string& token : m_poppedTokens) {
        auto it = std::find_if(save.incomingPurchases.begin(), save.incomingPurchases.end(),
                               [&](const StoreSave::ItemPurchase& p) { return p.token == token; });
        if (it == save.incomingPurchases.end()) continue;
        // Copied first, because the erase destroys the element and invalidates the iterator.
        StoreSave::ItemPurchase popped = *it;
        save.incomingPurchases.erase(it);
        // A restored purchase may be in the completed list from its first delivery, so it is not
        // added twice. Popped purchases are not listed for finishing here: that was done when they
        // were queued.
        if (!save.IsTokenUsed(popped.token)) save.AddCompletedPurchase(popped);
    }
    m_poppedTokens.clear();
    for (const StoreSave::ItemPurchase& p : m_awaitingSave) {
        save.AddCompletedPurchase(p.productId, p.token);
        FinishWhenSaved(p.productId, p.token);
    }
    m_awaitingSave.clear();
    // Both lists are empty by now, so if this write raises OnGameSaved again, the handler returns
    // at once.
    WriteSave();
}

void StoreManagerFeature::FinishWhenSaved(const std::string& productId, const std::string& token) {
    // A result without a token has no transaction to finish.
    if (!token.empty()) m_awaitingFinish.emplace_back(productId, token);
}

void StoreManagerFeature::FinishSavedTransactions() {
    if (m_awaitingFinish.empty()) return;
    GameSave* save = nullptr;
    Features().GetSharedProperty<GameSave*>(SharedFeatureKeys::GAME_SAVE, save);
    // Finishing now could close a transaction whose purchase is not yet stored; the list is kept
    // and tried again on the next frame.
    if (save && save->HasUnflushedChanges()) return;
    std::vector<StoreSave::ItemPurchase> finished;
    // Swapped out first, so an entry added while FinishTransaction runs waits for its own flush
    // and does not disturb the loop.
    finished.swap(m_awaitingFinish);
    for (const StoreSave::ItemPurchase& p : finished)
        FinishTransaction(p.productId, p.token);
}

bool StoreManagerFeature::IsTokenUsed(const std::string& token) const {
    // The ledger alone is not enough: tokens delivered since the last save are so far only in
    // m_awaitingSave.
    return Save().IsTokenUsed(token) || HasToken(m_awaitingSave, token) ||
           std::find(m_poppedTokens.begin(), m_poppedTokens.end(), token) != m_poppedTokens.end();
}

bool StoreManagerFeature::AnswerPurchaseInProgress(const std::string& productId, IAPState state) {
    if (!m_purchaseInProgress || m_purchaseInProgress->m_productId != productId) return false;
    // The empty token keeps this answer out of the list of transactions to finish.
    ProductBuyComplete(state, productId, "");
    return true;
}

void StoreManagerFeature::AddPendingPurchase(const std::string& productId) {
    // A product can be listed more than once; RemovePendingPurchase takes out one entry a call.
    Save().pendingTransactions.push_back(productId);
    WriteSave();
}

void StoreManagerFeature::RemovePendingPurchase(const std::string& productId) {
    std::vector<std::string>& pending = Save().pendingTransactions;
    auto it = std::find(pending.begin(), pending.end(), productId);
    if (it != pending.end()) {
        pending.erase(it);
    } else {
        // The product was not found, so the remaining entries are logged.
        for (const std::string& id : pending)
            Logging::LogAlways("StoreManager : Pending list contains ID - " + id);
    }
    WriteSave();
}

bool StoreManagerFeature::CheckIfItemOwned(const std::string& productId) {
    ItemQueryArgs args(productId);
    bool owned = Features().QueryCustomGameData<bool>(GameQueryKeys::Inventory::ItemOwned, false, &args);
    Features().BroadcastGameFeatureEvent(GameFeatureEventTypes::OnQueryItemOwned, this, args);
    // The answer was taken before the event, so listeners cannot change it.
    return owned;
}

// Null before the settings are loaded or for an unlisted product, which BuyItem refuses. The
// pointer refers into the settings and is not owned by the caller.
const StoreManagerSettings::IapItem* StoreManagerFeature::FindItem(const std::string& productId) const {
    if (!m_settings) return nullptr;
    for (const StoreManagerSettings::IapItem& item : m_settings->m_iapItems)
        if (item.productId == productId) return &item;
    return nullptr;
}

bool StoreManagerFeature::HasReceivedInventory(const FeatureManager& features) {
    const StoreManagerFeature* store = features.GetFeature<StoreManagerFeature>();
    // Without a store feature the answer is false.
    return store && store->HasReceivedInventoryInternal();
}

} // namespace Tarn
