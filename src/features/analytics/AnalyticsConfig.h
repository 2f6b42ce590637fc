#pragma once
/// Settings of the analytics feature ("analyticsConfig"): framework events to log as they are, and the
/// advert-revenue thresholds that are reported once each when the lifetime total passes them.

#include "framework/core/StateSaveFeatureSettings.h"

#include <string>
#include <vector>

namespace Tarn {

class AnalyticsConfig : public StateSaveFeatureSettings {
public:
    static constexpr const char* RESOURCE_PATH = "analyticsConfig";

    struct AdsLtvEventThresholds : Engine::Record {
        float val = 0.f;
        std::string eventPostfix;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("val", val);
            v.Field("eventPostfix", eventPostfix);
        }
    };

    void Fields(Engine::FieldVisitor& v) override {
        StateSaveFeatureSettings::Fields(v);
        v.Field("customEventNames", customEventNames);
        v.Field("adsLtvThreshholds", adsLtvThreshholds);
    }
    bool Validate() const;

    std::vector<std::string> customEventNames;
    std::vector<AdsLtvEventThresholds> adsLtvThreshholds;
};

} // namespace Tarn
