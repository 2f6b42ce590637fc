#pragma once
/// The game's time scale: the base captured at Init times a running slow-motion effect's curve and every
/// context's modifier, written to the scene's time scale and fixed step every frame. With nothing
/// running that pins both to their values at Init.

#include "engine/time/FrameTime.h"
#include "framework/core/SettingsAsset.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tarn {

class SlowMoControl {
public:
    struct SlowMoEffectBase : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override { v.Field("m_duration", m_duration); }
        float m_duration = 0.1f;
        float m_life = 0.f; // not saved
    };
    /// An effect whose time-scale factor follows a curve over its progress 0..1.
    struct SlowMoCurve : SlowMoEffectBase {
        std::function<float(float)> m_curve;
    };
    struct TimeScaleMod {
        float mod = 1.f;
        std::string context;
    };

    void Init(Engine::FrameTime& time);
    /// Once a frame, with the frame's unscaled seconds.
    void UpdateTimeScale(float unscaledDeltaTime);
    void DoSloMo(const SlowMoCurve* curve);
    void SetTimeScaleMod(const std::string& context, float factor);
    void ReleaseTimeScaleMod(const std::string& context);
    float GetCumulativeMod() const;
    void ResetTimeScale() { m_timescaleMods.clear(); }

private:
    Engine::FrameTime* m_time = nullptr;
    std::optional<SlowMoCurve> m_currentEffect;
    float m_realTime = 0.f;
    float m_timeScaleBase = 1.f;
    float m_fixedTimestepBase = Engine::FrameTime::DEFAULT_FIXED_STEP;
    float m_timeScaleMultiplier = 1.f;
    std::vector<TimeScaleMod> m_timescaleMods;
};

} // namespace Tarn
