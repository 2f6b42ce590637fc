#pragma once
/// The purchase flow's host over the running game: the store feature, the UI root's waiting blocker
/// and dialogs, the shop specials and the game's save. The coins-needed prompt is a yes/no question
/// naming the pack unless the game hands over its own dialog opener.

#include "game/economy/PurchaseHost.h"

#include <functional>

namespace Tarn {
class FeatureManager;
class TarnUI;
} // namespace Tarn

namespace Game {

class OfferManager;

class StorePurchaseHost final : public PurchaseHost {
public:
    static constexpr const char* STORE_BLOCKER = "Ui/uiWaitingBlockerStore";
    static constexpr const char* TERM_NOT_ENOUGH_COINS = "GAME/NOT_ENOUGH_COINS";

    using CoinsNeededOpener = std::function<void(const CatalogItemDefinition& pack, int coinsRequired,
                                                 std::function<void(Tarn::DialogResult)>)>;

    /// All must outlive the host; `offers` may be null until the offers are loaded.
    StorePurchaseHost(Tarn::FeatureManager& features, Tarn::TarnUI& ui, OfferManager* offers,
                      std::function<void()> saveGame);
    void SetOffers(OfferManager* offers) { m_offers = offers; }
    void SetCoinsNeededOpener(CoinsNeededOpener opener) { m_coinsNeeded = std::move(opener); }

    void BuyProduct(const std::string& productId, std::function<void(StoreAnswer)> answer) override;
    void CancelPendingPurchase() override;
    void ShowStoreBlocker(float timeoutSeconds, const std::string& messageTerm,
                          std::function<void()> onDismiss) override;
    void HideStoreBlocker() override;
    void ShowPurchaseFailed(const std::string& titleTerm, const std::string& messageTerm) override;
    void ShowCoinsNeeded(const CatalogItemDefinition& pack, int coinsRequired,
                         std::function<void(Tarn::DialogResult)> answer) override;
    void ClaimSpecialSlots(const std::string& itemId) override;
    void SaveGame() override { m_saveGame(); }

private:
    Tarn::FeatureManager& m_features;
    Tarn::TarnUI& m_ui;
    OfferManager* m_offers;
    std::function<void()> m_saveGame;
    CoinsNeededOpener m_coinsNeeded;
};

} // namespace Game
