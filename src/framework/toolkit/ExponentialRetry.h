#pragma once
/// A retry back-off on game time: after n uncleared attempts the next is allowed once base * n^2
/// seconds (at most the ceiling) have passed since the last.

#include "engine/time/FrameTime.h"

#include <cstdint>

namespace Tarn {

class ExponentialRetry {
public:
    static constexpr float EXPONENT = 2.0f;
    static constexpr float DEFAULT_BASE_SECONDS = 10.f;

    ExponentialRetry(const Engine::FrameTime& time, float baseRetrySeconds, float maxRetrySeconds)
        : m_time(time), m_baseRetrySecs(baseRetrySeconds), m_maxRetrySeconds(maxRetrySeconds) {}

    int32_t NumAttempts() const { return m_attempts; }
    bool CanRetry() const { return m_attempts == 0 || Now() > m_nextAttempt; }
    void DoAttempt();
    void Success() { m_attempts = 0; }
    void SetDelaySecs(float initialDelay) {
        m_attempts = 1;
        m_nextAttempt = Now() + initialDelay;
    }
    float NextAttempt() const { return m_nextAttempt; }

private:
    float Now() const { return static_cast<float>(m_time.Time()); }

    const Engine::FrameTime& m_time;
    int32_t m_attempts = 0;
    float m_baseRetrySecs = DEFAULT_BASE_SECONDS;
    float m_nextAttempt = 0.f;
    float m_maxRetrySeconds;
};

} // namespace Tarn
