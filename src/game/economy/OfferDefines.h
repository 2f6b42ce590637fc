#pragma once
/// Price modifiers of offers: the discounts a chest special or a sale may carry, and the extra-yield
/// marks that change what a pack gives rather than what it costs.

#include <cstdint>

namespace Game {

enum class OfferModifiers : int32_t {
    NONE = 0,
    DISCOUNT_10 = 1,
    DISCOUNT_FIRST = DISCOUNT_10,
    DISCOUNT_20 = 2,
    DISCOUNT_25 = 3,
    DISCOUNT_50 = 4,
    DISCOUNT_TOTAL = 5,
    EXTRA_YIELD_10 = 100,
    EXTRA_YIELD_FIRST = 101,
    EXTRA_YIELD_TOTAL = 102,
};

class OfferDefines {
public:
    static bool IsDiscounted(OfferModifiers mod) {
        return mod >= OfferModifiers::DISCOUNT_10 && mod <= OfferModifiers::DISCOUNT_50;
    }
    /// The price multiplier; 0 means no discount.
    static float GetDiscountMult(OfferModifiers mod) {
        switch (mod) {
        case OfferModifiers::DISCOUNT_10:
            return 0.9f;
        case OfferModifiers::DISCOUNT_20:
            return 0.8f;
        case OfferModifiers::DISCOUNT_25:
            return 0.75f;
        case OfferModifiers::DISCOUNT_50:
            return 0.5f;
        default:
            return 0.f;
        }
    }
};

} // namespace Game
