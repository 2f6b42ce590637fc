#pragma once
/// The game's time scale: the base captured at Init times a running slow-motion effect's curve and every
/// context's modifier, written to the scene's time scale and fixed step every frame. With nothing
/// running that pins both to their values at Init.

#include "engine/base/AnimationCurve.h"
#include "engine/time/FrameTime.h"
#include "framework/core/SettingsAsset.h"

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
    /// An effect whose time-scale factor follows an authored curve over its progress 0..1; a negative
    /// value on the curve ends the effect early.
    struct SlowMoCurve : SlowMoEffectBase {
        void Fields(Engine::FieldVisitor& v) override {
            SlowMoEffectBase::Fields(v);
            v.Field("m_curve", m_curve);
        }
        Engine::AnimationCurve m_curve;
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

/// A settings asset holding one authored slow-motion effect.
class SlowMoPropsAsset : public SettingsAsset {
public:
    void Fields(Engine::FieldVisitor& v) override { v.Field("m_props", m_props); }
    const SlowMoControl::SlowMoCurve& Props() const { return m_props; }

    SlowMoControl::SlowMoCurve m_props;
};

} // namespace Tarn
