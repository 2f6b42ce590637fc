#pragma once
/// What a purchase needs beyond the inventory: the store, the waiting blocker that covers a store
/// purchase, the failure and coins-needed dialogs, the shop specials that a purchase claims, and a
/// save. The game's home state provides it; the store answers in a later frame, never inside the call.

#include "features/store/StoreManagerFeature.h"
#include "framework/ui/DialogResult.h"

#include <functional>
#include <string>

namespace Game {

class CatalogItemDefinition;

class PurchaseHost {
public:
    using StoreAnswer = Tarn::StoreManagerFeature::IAPState;

    virtual ~PurchaseHost() = default;
    virtual void BuyProduct(const std::string& productId, std::function<void(StoreAnswer)> answer) = 0;
    /// The store forgets the purchase in progress; its answer never comes.
    virtual void CancelPendingPurchase() = 0;
    /// `messageTerm` is shown once `timeoutSeconds` have passed; the player may then dismiss the blocker.
    virtual void ShowStoreBlocker(float timeoutSeconds, const std::string& messageTerm,
                                  std::function<void()> onDismiss) = 0;
    virtual void HideStoreBlocker() = 0;
    virtual void ShowPurchaseFailed(const std::string& titleTerm, const std::string& messageTerm) = 0;
    virtual void ShowCoinsNeeded(const CatalogItemDefinition& pack, int coinsRequired,
                                 std::function<void(Tarn::DialogResult)> answer) = 0;
    /// Marks bought every shop special holding the item.
    virtual void ClaimSpecialSlots(const std::string& itemId) = 0;
    /// A game save without forcing the flush.
    virtual void SaveGame() = 0;
};

} // namespace Game
