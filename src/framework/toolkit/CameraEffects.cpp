/*
 * Advances two offset effects: a nudge that its owner steps each frame and reads through Offset,
 * and a shake routine that moves the object itself.
 */
#include "framework/toolkit/CameraEffects.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace Tarn {

void CameraNudge::StartNudge(Engine::Vec2 dir, const CameraNudgeParams* param, float magModifier) {
    if (!param) return;
    m_totalTimer = 0.f;
    float length = glm::length(dir);
    m_direction = length <= 1e-5f ? Engine::Vec2(0.f) : dir / length;
    // Only the pointer is kept, so the params must outlive the nudge.
    m_params = param;
    m_magModifier = magModifier;
}

void CameraNudge::UpdateNudge(float dt) {
    if (!m_params) return;
    m_totalTimer += dt;
    // Ending here also keeps a zero period from reaching the division below. With period 0.5, a
    // timer of 0.125 samples the curve at 0.25.
    if (m_totalTimer >= m_params->m_period) {
        Clear();
        return;
    }
    m_offset = m_direction * m_params->m_curve.Evaluate(m_totalTimer / m_params->m_period) * m_params->m_magnitude *
               m_magModifier;
}

Engine::Routine TransformShaker::Shake(float magnitude, float period, float time, Shake::ShakeFade fade,
                                       Shake::ShakeMovement movement) {
    m_startPos = m_trans->LocalPosition();
    m_shake.StartShake(magnitude, period, time, fade, movement);
    float elapsed = 0.f;
    while (elapsed < time) {
        float dt = m_trans->GetScene().Time().DeltaTime();
        m_shake.UpdateShake(dt);
        Engine::Vec2 offset = m_shake.Offset();
        // Placed from the start position each frame, so offsets don't add up; other moves of the
        // object during the shake are overwritten.
        m_trans->SetLocalPosition({m_startPos.x + offset.x, m_startPos.y + offset.y, m_startPos.z});
        co_await Engine::NextFrame{};
        elapsed += m_trans->GetScene().Time().DeltaTime();
    }
}

} // namespace Tarn
