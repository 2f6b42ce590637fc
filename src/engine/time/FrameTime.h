#pragma once
/// The scene's time, read by everything that moves. Logic ticks at a fixed rate; game time is scaled,
/// unscaled time is not, and both are constant within a frame. Inside a physics step, DeltaTime()
/// is the fixed step.

#include <cstdint>

namespace Engine {

class FrameTime {
public:
    static constexpr float TICK_SECONDS = 1.f / 60.f;
    static constexpr float DEFAULT_FIXED_STEP = 0.02f;

    float DeltaTime() const { return m_inFixedStep ? m_fixedDeltaTime : m_deltaTime; }
    float UnscaledDeltaTime() const { return m_unscaledDeltaTime; }
    /// Scaled seconds since the scene began.
    double Time() const { return m_inFixedStep ? m_fixedTime : m_time; }
    double UnscaledTime() const { return m_unscaledTime; }
    double FixedTime() const { return m_fixedTime; }
    uint64_t FrameCount() const { return m_frameCount; }
    uint64_t FixedStepCount() const { return m_fixedStepCount; }
    bool InFixedStep() const { return m_inFixedStep; }

    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale < 0.f ? 0.f : scale; }
    float FixedDeltaTime() const { return m_fixedDeltaTime; }
    /// Zero (or less) stops physics steps until set again.
    void SetFixedDeltaTime(float seconds) { m_fixedDeltaTime = seconds; }

private:
    friend class Scene;

    float m_deltaTime = 0.f;
    float m_unscaledDeltaTime = 0.f;
    double m_time = 0.0;
    double m_unscaledTime = 0.0;
    double m_fixedTime = 0.0;
    double m_fixedAccumulator = 0.0;
    uint64_t m_frameCount = 0;
    uint64_t m_fixedStepCount = 0;
    float m_timeScale = 1.f;
    float m_fixedDeltaTime = DEFAULT_FIXED_STEP;
    bool m_inFixedStep = false;
};

} // namespace Engine
