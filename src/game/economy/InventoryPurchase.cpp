// The purchase flow of the game's inventory: coins or the store, and the coin-pack prompt in between.

#include "framework/core/Logging.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/PurchaseHost.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace Game {

namespace {

using Result = InventoryLawnMower::PurchaseResult;
using ResultType = Result::ResultType;
using StoreAnswer = PurchaseHost::StoreAnswer;

ResultType FromStore(StoreAnswer answer) {
    switch (answer) {
    case StoreAnswer::Purchased:
        return ResultType::SUCCESS;
    case StoreAnswer::Failed:
        return ResultType::ERROR;
    default:
        return ResultType::NONE;
    }
}

} // namespace

// The price is filled in before the balance check, so after a refusal DoPurchaseFlow can still
// read the amount and work out the shortfall. An item with no authored price is logged and refused
// with a default record.
bool InventoryLawnMower::SpendCurrency(const CatalogItemDefinition& item, OfferModifiers modifier,
                                       CurrencyRecord& price) {
    if (item.PricesSerialised.empty()) {
        Tarn::Logging::LogError("Price for " + item.ItemId + " not defined");
        price = {};
        return false;
    }
    price.code = item.PricesSerialised.front().code;
    price.amount = item.PricesSerialised.front().amount;
    // A multiplier of 0 means no discount and leaves the price alone, as with NONE or an
    // extra-yield mark. The cast drops the fraction: 250 at DISCOUNT_25 gives 187.5, charged as
    // 187.
    if (float mult = OfferDefines::GetDiscountMult(modifier); mult > 0.f)
        price.amount = static_cast<int>(mult * static_cast<float>(price.amount));
    // A negative price would pay the player; an authored one is a content error, never a gift.
    if (price.amount < 0 || GetCurrency(price.code) < price.amount) return false;
    ModifyCurrency(price.code, -price.amount);
    return true;
}

// An item priced in game currency is settled and reported before this returns. A real-money item
// is reported from the host's callbacks, so the item, the host and this inventory must still exist
// when those run.
void InventoryLawnMower::PurchaseStoreItem(const CatalogItemDefinition& item, OfferModifiers modifier,
                                           PurchaseCallback onComplete) {
    if (!item.IsRealMoneyPurchase()) {
        Result result;
        CurrencyRecord price;
        result.m_result =
            SpendCurrency(item, modifier, price) ? ResultType::SUCCESS : ResultType::INSUFFICIENT_VIRTUAL_CURRENCY;
        result.AddTransaction(price);
        if (result.IsSuccessful()) {
            AwardItem(item, 1);
            if (m_purchaseHost) m_purchaseHost->ClaimSpecialSlots(item.ItemId);
        }
        onComplete(result, &item);
        return;
    }
    if (!m_purchaseHost) {
        Tarn::Logging::LogError("Purchase of " + item.ItemId + ": no store to buy it from");
        onComplete(Result(ResultType::ERROR, {CURRENCY_REAL_MONEY, 0}), &item);
        return;
    }
    // One completion whichever comes first: the store's answer, or the player giving up at the blocker.
    auto finished = std::make_shared<bool>(false);
    // Shared because either callback below may have to call it; whichever comes second finds the
    // flag set and returns.
    auto complete = std::make_shared<PurchaseCallback>(std::move(onComplete));
    const CatalogItemDefinition* bought = &item;
    PurchaseHost* host = m_purchaseHost;
    // Shown before the purchase starts, so the blocker is already up if the answer arrives during
    // the BuyProduct call.
    host->ShowStoreBlocker(STORE_BLOCKER_TIMEOUT, TERM_STORE_SLOW, [host, finished, complete, bought] {
        if (*finished) return;
        *finished = true;
        host->CancelPendingPurchase();
        (*complete)(Result(ResultType::NONE, {CURRENCY_REAL_MONEY, 0}), bought);
    });
    host->BuyProduct(item.ItemId, [this, host, finished, complete, bought](StoreAnswer answer) {
        if (*finished) return;
        *finished = true;
        ResultType type = FromStore(answer);
        if (type == ResultType::SUCCESS) {
            // Both changes come before the save, and the caller is told only after it.
            host->ClaimSpecialSlots(bought->ItemId);
            AwardItem(*bought, 1);
            host->SaveGame();
        }
        (*complete)(Result(type, {CURRENCY_REAL_MONEY, 0}), bought);
        host->HideStoreBlocker();
    });
}

// Wraps PurchaseStoreItem with the two cases that need a dialog: an error shows the failure
// message, and a shortage of soft currency offers a coin pack. Other results, a shortage of
// another currency included, go straight to the caller.
void InventoryLawnMower::DoPurchaseFlow(const CatalogItemDefinition& item, OfferModifiers modifier,
                                        PurchaseCallback onComplete) {
    auto complete = std::make_shared<PurchaseCallback>(std::move(onComplete));
    PurchaseStoreItem(
        item, modifier, [this, modifier, complete](const Result& result, const CatalogItemDefinition* bought) {
            if (result.m_result == ResultType::ERROR) {
                if (m_purchaseHost) m_purchaseHost->ShowPurchaseFailed(TERM_BUY_FAIL_TITLE, TERM_BUY_FAIL_MSG);
                (*complete)(result, bought);
                return;
            }
            if (result.m_result == ResultType::INSUFFICIENT_VIRTUAL_CURRENCY &&
                result.GetLastTransaction().code == CURRENCY_SOFT) {
                // With a price of 800 and 300 in hand the prompt asks for 500. Once the pack is
                // bought, the item goes through PurchaseStoreItem directly, so a second shortage
                // is reported and does not prompt again.
                int shortfall = result.GetLastTransaction().amount - TotalCash();
                ShowPurchaseRequiredCoinsPrompt(
                    shortfall, [this, modifier, complete, bought](const Result& pack, const CatalogItemDefinition*) {
                        if (pack.IsSuccessful())
                            PurchaseStoreItem(*bought, modifier, *complete);
                        else
                            (*complete)(pack, bought);
                    });
                return;
            }
            (*complete)(result, bought);
        });
}

// With no suitable pack or no host the callback gets ERROR and a null item, so a receiver must
// check before using the item.
void InventoryLawnMower::ShowPurchaseRequiredCoinsPrompt(int coinsRequired, PurchaseCallback onResult) {
    const CatalogItemDefinition* pack = GetMinGemPurchaseRequired(coinsRequired);
    if (!pack || !m_purchaseHost) {
        onResult(Result(ResultType::ERROR, {}), nullptr);
        return;
    }
    auto result = std::make_shared<PurchaseCallback>(std::move(onResult));
    // The offer's modifier is not carried over to the pack. Any answer but YES ends as NONE, which
    // is not an error.
    m_purchaseHost->ShowCoinsNeeded(*pack, coinsRequired, [this, pack, result](Tarn::DialogResult answer) {
        if (answer == Tarn::DialogResult::YES)
            PurchaseStoreItem(*pack, OfferModifiers::NONE, *result);
        else
            (*result)(Result(ResultType::NONE, {}), pack);
    });
}

const CatalogItemDefinition* InventoryLawnMower::GetMinGemPurchaseRequired(int coinsRequired) const {
    std::vector<const CatalogItemDefinition*> packs;
    for (const StoreIapItem& entry : m_iapStoreItems) {
        if (IsNoAdsPurchase(entry.ItemId())) continue;
        if (const CatalogItemDefinition* item = GetCatalogItem(entry.ItemId())) packs.push_back(item);
    }
    // A pack with no coin amount counts as INT_MAX, which sorts it last and lets the loop below
    // reject it.
    auto coins = [](const CatalogItemDefinition* item) {
        int amount = item->GetBundledCurrency(CURRENCY_SOFT);
        return amount == CatalogItemDefinition::PRICE_NO_PRICE ? INT_MAX : amount;
    };
    std::stable_sort(packs.begin(), packs.end(), [&](const CatalogItemDefinition* a, const CatalogItemDefinition* b) {
        return coins(a) < coins(b);
    });
    // The pack must give strictly more than the shortfall: with 500 needed, packs of 500 and 1200
    // give the 1200 one.
    for (const CatalogItemDefinition* pack : packs)
        if (coins(pack) > coinsRequired && coins(pack) != INT_MAX) return pack;
    return nullptr;
}

} // namespace Game
