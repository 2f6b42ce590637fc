#pragma once
/// Base of the ad settings assets: the offer timing saved with the asset, which remote configuration
/// may replace at run time.

#include "features/ads/AdOfferTimingConfig.h"
#include "framework/core/SettingsAsset.h"

namespace Tarn {

class AdConfigBase : public SettingsAsset {
public:
    void Fields(Engine::FieldVisitor& v) override { v.Field("m_offerTimingDefaults", m_offerTimingDefaults); }

    AdOfferTimingConfig& Offers() { return m_offerTimingDefaults; }
    const AdOfferTimingConfig& Offers() const { return m_offerTimingDefaults; }

protected:
    AdOfferTimingConfig m_offerTimingDefaults;
};

} // namespace Tarn
