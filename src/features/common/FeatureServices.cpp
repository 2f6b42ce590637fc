#include "features/common/FeatureServices.h"

#include "engine/runtime/Runtime.h"

namespace Tarn {

float FrameSeconds() {
    if (Engine::Runtime* runtime = Engine::Runtime::Current()) return runtime->GetScene().Time().UnscaledDeltaTime();
    return Engine::FrameTime::TICK_SECONDS;
}

} // namespace Tarn
