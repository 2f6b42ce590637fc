#pragma once
/// The store feature: the store's state (loads while online, retries a failed load after a minute of
/// online time), the one purchase in progress, the saved ledger of purchases and the restore flow.
/// A receipt is a purchase's token; the ledger never hands out the same token twice.
///
/// A purchase is awarded exactly once, wherever it is interrupted: a token that the game is handed
/// (by a purchase callback or PopUnexpectedPurchase) enters the saved ledger only with the next game
/// save, the same save that writes the award; until that save reaches the disk the service's transaction
/// stays unfinished, so a crash in between brings the purchase back at the next start.

#include "engine/routines/Routine.h"
#include "framework/core/GameFeature.h"
#include "framework/core/GameFeatureEventCallback.h"
#include "framework/core/StateSaveContainer.h"
#include "framework/core/StoreManagerSettings.h"
#include "framework/core/StoreSave.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarn {

class StoreManagerFeature : public GameFeature {
public:
    using FeatureSlot = StoreManagerFeature;

    enum class StoreState { NONE = 0, LOADING = 1, READY = 2, FAILED = 3, NOT_SUPPORTED = 4 };
    enum class IAPState { Purchased = 0, Failed = 1, Deferred = 2, Restored = 3, Cancelled = 4 };
    using PurchaseCallback = std::function<void(IAPState, const std::string& productId)>;
    struct IAPEvent {
        std::string productId;
        std::string transactionId;
    };

    static constexpr float RETRY_TIME = 60.f;
    static constexpr const char* UNKNOWN_PRICE = "---";
    static constexpr const char* CURRENCY_CODE_REAL_MONEY = "RM";

    using GameFeature::GameFeature;
    ~StoreManagerFeature() override;

    bool LoadSettings() override;
    void Init() override;
    void Update() override;

    /// Answers (Failed, id) at once unless the store is ready, idle, and lists the product.
    void BuyItem(const std::string& productId, PurchaseCallback onPurchased);
    /// BuyItem, then waits until no purchase is in progress.
    Engine::Routine CoBuyItem(std::string productId, PurchaseCallback onPurchased);
    /// Forgets the purchase in progress; its callback is never called. A later answer arrives as an
    /// unexpected purchase.
    void CancelPendingPurchase() { m_purchaseInProgress.reset(); }
    void RestorePurchases(std::function<void(bool)> onComplete);
    bool IsReady() const { return m_storeState == StoreState::READY; }
    StoreState State() const { return m_storeState; }
    bool IsPurchaseInProgress() const { return m_purchaseInProgress.has_value(); }
    bool HasPendingPurchases() const { return !Save().pendingTransactions.empty(); }
    const std::string& GetStoreCurrencyCode() const { return m_storeCurrencyCode; }

    virtual bool HasReceivedInventoryInternal() const = 0;
    virtual std::string GetProductPriceById(const std::string& productId) const = 0;
    virtual double GetProductValueById(const std::string& productId) const = 0;
    virtual std::string GetProductTitleById(const std::string& productId) const = 0;
    virtual void ConsumeUnconsumedProducts() {}
    virtual bool HasUnconsumedProducts() const { return false; }

    /// The oldest purchase that arrived outside a purchase flow and waits to be awarded.
    std::optional<StoreSave::ItemPurchase> PeekUnexpectedPurchase() const;
    /// Takes it; its token counts as used from now on and is saved with the next game save.
    std::optional<StoreSave::ItemPurchase> PopUnexpectedPurchase();
    /// Registers a purchase as the purchase handling does (state Purchased).
    void ForceAddUnexpectedPurchase(const std::string& productId, const std::string& token);

    /// Whether the registered store feature has the service's product list.
    static bool HasReceivedInventory(const FeatureManager& features);

    /// Asks whoever keeps the game's side of a product to check it against the store.
    void ReconcileStoreItem(const std::string& productId) { OnReconcileStoreItem(productId); }

    std::function<void(const IAPEvent&)> OnIapEvent = [](const IAPEvent&) {};
    std::function<void(const std::string& productId)> OnReconcileStoreItem = [](const std::string&) {};

protected:
    virtual bool PlatformBuyItem(const std::string& productId) = 0;
    virtual void InitInternal() = 0;
    /// `waiting`: a restore callback waits for the answer.
    virtual void PlatformRestorePurchases(bool waiting) = 0;
    virtual void Load() = 0;
    /// The game has kept (or refused for good) what this receipt bought; the service may finish it.
    virtual void FinishTransaction(const std::string& productId, const std::string& token) = 0;

    /// True when the purchase is to be delivered to the player.
    bool ProductBuyComplete(IAPState state, const std::string& productId, const std::string& token);
    void RestorePurchasesComplete(bool result, bool waiting);
    void SetStoreState(StoreState state) { m_storeState = state; }
    void SetStoreCurrencyCode(std::string code) { m_storeCurrencyCode = std::move(code); }
    void AddPendingPurchase(const std::string& productId);
    void RemovePendingPurchase(const std::string& productId);
    bool CheckIfItemOwned(const std::string& productId);
    const StoreManagerSettings::IapItem* FindItem(const std::string& productId) const;
    const StoreManagerSettings* Settings() const { return m_settings; }
    bool IsTokenUsed(const std::string& token) const;
    /// Finishes the transaction once the ledger that holds its token has reached the disk.
    void FinishWhenSaved(const std::string& productId, const std::string& token);
    bool HasRestoreCallback() const { return static_cast<bool>(m_onRestoreComplete); }
    /// Answers a purchase in progress for this product, if one is still waiting.
    bool AnswerPurchaseInProgress(const std::string& productId, IAPState state);

private:
    struct PurchaseInProgress {
        std::string m_productId;
        PurchaseCallback OnProductPurchased;
    };

    StoreSave& Save() const { return m_saveStateContainer->State(); }
    void WriteSave() { m_saveStateContainer->SaveState(); }
    bool RegisterUnexpected(const std::string& productId, const std::string& token, bool restoring);
    void OnGameSaved(const std::string&, const void*, const GameFeatureArgs&);
    void FinishSavedTransactions();

    StoreState m_storeState = StoreState::NONE;
    std::unique_ptr<StateSaveContainer<StoreSave>> m_saveStateContainer;
    const StoreManagerSettings* m_settings = nullptr;
    std::optional<PurchaseInProgress> m_purchaseInProgress;
    std::function<void(bool)> m_onRestoreComplete;
    float m_failRetryTimer = RETRY_TIME;
    std::string m_storeCurrencyCode;
    /// Handed to the game, not yet in a saved ledger.
    std::vector<StoreSave::ItemPurchase> m_awaitingSave;
    /// Tokens of the unexpected queue handed out by PopUnexpectedPurchase, still in the saved queue.
    std::vector<std::string> m_poppedTokens;
    /// In the saved ledger; finished with the service once nothing waits for a flush.
    std::vector<StoreSave::ItemPurchase> m_awaitingFinish;
    bool m_listening = false;
};

} // namespace Tarn
