/*
 * Adds a small turn to the current rotation each update; multiplying on the right keeps the axes
 * local.
 */
#include "game/world/AnimationRotate.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace Game {

void AnimationRotate::OnUpdate() {
    const Engine::Vec3 turn = m_speed * GetScene().Time().UnscaledDeltaTime();
    Engine::Object& o = GetObject();
    o.SetLocalRotation(o.LocalRotation() * Engine::QuatFromEuler(turn));
}

} // namespace Game
