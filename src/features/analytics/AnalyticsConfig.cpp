/*
 * Checks the advert-revenue thresholds, logging an error and stopping at the first non-positive
 * value or empty postfix; an empty list passes.
 */
#include "features/analytics/AnalyticsConfig.h"

#include "framework/core/Logging.h"

namespace Tarn {

bool AnalyticsConfig::Validate() const {
    for (const AdsLtvEventThresholds& t : adsLtvThreshholds)
        if (t.val <= 0.f || t.eventPostfix.empty()) {
            Logging::LogError("AnalyticsConfig: Validate Bad settings value must be > 0 and eventPostfix != empty");
            return false;
        }
    return true;
}

} // namespace Tarn
