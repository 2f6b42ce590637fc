/*
 * Moves purchases from a waiting queue to a completed list, using the token as the identity of a
 * purchase. A token is checked against both lists before it may wait, and against the completed
 * list before it is recorded there. Product ids may repeat; they only answer whether something was
 * bought before.
 */
#include "framework/core/StoreSave.h"

#include "framework/core/Logging.h"

#include <algorithm>

namespace Tarn {

bool StoreSave::IsTokenUsed(const std::string& token) const {
    return std::any_of(prevPurchases.begin(), prevPurchases.end(),
                       [&](const ItemPurchase& p) { return p.token == token; });
}

bool StoreSave::AddUnexpectedPurchase(const std::string& productId, const std::string& token) {
    if (IsTokenUsed(token)) {
        Logging::LogError("StoreManager: Got unexpected purchase with stale token");
        return false;
    }
    // The same purchase may be reported again while it waits; it is refused without an error,
    // unlike a completed one.
    if (std::any_of(incomingPurchases.begin(), incomingPurchases.end(),
                    [&](const ItemPurchase& p) { return p.token == token; }))
        return false;
    incomingPurchases.emplace_back(productId, token);
    return true;
}

// Leaves the queue unchanged, so repeated calls give the same purchase until PopUnexpected removes
// it.
std::optional<StoreSave::ItemPurchase> StoreSave::PeekUnexpected() const {
    if (incomingPurchases.empty()) return std::nullopt;
    return incomingPurchases.front();
}

std::optional<StoreSave::ItemPurchase> StoreSave::PopUnexpected() {
    if (incomingPurchases.empty()) return std::nullopt;
    // Copied before the erase, which would invalidate a reference to the front element. With
    // tokens t1 and t2 waiting, this returns t1 and leaves t2; from then on AddUnexpectedPurchase
    // refuses t1.
    ItemPurchase oldest = incomingPurchases.front();
    incomingPurchases.erase(incomingPurchases.begin());
    AddCompletedPurchase(oldest);
    return oldest;
}

void StoreSave::AddCompletedPurchase(const ItemPurchase& purchase) {
    if (IsTokenUsed(purchase.token)) {
        Logging::LogError("StoreManager: Adding stale token!");
        return;
    }
    prevPurchases.push_back(purchase);
}

void StoreSave::AddCompletedPurchase(const std::string& productId, const std::string& token) {
    if (token.empty()) Logging::LogError("StoreManager: Trying to log empty token");
    AddCompletedPurchase(ItemPurchase(productId, token));
}

// Looks at completed purchases only, so a product still waiting in the queue does not count.
bool StoreSave::HasPrevPurchase(const std::string& productId) const {
    return std::any_of(prevPurchases.begin(), prevPurchases.end(),
                       [&](const ItemPurchase& p) { return p.productId == productId; });
}

} // namespace Tarn
