#pragma once
/// The advert vocabulary shared across the app: the ad types, the results of a show and the arguments
/// of the advert events on the feature bus.

#include "features/consent/ConsentFeature.h"
#include "framework/core/GameFeatureArgs.h"

#include <string>

namespace Tarn {

/// The ad type used everywhere. Spaces exist for INTERSTITIAL, REWARDED, BANNER and
/// REWARDED_INTERSTITIAL; NO_OFFER stands for the absence of a timing slot in events.
enum class AdOfferTypes {
    INTERSTITIAL = 0,
    REWARDED = 1,
    BANNER = 2,
    OFFER_WALL = 3,
    REWARDED_INTERSTITIAL = 4,
    NO_OFFER = 5,
    IN_HOUSE = 6
};

const char* ToString(AdOfferTypes type);

enum class AdShowResult { NO_AD_AVAILABLE = 0, OFFER_REFUSED = 1, AD_COMPLETED = 2, AD_FAILED = 3 };

const char* ToString(AdShowResult result);

struct AdEventArgs : GameFeatureArgs {
    explicit AdEventArgs(AdOfferTypes type = AdOfferTypes::NO_OFFER) : adOfferType(type) {}
    AdOfferTypes adOfferType;
};

struct AdSpaceArgs : AdEventArgs {
    AdSpaceArgs(AdOfferTypes type = AdOfferTypes::NO_OFFER, std::string unit = {})
        : AdEventArgs(type), unitId(std::move(unit)) {}
    std::string unitId;
};

struct AdOfferArgs : AdEventArgs {
    AdOfferArgs(AdOfferTypes type = AdOfferTypes::NO_OFFER, AdShowResult result = AdShowResult::NO_AD_AVAILABLE,
                std::string slot = {})
        : AdEventArgs(type), showResult(result), slotId(std::move(slot)) {}
    AdShowResult showResult;
    /// A timing slot's id; empty unless the event comes from a timing slot.
    std::string slotId;
};

/// The ad-limiting answer of the query "AdLimiting", as the consent feature gives it.
using AdLimitingFlags = ConsentFeature::AdLimitingFlags;

} // namespace Tarn
