/*
 * Connects the base class's store flow to the platform's purchasing service. Load turns the
 * configured items into product definitions and registers the handlers; the service answers
 * through OnInitialized or OnInitializeFailed, and each purchase through ProcessPurchase or
 * OnPurchaseFailed, which translate the answer into an IAPState. m_products keeps the list
 * reported at loading, while m_previousPurchases keeps the owned non-consumables that a restore
 * replays. Purchases are started and accepted only after m_initialised is set; prices and titles
 * depend on the READY state.
 */
#include "features/store/StoreManagerPlatform.h"

#include "features/common/FeatureServices.h"
#include "framework/core/Logging.h"

#include <fmt/format.h>

namespace Tarn {

using Platform::StoreService;

void StoreManagerPlatform::InitInternal() {
    // Having no services object, or one without a store, leaves m_service null; Load turns that
    // into NOT_SUPPORTED.
    const Platform::PlatformServices* services = FindPlatformServices(Features());
    m_service = services ? services->store : nullptr;
    Update();
}

void StoreManagerPlatform::Update() {
    StoreManagerFeature::Update();
    // The flag is cleared before the call, so one load leads to one silent restore even if the
    // restore re-enters Update. Running it here keeps it out of the service's initialisation
    // callback.
    if (IsReady() && m_doPurchaseRestore) {
        m_doPurchaseRestore = false;
        PlatformRestorePurchases(false);
    }
}

void StoreManagerPlatform::Load() {
    // Once the products have arrived, further calls do nothing. After a failed initialisation the
    // flag is still false, so a retry gets through and registers fresh handlers.
    if (m_initialised) return;
    if (!m_service) {
        Logging::LogError("StoreManager : This device has no store");
        SetStoreState(StoreState::NOT_SUPPORTED);
        StoreLoadedEventArgs args(false, GetStoreCurrencyCode());
        Features().BroadcastGameFeatureEvent(GameFeatureEventTypes::IAP::OnStoreLoaded, this, args);
        return;
    }
    SetStoreState(StoreState::LOADING);
    std::vector<StoreService::ProductDefinition> definitions;
    if (!Settings()) Logging::LogError("StoreManager : Can't add purchases as config builder is null!");
    // Without settings the loop runs over an empty list, and Initialize is still called, with no
    // definitions. An item with an empty id or an unknown type is logged and left out; the rest
    // still load.
    for (const StoreManagerSettings::IapItem& item :
         Settings() ? Settings()->m_iapItems : std::vector<StoreManagerSettings::IapItem>{}) {
        if (item.productId.empty()) {
            Logging::LogError("StoreManager : Skipping a product without an id");
            continue;
        }
        switch (item.iapType) {
        case StoreManagerSettings::IapItem::IapItemType::DURABLE:
            definitions.push_back({item.productId, StoreService::ProductType::NonConsumable});
            break;
        case StoreManagerSettings::IapItem::IapItemType::CONSUMABLE:
            definitions.push_back({item.productId, StoreService::ProductType::Consumable});
            break;
        case StoreManagerSettings::IapItem::IapItemType::SUBSCRIPTION:
            definitions.push_back({item.productId, StoreService::ProductType::Subscription});
            break;
        default:
            Logging::LogError("StoreManager : Unknown IAP type for " + item.productId);
            break;
        }
    }
    // The handlers capture a raw `this`, so each is wrapped by m_life, the token this object owns,
    // before the service gets it.
    StoreService::Listener listener;
    listener.onInitialized = m_life.GuardAs<std::vector<StoreService::Product>>(
        [this](std::vector<StoreService::Product> products) { OnInitialized(std::move(products)); });
    listener.onInitializeFailed = m_life.GuardAs<StoreService::InitFailure, std::string>(
        [this](StoreService::InitFailure reason, std::string message) { OnInitializeFailed(reason, message); });
    listener.onPurchase = m_life.GuardAs<std::string, std::string>(
        [this](std::string id, std::string receipt) { ProcessPurchase(id, receipt); });
    listener.onPurchaseFailed = m_life.GuardAs<std::string, StoreService::PurchaseFailure>(
        [this](std::string id, StoreService::PurchaseFailure reason) { OnPurchaseFailed(id, reason); });
    m_service->Initialize(std::move(definitions), std::move(listener));
}

void StoreManagerPlatform::OnInitialized(std::vector<StoreService::Product> products) {
    Logging::LogAlways("OnInitialized: PASS");
    m_initialised = true;
    m_products = std::move(products);
    m_previousPurchases.clear();
    for (const StoreService::Product& p : m_products) {
        // A receipt on a non-consumable marks it as owned. A durable with a receipt is kept; a
        // consumable with a receipt and a subscription without one are both skipped.
        if (p.type == StoreService::ProductType::Consumable || p.receipt.empty()) continue;
        Logging::LogAlways("StoreManager : This non consumable item has been purchased before! : " + p.id);
        m_previousPurchases.push_back(p);
    }
    if (!m_products.empty()) {
        SetStoreCurrencyCode(m_products.front().isoCurrencyCode);
        Logging::LogAlways("StoreManager - Detected currency code as : " + GetStoreCurrencyCode());
    }
    m_doPurchaseRestore = true;
    // READY comes before the broadcast, so a listener that asks for a price or starts a purchase
    // while handling OnStoreLoaded already finds the store ready.
    SetStoreState(StoreState::READY);
    StoreLoadedEventArgs args(true, GetStoreCurrencyCode());
    Features().BroadcastGameFeatureEvent(GameFeatureEventTypes::IAP::OnStoreLoaded, this, args);
}

void StoreManagerPlatform::OnInitializeFailed(StoreService::InitFailure reason, const std::string& message) {
    Logging::LogAlways(std::string("StoreManager : OnInitializeFailed InitializationFailureReason:") +
                       Platform::ToString(reason) + (message.empty() ? "" : " " + message));
    // m_products and the currency code are left as they were; only the state changes, so the price
    // and title getters give their fallbacks.
    SetStoreState(StoreState::FAILED);
    StoreLoadedEventArgs args(false, GetStoreCurrencyCode());
    Features().BroadcastGameFeatureEvent(GameFeatureEventTypes::IAP::OnStoreLoaded, this, args);
}

bool StoreManagerPlatform::PlatformBuyItem(const std::string& productId) {
    if (!m_initialised || !m_service) {
        Logging::LogAlways("StoreManager : BuyProductID FAIL. Store Not initialized.");
        return false;
    }
    const StoreService::Product* product = FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        Logging::LogAlways("StoreManager : BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                           "available for purchase");
        return false;
    }
    // Recorded before the request goes out, so that an answer given from inside Purchase finds the
    // entry to remove. Returning true means only that the request was sent; the outcome comes
    // through ProcessPurchase or OnPurchaseFailed.
    AddPendingPurchase(productId);
    Logging::LogAlways(fmt::format("StoreManager : Purchasing product asychronously: '{}'", productId));
    m_service->Purchase(productId);
    return true;
}

void StoreManagerPlatform::ProcessPurchase(const std::string& productId, const std::string& receipt) {
    if (!m_initialised) return;
    Logging::LogAlways(fmt::format("StoreManager : ProcessPurchase: PASS. Product: '{}'", productId));
    RemovePendingPurchase(productId);
    // Stays false for a product missing from the settings, so its transaction is finished at once
    // below.
    bool delivered = false;
    if (const StoreManagerSettings::IapItem* item = FindItem(productId)) {
        bool consumable = item->iapType == StoreManagerSettings::IapItem::IapItemType::CONSUMABLE;
        IAPState state = IAPState::Purchased;
        // Consumables can be bought again and again, so ownership is checked for the other types
        // only. An owned durable goes on as Failed and is not added to m_previousPurchases a
        // second time.
        if (!consumable && CheckIfItemOwned(productId)) {
            Logging::LogAlways("StoreManager : OnTransactionComplete - Failing purchase as item is already owned");
            state = IAPState::Failed;
        }
        delivered = ProductBuyComplete(state, productId, receipt);
        if (!consumable && state == IAPState::Purchased) {
            // Bought in this run: a restore or a duplicate answer later in the run must know it too.
            if (const StoreService::Product* product = FindProduct(productId)) {
                // A copy takes the new receipt; the entry in m_products keeps the one reported at
                // loading.
                StoreService::Product owned = *product;
                owned.receipt = receipt;
                m_previousPurchases.push_back(owned);
            }
        }
        Logging::LogAlways("StoreManager : OnTransactionComplete " + productId +
                           (consumable ? " Consumable item." : " Non Consumable Item."));
    } else {
        Logging::LogError("StoreManager : Game has attempted to purchase a ProductID that does not exist in game : " +
                          productId);
    }
    // What the game refused is finished now; what it keeps, once the ledger with its token is on disk.
    if (!delivered) FinishTransaction(productId, receipt);
}

void StoreManagerPlatform::OnPurchaseFailed(const std::string& productId, StoreService::PurchaseFailure reason) {
    if (productId.empty()) {
        // Without an id no pending entry can be matched, so none is removed, and a placeholder id
        // carries the failure on.
        ProductBuyComplete(IAPState::Failed, "INVALID", "");
        return;
    }
    RemovePendingPurchase(productId);
    Logging::LogAlways(fmt::format("StoreManager : OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
                                   productId, Platform::ToString(reason)));
    switch (reason) {
    case StoreService::PurchaseFailure::DuplicateTransaction:
        Logging::LogError("StoreManager : OnPurchaseFailed. This item is already owned, trying to restore it now");
        // The replay runs entirely within this call, so any answer it gives the purchase in
        // progress comes before the fallback below.
        PlatformRestorePurchases(false);
        // The restore answers the purchase when it replays the product; if it did not, answer it here.
        AnswerPurchaseInProgress(productId, IAPState::Failed);
        return;
    case StoreService::PurchaseFailure::UserCancelled:
        Logging::LogAlways("Storemanager : OnPurchaseFail. User Cancelled");
        ProductBuyComplete(IAPState::Cancelled, productId, "");
        return;
    // Approval is still open, so only the waiting callback is told and ProductBuyComplete gets no
    // result yet.
    case StoreService::PurchaseFailure::Deferred:
        // It comes as a purchase of its own once approved.
        AnswerPurchaseInProgress(productId, IAPState::Deferred);
        return;
    default: {
        const StoreService::Product* product = FindProduct(productId);
        // This is the receipt from loading, not from the failed attempt; it is empty when the
        // product is unlisted or had none.
        ProductBuyComplete(IAPState::Failed, productId, product ? product->receipt : "");
        return;
    }
    }
}

void StoreManagerPlatform::PlatformRestorePurchases(bool waiting) {
    if (!m_initialised) {
        Logging::LogAlways("StoreManager : RestorePurchases FAIL. Not initialized.");
        RestorePurchasesComplete(false, waiting);
        return;
    }
    Logging::LogAlways("StoreManager : RestorePurchases started ...");
    if (IsReady())
        RestorePurchasesReady();
    else
        RestorePurchasesComplete(false, waiting);
}

void StoreManagerPlatform::RestorePurchasesReady() {
    // With no restore callback waiting, as in the silent restore, an empty replay needs no answer,
    // so this starts as true.
    bool answered = !HasRestoreCallback();
    // Iterates over a copy, because completing a purchase can run game code, and a purchase
    // processed meanwhile would append to m_previousPurchases and could invalidate the iterators.
    std::vector<StoreService::Product> previous = m_previousPurchases;
    for (const StoreService::Product& p : previous) {
        const StoreManagerSettings::IapItem* item = FindItem(p.id);
        // A product no longer in the settings is skipped and does not count as an answer. With a
        // callback waiting and two previous purchases, both unlisted, the loop completes nothing
        // and the line after it reports false once.
        if (!item) continue;
        if (item->iapType == StoreManagerSettings::IapItem::IapItemType::CONSUMABLE)
            Logging::LogAlways("StoreManager : ReconcileStoreData Completing Unfinished Consumable Purchase: " + p.id);
        else
            Logging::LogAlways("StoreManager : ReconcileStoreData Reconciling Purchased: " + p.id);
        RestorePurchasesComplete(ProductBuyComplete(IAPState::Restored, p.id, p.receipt), false);
        answered = true;
    }
    if (!answered) RestorePurchasesComplete(false, false);
}

void StoreManagerPlatform::FinishTransaction(const std::string& productId, const std::string& token) {
    // Failed and cancelled purchases can carry an empty token; there is no transaction to finish
    // for those.
    if (m_service && !token.empty()) m_service->FinishTransaction(productId, token);
}

// The pointer refers into m_products and is valid only until OnInitialized replaces the list, so
// use it at once and don't store it.
const StoreService::Product* StoreManagerPlatform::FindProduct(const std::string& productId) const {
    for (const StoreService::Product& p : m_products)
        if (p.id == productId) return &p;
    return nullptr;
}

std::string StoreManagerPlatform::GetProductPriceById(const std::string& productId) const {
    // The state is checked first, so the placeholder is returned whenever the store is not READY,
    // even if a product list is held.
    const StoreService::Product* p = IsReady() ? FindProduct(productId) : nullptr;
    return p ? p->priceText : UNKNOWN_PRICE;
}

double StoreManagerPlatform::GetProductValueById(const std::string& productId) const {
    const StoreService::Product* p = IsReady() ? FindProduct(productId) : nullptr;
    // A negative value marks an unknown price, which keeps it apart from a product that costs 0.
    // Check for it before adding prices up.
    return p ? p->price : -1.0;
}

std::string StoreManagerPlatform::GetProductTitleById(const std::string& productId) const {
    const StoreService::Product* p = IsReady() ? FindProduct(productId) : nullptr;
    // An unknown product gives an empty title, with no placeholder text as for the price.
    return p ? p->title : std::string();
}

} // namespace Tarn
