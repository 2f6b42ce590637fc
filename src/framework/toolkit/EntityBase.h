#pragma once
/// Base of every pooled entity: a component on a clone that its pool made ahead of need. A clone is idle
/// (inactive, parked under its class's container) or spawned (active, at the scene root, Init run);
/// despawning returns it to the pool, which never destroys it.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <typeindex>

namespace Engine {
class Object;
}

namespace Tarn {

class EntityPool;
class EntityTemplateBase;

class EntityBase : public Engine::Component {
public:
    // In the order a derived entity overrides them.
    virtual bool IsTemplated() const { return false; }
    /// The template kind of a templated entity; void for others.
    virtual std::type_index TemplateType() const { return typeid(void); }
    /// Whether a template is of this entity's template kind or derives from it; never for others.
    virtual bool AcceptsTemplate(const EntityTemplateBase&) const { return false; }
    virtual void OnAllocate() {}
    virtual void OnDespawn() {}
    virtual void UpdateEntity() {}
    virtual void UpdateEntityLate() {}
    /// Moves the entity by its velocity over one physics step.
    virtual void UpdateEntityFixed();
    virtual void SetVelocity(Engine::Vec3 velocity) { m_velocity = velocity; }
    virtual void Initialize() {}
    /// Places the spawned entity (world values: it has no parent yet) and zeroes its velocity.
    virtual bool Init(Engine::Object* templateObject, Engine::Vec3 pos, Engine::Quat rot, Engine::Vec3 scale);

    void OnAllocate(EntityPool& parent);
    void MarkDespawned() { m_transform = nullptr; }
    /// Back to the pool; a second despawn only logs.
    void Despawn();

    Engine::Object* Transform() const { return m_transform; }
    Engine::Vec2 Position() const;
    Engine::Vec2 Velocity() const { return {m_velocity.x, m_velocity.y}; }
    bool IsSpawned() const { return m_transform != nullptr; }
    uint64_t InstanceId() const;
    EntityPool* ParentPool() const { return m_parent; }

protected:
    Engine::Object* m_transform = nullptr; // set while spawned
    Engine::Vec3 m_velocity{0.f};
    EntityPool* m_parent = nullptr;
};

struct EntityExtensions {
    static bool NotNullOrDespawned(const EntityBase* ent) { return ent && ent->IsSpawned(); }
    static bool IsNullOrDespawned(const EntityBase* ent) { return !ent || !ent->IsSpawned(); }
};

} // namespace Tarn
