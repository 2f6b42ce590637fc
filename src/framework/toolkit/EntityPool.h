#pragma once
/// The pool of one entity class: the authored source template, clones made ahead (PreAlloc) and in
/// blocks when none is idle (AllocBlock), an idle stack (the last returned is reused first) and the
/// active list in spawn order.

#include "engine/records/Record.h"
#include "engine/scene/Ref.h"
#include "framework/toolkit/EntityBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Object;
class Scene;
} // namespace Engine

namespace Tarn {

class EntityPool : public Engine::Record {
public:
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_entitySource", m_entitySource);
        v.Field("PreAlloc", PreAlloc);
        v.Field("AllocBlock", AllocBlock);
    }

    /// The resource path of the source entity's template.
    std::string m_entitySource;
    int32_t PreAlloc = 1;
    int32_t AllocBlock = 1;

    /// Gives an entity to an instance of the source that carries none (effects authored without one).
    using EntityMaker = std::function<EntityBase*(Engine::Object&)>;
    void SetEntityMaker(EntityMaker maker) { m_makeEntity = std::move(maker); }

    /// Makes the source and the first clones under `container`; false without a source.
    bool Init(Engine::Object& container);
    /// An idle clone, activated, with the source's scale and rotation; none when none can be made.
    EntityBase* Spawn();
    void Despawn(Engine::Object& go);
    void DespawnAll();
    EntityBase* Pop();
    void Push(EntityBase& entity, bool dontRemove);
    int GetNumActive() const { return static_cast<int>(m_active.size()); }
    int GetNumInactive() const { return static_cast<int>(m_pool.size()); }
    int SpawnCount() const { return m_spawnCount; }

    EntityBase* EntitySource() const { return m_source.Get(); }
    Engine::Object* SourceObject() const;
    std::string SourceName() const;
    bool IsValid() const { return static_cast<bool>(m_source); }
    bool IsInitialised() const { return m_initialised; }
    /// The active entities in spawn order (entries despawned during a walk move the rest down).
    std::vector<Engine::Ref<EntityBase>>& ActiveEntityList() { return m_active; }

private:
    void Allocate(int count);
    EntityBase* EntityOf(Engine::Object& instance) const;

    Engine::Ref<EntityBase> m_source;
    std::vector<Engine::Ref<EntityBase>> m_pool;
    std::vector<Engine::Ref<EntityBase>> m_active;
    int m_spawnCount = 0;
    Engine::Object* m_container = nullptr;
    bool m_initialised = false;
    EntityMaker m_makeEntity;
};

} // namespace Tarn
