#pragma once
/// The analytics module's record: advertising revenue over the install's lifetime.

#include "framework/core/StateSaveBase.h"

namespace Tarn {

class AnalyticsState : public StateSaveBase {
public:
    void Fields(Engine::FieldVisitor& v) override { v.Field("adsLtv", adsLtv); }

    float AdsLtv() const { return adsLtv; }
    /// Called for every paid advert impression.
    void AddAdsLtv(float value) { adsLtv += value; }

    float adsLtv = 0.f;
};

} // namespace Tarn
