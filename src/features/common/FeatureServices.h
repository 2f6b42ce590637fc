#pragma once
/// How a feature module reaches the phone's services and the frame's time.

#include "framework/core/FeatureManager.h"
#include "platform/PlatformServices.h"

namespace Tarn {

/// The services the app published, or null when there are none (a test, or a
/// device without them): the module then behaves as on a phone without that service.
/// A shared property "platformServices" comes first; else the scene's Platform::PlatformHost.
const Platform::PlatformServices* FindPlatformServices(const FeatureManager& features);

/// Unscaled seconds of the current frame; one logic tick when no game is running.
float FrameSeconds();

} // namespace Tarn
