/*
 * Keeps the spawned state of a pooled entity in m_transform, which Init sets and Despawn clears,
 * and moves the entity by its velocity each physics step.
 */
#include "framework/toolkit/EntityBase.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/core/Logging.h"
#include "framework/toolkit/EntityPool.h"

namespace Tarn {

void EntityBase::UpdateEntityFixed() {
    GetObject().SetPosition(GetObject().Position() + m_velocity * GetScene().Time().FixedDeltaTime());
}

bool EntityBase::Init(Engine::Object*, Engine::Vec3 pos, Engine::Quat rot, Engine::Vec3 scale) {
    m_transform = &GetObject();
    m_transform->SetLocalPosition(pos);
    m_transform->SetLocalRotation(rot);
    m_transform->SetLocalScale(scale);
    // A clone is reused, so the speed of its last life must go; Initialize comes after and may set
    // a new one.
    m_velocity = Engine::Vec3(0.f);
    Initialize();
    return true;
}

void EntityBase::OnAllocate(EntityPool& parent) {
    m_parent = &parent;
    OnAllocate();
}

void EntityBase::Despawn() {
    if (!m_transform) {
        Logging::LogError("EntityBase.Despawn Attempting double despawn on " + GetObject().Name());
        return;
    }
    // The hook runs while m_transform is still set, so IsSpawned and InstanceId answer as for a
    // live entity.
    OnDespawn();
    if (m_parent) m_parent->Despawn(GetObject());
    m_transform = nullptr;
}

Engine::Vec2 EntityBase::Position() const {
    Engine::Vec3 p = GetObject().Position();
    return {p.x, p.y};
}

uint64_t EntityBase::InstanceId() const {
    return m_transform ? m_transform->InstanceId() : 0;
}

} // namespace Tarn
