#pragma once
/// The phone's in-app purchasing service. Every answer comes on the main thread in a later frame.
/// A purchase that went through stays unfinished until FinishTransaction; unfinished ones are delivered
/// again (through onPurchase) after the next Initialize, so nothing bought is lost to a crash.

#include <functional>
#include <string>
#include <vector>

namespace Platform {

class StoreService {
public:
    enum class ProductType { Consumable, NonConsumable, Subscription };
    enum class InitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
    enum class PurchaseFailure {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        UserCancelled,
        PaymentDeclined,
        /// Waits for someone's approval; it arrives later through onPurchase, or never.
        Deferred,
        /// The store says the player owns it already.
        DuplicateTransaction,
        Unknown
    };

    struct ProductDefinition {
        std::string id;
        ProductType type = ProductType::Consumable;
    };

    struct Product {
        std::string id;
        ProductType type = ProductType::Consumable;
        bool availableToPurchase = false;
        std::string title;
        std::string priceText;
        double price = 0.0;
        std::string isoCurrencyCode;
        /// Set for an owned durable or subscription.
        std::string receipt;
    };

    struct Listener {
        std::function<void(std::vector<Product>)> onInitialized;
        std::function<void(InitFailure, std::string message)> onInitializeFailed;
        /// A purchase that went through: asked for, approved later, or left unfinished by an earlier run.
        std::function<void(std::string productId, std::string receipt)> onPurchase;
        std::function<void(std::string productId, PurchaseFailure)> onPurchaseFailed;
    };

    virtual ~StoreService() = default;
    virtual void Initialize(std::vector<ProductDefinition> products, Listener listener) = 0;
    virtual void Purchase(const std::string& productId) = 0;
    /// The game has kept what the receipt bought (or refused it for good).
    virtual void FinishTransaction(const std::string& productId, const std::string& receipt) = 0;
};

const char* ToString(StoreService::InitFailure failure);
const char* ToString(StoreService::PurchaseFailure failure);

} // namespace Platform
