#pragma once
/// The pointer as the event system reads it once a frame: where it is and what its button did. The app makes
/// one from PointerInput; tests and tools make their own.

#include "engine/base/Math.h"
#include "engine/input/PointerInput.h"

namespace Engine {

struct PointerSample {
    /// Pixels from the bottom left.
    Vec2 position{0.f};
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;

    static PointerSample From(const PointerInput& input) {
        return {input.Position(), input.IsHeld(), input.WentDown(), input.WentUp()};
    }
};

} // namespace Engine
