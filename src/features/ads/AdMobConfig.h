#pragma once
/// The ad settings asset ("adSettings"): one space configuration per ad type and the offer timing.
/// A type without an entry has no space.

#include "features/ads/AdConfigBase.h"
#include "features/ads/AdSpaceConfig.h"

#include <string>
#include <vector>

namespace Tarn {

class AdMobConfig final : public AdConfigBase {
public:
    static constexpr const char* RESOURCE_PATH = "adSettings";

    void Fields(Engine::FieldVisitor& v) override {
        AdConfigBase::Fields(v);
        v.Field("adConfigs", adConfigs);
        v.Field("m_testDeviceIds", m_testDeviceIds);
    }

    /// The first entry of the type, or null.
    const AdSpaceConfig* GetAdSpaceConfig(AdOfferTypes adType) const {
        for (const AdSpaceConfig& config : adConfigs)
            if (config.adSpaceType == adType) return &config;
        return nullptr;
    }
    std::string GetAdUnitId(AdOfferTypes adType, bool childDirected) const {
        const AdSpaceConfig* config = GetAdSpaceConfig(adType);
        return config ? config->GetAdUnitId(childDirected) : std::string();
    }

    std::vector<AdSpaceConfig> adConfigs;
    std::vector<std::string> m_testDeviceIds;
};

} // namespace Tarn
