/*
 * Pairs each advert setting with the name a field visitor knows it by; the nested android and ios
 * records go through the same PlatformSettings list.
 */
#include "features/ads/AdSpaceConfig.h"

namespace Tarn {

void AdSpaceConfig::PlatformSettings::Fields(Engine::FieldVisitor& v) {
    v.Field("unitIdChild", unitIdChild);
    v.Field("unitIdAdult", unitIdAdult);
    v.Field("showTimeout", showTimeout);
    v.Field("fetchTimeout", fetchTimeout);
    v.Field("autofetchTime", autofetchTime);
    v.Field("fetchRetryTime", fetchRetryTime);
    v.Field("maxRetryTime", maxRetryTime);
}

void AdSpaceConfig::Fields(Engine::FieldVisitor& v) {
    // A setting added to the class must be listed here too, or the visitor never meets it and it
    // keeps its default.
    v.Field("adSpaceType", adSpaceType);
    v.Field("isEnabled", isEnabled);
    v.Field("autoFetch", autoFetch);
    v.Field("adFlowLogLevel", adFlowLogLevel);
    v.Field("useAdaptiveSize", useAdaptiveSize);
    v.Field("size", size);
    v.Field("position", position);
    v.Field("antiStingyTime", antiStingyTime);
    v.Field("android", android);
    v.Field("ios", ios);
}

} // namespace Tarn
