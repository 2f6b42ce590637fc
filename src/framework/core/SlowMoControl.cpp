/*
 * Combines one running effect and a list of named modifiers into a single factor, then writes that
 * factor times the captured bases to the time object. Init must come first, since UpdateTimeScale
 * does nothing until a time object is set. Starting an effect or changing a modifier only stores
 * state, which takes effect at the next UpdateTimeScale.
 */
#include "framework/core/SlowMoControl.h"

#include "framework/core/Logging.h"

#include <algorithm>

namespace Tarn {

void SlowMoControl::Init(Engine::FrameTime& time) {
    m_time = &time;
    m_timescaleMods.clear();
    m_timeScaleBase = time.TimeScale();
    m_fixedTimestepBase = time.FixedDeltaTime();
}

void SlowMoControl::UpdateTimeScale(float unscaledDeltaTime) {
    if (!m_time) return;
    float factor = 1.f;
    if (m_currentEffect) {
        SlowMoCurve& effect = *m_currentEffect;
        effect.m_life += unscaledDeltaTime;
        // A duration of 0 fails this test at once, so the division below never sees it.
        if (effect.m_life < effect.m_duration) {
            factor = effect.m_curve.Evaluate(effect.m_life / effect.m_duration);
            if (factor < 0.f) {
                factor = 1.f;
                m_currentEffect.reset();
            }
        } else {
            m_currentEffect.reset();
        }
    }
    // With base scale 1, fixed step 0.02, curve value 0.5 and one modifier of 0.5, the factor is
    // 0.25, giving scale 0.25 and step 0.005. A modifier of 0 stops time.
    factor = std::max(0.f, factor * GetCumulativeMod());
    m_time->SetTimeScale(factor * m_timeScaleBase);
    m_time->SetFixedDeltaTime(factor * m_fixedTimestepBase);
}

void SlowMoControl::DoSloMo(const SlowMoCurve* curve) {
    if (!curve) {
        Logging::LogError("Missing slomo param!");
        return;
    }
    // Works on a copy, so advancing m_life leaves the caller's curve untouched; an effect still
    // running is replaced.
    m_currentEffect = *curve;
    m_currentEffect->m_life = 0.f;
}

void SlowMoControl::SetTimeScaleMod(const std::string& context, float factor) {
    for (TimeScaleMod& m : m_timescaleMods)
        if (m.context == context) {
            m.mod = factor;
            return;
        }
    m_timescaleMods.push_back({factor, context});
}

void SlowMoControl::ReleaseTimeScaleMod(const std::string& context) {
    std::erase_if(m_timescaleMods, [&](const TimeScaleMod& m) { return m.context == context; });
}

float SlowMoControl::GetCumulativeMod() const {
    float product = 1.f;
    for (const TimeScaleMod& m : m_timescaleMods)
        product *= m.mod;
    return product;
}

} // namespace Tarn
