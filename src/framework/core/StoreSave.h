#pragma once
/// The store module's record: purchases in flight, purchases that arrived outside a purchase flow and
/// wait to be handed out (oldest first), and completed purchases, whose tokens are never accepted twice.

#include "framework/core/StateSaveBase.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarn {

class StoreSave : public StateSaveBase {
public:
    struct ItemPurchase : Engine::Record {
        ItemPurchase() = default;
        ItemPurchase(std::string id, std::string t) : productId(std::move(id)), token(std::move(t)) {}
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("productId", productId);
            v.Field("token", token);
        }
        std::string productId;
        std::string token;
    };

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("pendingTransactions", pendingTransactions);
        v.Field("incomingPurchases", incomingPurchases);
        v.Field("prevPurchases", prevPurchases);
    }

    bool IsTokenUsed(const std::string& token) const;
    /// False for a stale token (logged) or one already waiting.
    bool AddUnexpectedPurchase(const std::string& productId, const std::string& token);
    std::optional<ItemPurchase> PeekUnexpected() const;
    /// Takes the oldest waiting purchase and records it as completed.
    std::optional<ItemPurchase> PopUnexpected();
    void AddCompletedPurchase(const ItemPurchase& purchase);
    void AddCompletedPurchase(const std::string& productId, const std::string& token);
    bool HasPrevPurchase(const std::string& productId) const;

    std::vector<std::string> pendingTransactions;
    std::vector<ItemPurchase> incomingPurchases;
    std::vector<ItemPurchase> prevPurchases;
};

} // namespace Tarn
