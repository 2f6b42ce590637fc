/*
 * Turns authored curve ids into engine eases and tweens with them. ToEase is the one place where
 * an id becomes a curve; DoTweenFunc, ToTweenFunc and, through DoTweenFunc, GetSteppedProgress
 * rely on it, and none of them keeps state.
 */
#include "framework/ui/AnimationUtils.h"

#include "framework/core/Logging.h"

#include <array>
#include <cmath>
#include <string>

namespace Tarn {

namespace {

using Engine::Ease;

// Indexed by TweenType; ids from 32 on have no curve of their own.
constexpr std::array<Ease, 32> EASE_BY_ID = {
    Ease::Linear,     Ease::Linear,       Ease::OutQuad, Ease::InQuad,   Ease::InOutQuad,  Ease::InCubic,
    Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, Ease::InQuint,
    Ease::OutQuint,   Ease::InOutQuint,   Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InExpo,
    Ease::OutExpo,    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InBounce,
    Ease::OutBounce,  Ease::InOutBounce,  Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InElastic,
    Ease::OutElastic, Ease::InOutElastic,
};

} // namespace

Engine::Ease AnimationUtils::ToEase(TweenType curve) {
    auto id = static_cast<int32_t>(curve);
    if (id < 0 || id >= static_cast<int32_t>(EASE_BY_ID.size())) return Ease::Linear;
    return EASE_BY_ID[static_cast<size_t>(id)];
}

float AnimationUtils::DoTweenFunc(TweenType curve, float start, float end, float prog, float overshoot) {
    return start + (end - start) * Engine::Evaluate(ToEase(curve), prog, overshoot);
}

AnimationUtils::TweenFunc AnimationUtils::ToTweenFunc(TweenType curve) {
    auto id = static_cast<int32_t>(curve);
    // Id 0 is outside this set, so it is logged even though ToEase plays it as linear.
    bool supported =
        id == static_cast<int32_t>(TweenType::Linear) ||
        (id >= static_cast<int32_t>(TweenType::EaseOutQuad) && id <= static_cast<int32_t>(TweenType::EaseInOutBounce));
    if (!supported) {
        Logging::LogError("ToTweenFunc " + std::to_string(id) + " Not supported in this signature");
        curve = TweenType::Linear;
    }
    Ease ease = ToEase(curve);
    return [ease](float start, float end, float progress) {
        return start + (end - start) * Engine::Evaluate(ease, progress);
    };
}

float AnimationUtils::GetSteppedProgress(float progress, int steps, float stepTransition, TweenType tweenType,
                                         int32_t optionFlags, float overshoot) {
    // Only progress above 1 wraps: 1.25 becomes 0.25, but 1 itself stays 1.
    float p = progress > 1.f ? std::fmod(progress, 1.f) : progress;
    float n = steps > 1 ? static_cast<float>(steps) : 1.f;
    if (optionFlags & FLIP_FLOP) n *= 2.f;
    float base = std::trunc(p * n) / n;
    float value = base;
    if (stepTransition > 0.f) {
        // With 4 steps, progress 0.3 and transition 0.5, base is 0.25 and within is 0.05 * 4 / 0.5
        // = 0.4; a linear curve then gives 0.35. Past the transition within stays 1, which holds
        // the next level.
        float within = std::fmin((p - base) * n / stepTransition, 1.f);
        value = DoTweenFunc(tweenType, base, base + 1.f / n, within, overshoot);
    }
    // The doubled levels are folded at the middle: 2 steps give 0, 0.25, 0.5, 0.75, which become
    // 0, 0.5, 1, 0.5.
    if (optionFlags & FLIP_FLOP) {
        value *= 2.f;
        if (value > 1.f) value = 2.f - value;
    }
    return (optionFlags & CENTERED) ? value - 0.5f : value;
}

} // namespace Tarn
