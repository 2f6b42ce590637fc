/*
 * Passes each step of a purchase on to the part of the running game that carries it out: the store
 * feature, the UI root or the shop specials. The store feature is looked up anew on each use, so a
 * game without one is handled at that moment. Callbacks are moved along and not kept here. The
 * offers and the coins-needed opener can be set after construction, and both are checked before
 * use.
 */
#include "game/economy/StorePurchaseHost.h"

#include "framework/core/FeatureManager.h"
#include "framework/core/Logging.h"
#include "framework/ui/StringTable.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIDialogManager.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/OfferManager.h"

namespace Game {

StorePurchaseHost::StorePurchaseHost(Tarn::FeatureManager& features, Tarn::TarnUI& ui, OfferManager* offers,
                                     std::function<void()> saveGame)
    : m_features(features), m_ui(ui), m_offers(offers), m_saveGame(std::move(saveGame)) {}

void StorePurchaseHost::BuyProduct(const std::string& productId, std::function<void(StoreAnswer)> answer) {
    auto* store = m_features.GetFeature<Tarn::StoreManagerFeature>();
    if (!store) {
        Tarn::Logging::LogError("Purchase of " + productId + ": the game has no store");
        // Without a store the caller still gets an answer, so a flow that waits for one can end.
        answer(StoreAnswer::Failed);
        return;
    }
    store->BuyItem(productId, [answer = std::move(answer)](StoreAnswer state, const std::string&) { answer(state); });
}

void StorePurchaseHost::CancelPendingPurchase() {
    if (auto* store = m_features.GetFeature<Tarn::StoreManagerFeature>()) store->CancelPendingPurchase();
}

void StorePurchaseHost::ShowStoreBlocker(float timeoutSeconds, const std::string& messageTerm,
                                         std::function<void()> onDismiss) {
    Tarn::UIWaitingBlocker::TimeoutConfig timeout;
    // The blocker takes finished text, so the term is localised here; ShowPurchaseFailed hands its
    // terms to the dialog unchanged.
    timeout.message = Tarn::StringTable::Localise(messageTerm);
    timeout.timeout = timeoutSeconds;
    timeout.onDismiss = std::move(onDismiss);
    m_ui.ShowWaitingBlocker({}, STORE_BLOCKER, std::move(timeout));
}

void StorePurchaseHost::HideStoreBlocker() {
    m_ui.HideWaitingBlocker();
}

void StorePurchaseHost::ShowPurchaseFailed(const std::string& titleTerm, const std::string& messageTerm) {
    m_ui.DialogManager().ShowDialogOk(titleTerm, messageTerm, nullptr);
}

void StorePurchaseHost::ShowCoinsNeeded(const CatalogItemDefinition& pack, int coinsRequired,
                                        std::function<void(Tarn::DialogResult)> answer) {
    if (m_coinsNeeded) {
        m_coinsNeeded(pack, coinsRequired, std::move(answer));
        return;
    }
    // The pack's own description says what it gives; the title says why it is offered.
    m_ui.DialogManager().ShowDialogYesNo(TERM_NOT_ENOUGH_COINS, pack.Description(), std::move(answer));
}

void StorePurchaseHost::ClaimSpecialSlots(const std::string& itemId) {
    // Until the offers are set and initialised there are no slots to claim, and the call does
    // nothing.
    if (m_offers && m_offers->IsInited()) m_offers->Specials().ClaimPrizeSlot(itemId);
}

} // namespace Game
