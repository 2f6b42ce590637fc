/*
 * Sets the rotation afresh from m_startRotation on each update, so turns never add up.
 */
#include "framework/ui/UISpin.h"

#include "engine/base/Math.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace Tarn {

float UISpin::ShortestTurn(float degrees) {
    // Wraps into 0..360 first: -90 becomes 270, which the last line turns back into -90; 180 stays
    // 180.
    float w = degrees - 360.f * std::floor(degrees / 360.f);
    w = w < 0.f ? 0.f : (w > 360.f ? 360.f : w);
    return w > 180.f ? w - 360.f : w;
}

void UISpin::OnAwake() {
    m_startRotation = GetObject().Rotation();
}

void UISpin::ApplyTransition(float progress) {
    float turn = Engine::Clamp01(progress) * ShortestTurn(Current().spinSpeed);
    Engine::Quat spin = Engine::QuatFromEuler({0.f, 0.f, turn});
    GetObject().SetRotation(spin * m_startRotation);
}

} // namespace Tarn
