/*
 * Gives the advert enums as constant text, spelled like their enumerators. The strings are
 * literals, so callers need not free them.
 */
#include "features/ads/AdOfferTypes.h"

namespace Tarn {

const char* ToString(AdOfferTypes type) {
    switch (type) {
    case AdOfferTypes::INTERSTITIAL:
        return "INTERSTITIAL";
    case AdOfferTypes::REWARDED:
        return "REWARDED";
    case AdOfferTypes::BANNER:
        return "BANNER";
    case AdOfferTypes::OFFER_WALL:
        return "OFFER_WALL";
    case AdOfferTypes::REWARDED_INTERSTITIAL:
        return "REWARDED_INTERSTITIAL";
    case AdOfferTypes::NO_OFFER:
        return "NO_OFFER";
    case AdOfferTypes::IN_HOUSE:
        return "IN_HOUSE";
    }
    // Reached only by a value outside the enumerators, such as a cast 7. Without a default case, a
    // compiler can warn about an enumerator that was forgotten.
    return "UNKNOWN";
}

const char* ToString(AdShowResult result) {
    switch (result) {
    case AdShowResult::NO_AD_AVAILABLE:
        return "NO_AD_AVAILABLE";
    case AdShowResult::OFFER_REFUSED:
        return "OFFER_REFUSED";
    case AdShowResult::AD_COMPLETED:
        return "AD_COMPLETED";
    case AdShowResult::AD_FAILED:
        return "AD_FAILED";
    }
    return "UNKNOWN";
}

} // namespace Tarn
