/*
 * Computes the rotation from unscaled time alone, so no phase is stored and uneven frames cause no
 * drift.
 */
#include "game/world/AnimateRotateRange.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace Game {

void AnimateRotateRange::Fields(Engine::FieldVisitor& v) {
    v.Field("m_from", m_from);
    v.Field("m_to", m_to);
    v.Field("m_frequency", m_frequency);
}

void AnimateRotateRange::OnUpdate() {
    const float t = static_cast<float>(GetScene().Time().UnscaledTime());
    // At frequency 1 the blend is 0.5 at time 0, 1 at 0.5 s and 0 at 1.5 s.
    const float blend = (std::sin(t * glm::pi<float>() * m_frequency) + 1.f) * 0.5f;
    GetObject().SetLocalRotation(glm::slerp(Engine::QuatFromEuler(m_from), Engine::QuatFromEuler(m_to), blend));
}

} // namespace Game
