#pragma once
/// Small numeric helpers shared by the lawn's classes.

#include "engine/base/Math.h"

namespace Game {

/// Maps v from [inLo, inHi] to [outLo, outHi], clamping v into its range first.
inline float MapClamped(float v, float inLo, float inHi, float outLo, float outHi) {
    return Engine::Lerp(outLo, outHi, Engine::InverseLerp(inLo, inHi, v));
}

} // namespace Game
