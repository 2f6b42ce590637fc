/*
 * Opens the platform's in-app review through the review launcher and throws when there is none;
 * the base class has already saved the RATED answer by then.
 */
#include "features/rating/AppRatingFeaturePlatform.h"

#include "features/common/FeatureServices.h"
#include "platform/ReviewLauncher.h"

#include <stdexcept>

namespace Tarn {

void AppRatingFeaturePlatform::ShowRatingNative() {
    const Platform::PlatformServices* services = FindPlatformServices(Features());
    if (!services || !services->review) throw std::runtime_error("AppRating: this device has no review launcher");
    services->review->ShowReview();
}

} // namespace Tarn
