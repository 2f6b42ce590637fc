#pragma once
/// Settings of a scripted test ad provider ("mockProviderSettings"): per ad type, whether loading,
/// opening and the reward succeed, fail or are left to chance, and how long loading and showing take.
/// The game loads no such provider; the asset is kept for tools that do.

#include "features/ads/AdOfferTypes.h"
#include "framework/core/SettingsAsset.h"

#include <vector>

namespace Tarn {

class MockAdProviderConfig final : public SettingsAsset {
public:
    static constexpr const char* RESOURCE_PATH = "mockProviderSettings";
    enum class TestMode { FAIL = 0, SUCCESS = 1, RANDOM = 2 };

    struct AdSpaceTestsConfig : Engine::Record {
        AdOfferTypes AdSpaceType = AdOfferTypes::INTERSTITIAL;
        TestMode TestLoadResult = TestMode::SUCCESS;
        TestMode TestOpenResult = TestMode::SUCCESS;
        TestMode TestRewardGiven = TestMode::SUCCESS;
        float LoadDelay = 2.f;
        float ShowDelay = 1.f;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("AdSpaceType", AdSpaceType);
            v.Field("TestLoadResult", TestLoadResult);
            v.Field("TestOpenResult", TestOpenResult);
            v.Field("TestRewardGiven", TestRewardGiven);
            v.Field("LoadDelay", LoadDelay);
            v.Field("ShowDelay", ShowDelay);
        }
    };

    MockAdProviderConfig() {
        for (AdOfferTypes type : {AdOfferTypes::REWARDED, AdOfferTypes::INTERSTITIAL, AdOfferTypes::BANNER}) {
            AdSpaceTestsConfig entry;
            entry.AdSpaceType = type;
            testSpaceConfigs.push_back(entry);
        }
    }
    void Fields(Engine::FieldVisitor& v) override { v.Field("testSpaceConfigs", testSpaceConfigs); }

    AdSpaceTestsConfig GetAdSpaceTestConfig(AdOfferTypes type) const {
        for (const AdSpaceTestsConfig& entry : testSpaceConfigs)
            if (entry.AdSpaceType == type) return entry;
        AdSpaceTestsConfig fresh;
        fresh.AdSpaceType = type;
        return fresh;
    }

    std::vector<AdSpaceTestsConfig> testSpaceConfigs;
};

} // namespace Tarn
