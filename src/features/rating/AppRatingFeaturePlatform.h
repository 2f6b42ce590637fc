#pragma once
/// The rate-us prompt on the platform's in-app review (Platform::ReviewLauncher).

#include "features/rating/AppRatingFeature.h"

namespace Tarn {

class AppRatingFeaturePlatform final : public AppRatingFeature {
public:
    using AppRatingFeature::AppRatingFeature;

protected:
    void PlatformShowAppRating() override { ShowRatingNative(); }

private:
    /// Throws when the device has no review launcher or it cannot be reached.
    void ShowRatingNative();
};

} // namespace Tarn
