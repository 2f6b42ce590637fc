#pragma once
/// How a feature module reaches the phone's services and the frame's time.

#include "framework/core/FeatureManager.h"
#include "platform/PlatformServices.h"

namespace Tarn {

/// The services the app published ("platformServices"), or null when there are none (a test, or a
/// device without them): the module then behaves as on a phone without that service.
inline const Platform::PlatformServices* FindPlatformServices(const FeatureManager& features) {
    Platform::PlatformServices* services = nullptr;
    features.GetSharedProperty<Platform::PlatformServices*>(Platform::PlatformServices::SHARED_PROPERTY, services);
    return services;
}

/// Unscaled seconds of the current frame; one logic tick when no game is running.
float FrameSeconds();

} // namespace Tarn
