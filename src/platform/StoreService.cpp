/*
 * Two overloads, picked by the enum's type, turn a start-up failure or a purchase failure into its
 * enumerator's name; the texts are literals, so the pointers stay valid for the whole run.
 */
#include "platform/StoreService.h"

namespace Platform {

const char* ToString(StoreService::InitFailure failure) {
    switch (failure) {
    case StoreService::InitFailure::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case StoreService::InitFailure::NoProductsAvailable:
        return "NoProductsAvailable";
    case StoreService::InitFailure::AppNotKnown:
        return "AppNotKnown";
    }
    // InitFailure has no Unknown member, so this text means the value was none of the three
    // enumerators.
    return "Unknown";
}

const char* ToString(StoreService::PurchaseFailure failure) {
    switch (failure) {
    case StoreService::PurchaseFailure::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case StoreService::PurchaseFailure::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case StoreService::PurchaseFailure::ProductUnavailable:
        return "ProductUnavailable";
    case StoreService::PurchaseFailure::UserCancelled:
        return "UserCancelled";
    case StoreService::PurchaseFailure::PaymentDeclined:
        return "PaymentDeclined";
    case StoreService::PurchaseFailure::Deferred:
        return "Deferred";
    case StoreService::PurchaseFailure::DuplicateTransaction:
        return "DuplicateTransaction";
    case StoreService::PurchaseFailure::Unknown:
        return "Unknown";
    }
    // A value outside the enumerators reads the same as the real Unknown case, so the text cannot
    // tell them apart.
    return "Unknown";
}

} // namespace Platform
