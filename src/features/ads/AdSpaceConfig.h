#pragma once
/// The configuration of one ad type's space: whether it runs, its unit ids for children and for adults,
/// its fetch and show timings, the banner's layout and the anti-stingy time of the rewarded formats.
/// Only the android settings are read; the ios ones are carried in the asset.

#include "engine/base/Math.h"
#include "engine/records/Record.h"
#include "features/ads/AdOfferTypes.h"

#include <string>

namespace Tarn {

/// Where a banner sits on the screen; None (100) places it at the bottom.
struct AdInfo {
    enum class AdPosition {
        Top = 0,
        Bottom = 1,
        TopLeft = 2,
        TopRight = 3,
        BottomLeft = 4,
        BottomRight = 5,
        Center = 6,
        None = 100
    };
    enum class AdValuePrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
};

class AdSpaceConfig : public Engine::Record {
public:
    enum class AdFlowLogLevel { NONE = 0, DEBUG = 1, ALWAYS = 2 };

    struct PlatformSettings : Engine::Record {
        std::string unitIdChild;
        std::string unitIdAdult;
        float showTimeout = 30.f;
        float fetchTimeout = 30.f;
        float autofetchTime = 2.f;
        float fetchRetryTime = 30.f;
        float maxRetryTime = 300.f;
        void Fields(Engine::FieldVisitor& v) override;
    };

    void Fields(Engine::FieldVisitor& v) override;

    const std::string& GetAdUnitId(bool isChildDirected) const {
        return isChildDirected ? android.unitIdChild : android.unitIdAdult;
    }
    float ShowTimeout() const { return android.showTimeout; }
    float FetchTimeout() const { return android.fetchTimeout; }
    float AutoFetchTime() const { return android.autofetchTime; }
    float FetchRetryTime() const { return android.fetchRetryTime; }
    float MaxRetryTime() const { return android.maxRetryTime; }
    const PlatformSettings& GetPlatformSettings() const { return android; }
    bool AllowCustomSize() const { return !useAdaptiveSize && isEnabled; }
    bool ShowBannerProps() const { return adSpaceType == AdOfferTypes::BANNER && isEnabled; }
    std::string GetTestAdUnitId() const { return {}; }

    AdOfferTypes adSpaceType = AdOfferTypes::INTERSTITIAL;
    bool isEnabled = true;
    bool autoFetch = true;
    AdFlowLogLevel adFlowLogLevel = AdFlowLogLevel::NONE;
    bool useAdaptiveSize = true;
    Engine::Vec2 size{0.f, 0.f};
    AdInfo::AdPosition position = AdInfo::AdPosition::None;
    float antiStingyTime = 10.f;
    PlatformSettings android;
    PlatformSettings ios;
};

} // namespace Tarn
