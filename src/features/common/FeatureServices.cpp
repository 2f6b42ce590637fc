/*
 * Looks up the platform services and the frame time afresh at each call, keeping nothing between
 * calls.
 */
#include "features/common/FeatureServices.h"

#include "engine/runtime/Runtime.h"
#include "platform/PlatformHost.h"

namespace Tarn {

const Platform::PlatformServices* FindPlatformServices(const FeatureManager& features) {
    Platform::PlatformServices* services = nullptr;
    if (features.GetSharedProperty<Platform::PlatformServices*>(Platform::PlatformServices::SHARED_PROPERTY, services))
        return services;
    if (Engine::Runtime* runtime = Engine::Runtime::Current())
        if (const Platform::PlatformHost* host = runtime->GetScene().GetSystem<Platform::PlatformHost>())
            return host->services;
    return nullptr;
}

float FrameSeconds() {
    if (Engine::Runtime* runtime = Engine::Runtime::Current()) return runtime->GetScene().Time().UnscaledDeltaTime();
    // A whole tick rather than zero, so that timers fed from here still advance without a runtime.
    return Engine::FrameTime::TICK_SECONDS;
}

} // namespace Tarn
