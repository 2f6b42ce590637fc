#include "engine/base/Easing.h"

#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Engine {

namespace {
constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = 1.525f;
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float EXPO_STEEPNESS = 10.f;
constexpr float BOUNCE_SCALE = 7.5625f;
constexpr float BOUNCE_SPAN = 2.75f;

float Power(float t, int n) {
    float r = 1.f;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}
float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1.f - Power(1.f - t, n);
}
float InOutPower(float t, int n) {
    // Half of the in curve scaled into [0, 0.5], then the mirrored out curve.
    return t < 0.5f ? 0.5f * Power(2.f * t, n) : 1.f - 0.5f * Power(2.f - 2.f * t, n);
}

float SafeSqrt(float v) {
    return std::sqrt(std::max(v, 0.f));
}

// The phase shift that puts an elastic swing of this amplitude through 0 at its start.
float ElasticAmplitude(float overshoot) {
    return std::max(overshoot, 1.f);
}
float ElasticShift(float amplitude) {
    return ELASTIC_PERIOD / (2.f * PI) * std::asin(1.f / amplitude);
}
float ElasticWave(float t, float amplitude) {
    return amplitude * std::sin((t - ElasticShift(amplitude)) * (2.f * PI) / ELASTIC_PERIOD);
}
} // namespace

namespace Easing {
float Linear(float t) {
    return t;
}
float InSine(float t) {
    return 1.f - std::cos(t * PI * 0.5f);
}
float OutSine(float t) {
    return std::sin(t * PI * 0.5f);
}
float InOutSine(float t) {
    return 0.5f * (1.f - std::cos(PI * t));
}
float InQuad(float t) {
    return InPower(t, 2);
}
float OutQuad(float t) {
    return OutPower(t, 2);
}
float InOutQuad(float t) {
    return InOutPower(t, 2);
}
float InCubic(float t) {
    return InPower(t, 3);
}
float OutCubic(float t) {
    return OutPower(t, 3);
}
float InOutCubic(float t) {
    return InOutPower(t, 3);
}
float InQuart(float t) {
    return InPower(t, 4);
}
float OutQuart(float t) {
    return OutPower(t, 4);
}
float InOutQuart(float t) {
    return InOutPower(t, 4);
}
float InQuint(float t) {
    return InPower(t, 5);
}
float OutQuint(float t) {
    return OutPower(t, 5);
}
float InOutQuint(float t) {
    return InOutPower(t, 5);
}
float InExpo(float t) {
    return t == 0.f ? 0.f : std::exp2(EXPO_STEEPNESS * (t - 1.f));
}
float OutExpo(float t) {
    return t == 1.f ? 1.f : 1.f - std::exp2(-EXPO_STEEPNESS * t);
}
float InOutExpo(float t) {
    if (t == 0.f || t == 1.f) return t;
    return t < 0.5f ? 0.5f * std::exp2(EXPO_STEEPNESS * (2.f * t - 1.f))
                    : 1.f - 0.5f * std::exp2(-EXPO_STEEPNESS * (2.f * t - 1.f));
}
float InCirc(float t) {
    return 1.f - SafeSqrt(1.f - t * t);
}
float OutCirc(float t) {
    return SafeSqrt(1.f - (t - 1.f) * (t - 1.f));
}
float InOutCirc(float t) {
    const float u = 2.f * t;
    return u < 1.f ? 0.5f * (1.f - SafeSqrt(1.f - u * u)) : 0.5f * (SafeSqrt(1.f - (u - 2.f) * (u - 2.f)) + 1.f);
}
float InBack(float t, float overshoot) {
    const float s = BACK * overshoot;
    return t * t * ((s + 1.f) * t - s);
}
float OutBack(float t, float overshoot) {
    const float s = BACK * overshoot;
    const float u = t - 1.f;
    return u * u * ((s + 1.f) * u + s) + 1.f;
}
float InOutBack(float t, float overshoot) {
    const float s = BACK * overshoot * BACK_IN_OUT;
    const float u = 2.f * t;
    if (u < 1.f) return 0.5f * (u * u * ((s + 1.f) * u - s));
    const float w = u - 2.f;
    return 0.5f * (w * w * ((s + 1.f) * w + s) + 2.f);
}
float InElastic(float t, float overshoot) {
    if (t == 0.f || t == 1.f) return t;
    const float u = t - 1.f;
    return -std::exp2(EXPO_STEEPNESS * u) * ElasticWave(u, ElasticAmplitude(overshoot));
}
float OutElastic(float t, float overshoot) {
    if (t == 0.f || t == 1.f) return t;
    return std::exp2(-EXPO_STEEPNESS * t) * ElasticWave(t, ElasticAmplitude(overshoot)) + 1.f;
}
float InOutElastic(float t, float overshoot) {
    if (t == 0.f || t == 1.f) return t;
    const float a = ElasticAmplitude(overshoot);
    const float u = 2.f * t - 1.f;
    if (u < 0.f) return -0.5f * std::exp2(EXPO_STEEPNESS * u) * ElasticWave(u, a);
    return 0.5f * std::exp2(-EXPO_STEEPNESS * u) * ElasticWave(u, a) + 1.f;
}
float OutBounce(float t) {
    // Four parabolic hops, each lower and shorter than the last.
    if (t < 1.f / BOUNCE_SPAN) return BOUNCE_SCALE * t * t;
    if (t < 2.f / BOUNCE_SPAN) {
        t -= 1.5f / BOUNCE_SPAN;
        return BOUNCE_SCALE * t * t + 0.75f;
    }
    if (t < 2.5f / BOUNCE_SPAN) {
        t -= 2.25f / BOUNCE_SPAN;
        return BOUNCE_SCALE * t * t + 0.9375f;
    }
    t -= 2.625f / BOUNCE_SPAN;
    return BOUNCE_SCALE * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.f - OutBounce(1.f - t);
}
float InOutBounce(float t) {
    return t < 0.5f ? 0.5f * InBounce(2.f * t) : 0.5f * OutBounce(2.f * t - 1.f) + 0.5f;
}
} // namespace Easing

namespace {
using Curve = float (*)(float t, float overshoot);
// In the order of Ease.
constexpr Curve CURVES[] = {
    [](float t, float) { return Easing::Linear(t); },
    [](float t, float) { return Easing::InSine(t); },
    [](float t, float) { return Easing::OutSine(t); },
    [](float t, float) { return Easing::InOutSine(t); },
    [](float t, float) { return Easing::InQuad(t); },
    [](float t, float) { return Easing::OutQuad(t); },
    [](float t, float) { return Easing::InOutQuad(t); },
    [](float t, float) { return Easing::InCubic(t); },
    [](float t, float) { return Easing::OutCubic(t); },
    [](float t, float) { return Easing::InOutCubic(t); },
    [](float t, float) { return Easing::InQuart(t); },
    [](float t, float) { return Easing::OutQuart(t); },
    [](float t, float) { return Easing::InOutQuart(t); },
    [](float t, float) { return Easing::InQuint(t); },
    [](float t, float) { return Easing::OutQuint(t); },
    [](float t, float) { return Easing::InOutQuint(t); },
    [](float t, float) { return Easing::InExpo(t); },
    [](float t, float) { return Easing::OutExpo(t); },
    [](float t, float) { return Easing::InOutExpo(t); },
    [](float t, float) { return Easing::InCirc(t); },
    [](float t, float) { return Easing::OutCirc(t); },
    [](float t, float) { return Easing::InOutCirc(t); },
    Easing::InBack,
    Easing::OutBack,
    Easing::InOutBack,
    Easing::InElastic,
    Easing::OutElastic,
    Easing::InOutElastic,
    [](float t, float) { return Easing::InBounce(t); },
    [](float t, float) { return Easing::OutBounce(t); },
    [](float t, float) { return Easing::InOutBounce(t); },
};
static_assert(std::size(CURVES) == EASE_COUNT);
} // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    const auto index = static_cast<size_t>(ease);
    return index < std::size(CURVES) ? CURVES[index](t, overshoot) : t;
}

} // namespace Engine
