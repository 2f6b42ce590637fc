#pragma once
/// A decaying random shake of a 2D offset: each cycle picks a new target roughly opposite the last
/// (turned 90 to 270 degrees) and glides to it. The fade is sampled when a cycle starts, so a target
/// keeps its size for its cycle. Idle while its time is 0; it clears itself one update after its time.

#include "engine/base/Math.h"

namespace Tarn {

class Shake {
public:
    enum class ShakeFade { LINEAR = 0, COS = 1, NONE = 2 };
    enum class ShakeMovement { LINEAR = 0, COS = 1, STEPPED = 2 };

    /// While a shake runs, only its parameters and total timer change; the current cycle goes on.
    void StartShake(float magnitude, float period, float time, ShakeFade fade, ShakeMovement movement);
    void UpdateShake(float dt);
    void Clear();
    Engine::Vec2 Offset() const { return m_offset; }
    bool IsShaking() const { return m_time != 0.f; }
    float TargetAngle() const { return m_targetAngle; }
    Engine::Vec2 TargetOffset() const { return m_targetOffset; }

private:
    void DoCycle();
    float GetFadeMag() const;

    float m_magnitude = 0.f;
    float m_period = 0.f;
    float m_time = 0.f;
    ShakeFade m_fade = ShakeFade::LINEAR;
    ShakeMovement m_movement = ShakeMovement::COS;
    Engine::Vec2 m_offset{0.f};
    Engine::Vec2 m_prevOffset{0.f};
    Engine::Vec2 m_targetOffset{0.f};
    float m_cycleTimer = 0.f;
    float m_totalTimer = 0.f;
    float m_targetAngle = 0.f; // keeps turning from shake to shake
};

} // namespace Tarn
