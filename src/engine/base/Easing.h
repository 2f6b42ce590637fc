#pragma once
/// The standard easing curves, for tweens and for code that shapes a progress by hand.
/// Each maps progress t to eased progress: 0 at t = 0 and 1 at t = 1, with no clamping of t, so a caller that
/// runs past the ends gets the curve's natural continuation (circular curves hold their end values instead of
/// producing NaN). Back curves overshoot by 1.70158 × overshoot (× 1.525 more for in-out); elastic curves swing
/// with a period of 0.3 and an amplitude of max(overshoot, 1).

#include <cstdint>

namespace Engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
inline constexpr int EASE_COUNT = static_cast<int>(Ease::InOutBounce) + 1;

/// Eased progress of the given curve at t. Only back and elastic curves read overshoot.
float Evaluate(Ease ease, float t, float overshoot = 1.f);

/// The same curves as plain functions.
namespace Easing {
float Linear(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InQuart(float t);
float OutQuart(float t);
float InOutQuart(float t);
float InQuint(float t);
float OutQuint(float t);
float InOutQuint(float t);
float InExpo(float t);
float OutExpo(float t);
float InOutExpo(float t);
float InCirc(float t);
float OutCirc(float t);
float InOutCirc(float t);
float InBack(float t, float overshoot = 1.f);
float OutBack(float t, float overshoot = 1.f);
float InOutBack(float t, float overshoot = 1.f);
float InElastic(float t, float overshoot = 1.f);
float OutElastic(float t, float overshoot = 1.f);
float InOutElastic(float t, float overshoot = 1.f);
float InBounce(float t);
float OutBounce(float t);
float InOutBounce(float t);
} // namespace Easing

} // namespace Engine
