/*
 * Moves entities between an idle stack and an active list. Init sets the container and source,
 * which Allocate needs to build inactive clones. Spawn takes the top idle clone, first allocating
 * a block when the stack is empty, and Pop records it as active; Despawn and DespawnAll hand
 * clones back through Push. Both lists hold refs that may turn empty, so walks over them test each
 * one.
 */
#include "framework/toolkit/EntityPool.h"

#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/core/Logging.h"
#include "framework/toolkit/ExtensionsTransform.h"

#include <algorithm>

namespace Tarn {

bool EntityPool::Init(Engine::Object& container) {
    m_container = &container;
    if (!m_source && !m_entitySource.empty()) {
        // The source itself is one instance, kept idle; clones are further instances of its template.
        if (Engine::Object* source =
                Engine::Templates::Shared().Instantiate(container.GetScene(), m_entitySource, &container)) {
            source->SetActive(false);
            m_source = EntityOf(*source);
        }
    }
    if (!m_source) return false;
    // A negative PreAlloc cast straight to size_t would ask for a huge reservation, hence the
    // floor of 0.
    m_pool.reserve(static_cast<size_t>(std::max(PreAlloc, 0)));
    m_active.reserve(static_cast<size_t>(std::max(PreAlloc, 0)));
    Allocate(PreAlloc);
    m_initialised = true;
    return true;
}

Engine::Object* EntityPool::SourceObject() const {
    return m_source ? &m_source->GetObject() : nullptr;
}

std::string EntityPool::SourceName() const {
    return m_source ? m_source->GetObject().Name() : std::string();
}

void EntityPool::Allocate(int count) {
    if (!m_source || !m_container) return;
    int activeNow = GetNumActive();
    for (int i = 0; i < count; ++i) {
        Engine::Object* clone = Engine::Templates::Shared().Instantiate(m_container->GetScene(), m_entitySource);
        EntityBase* entity = clone ? EntityOf(*clone) : nullptr;
        // The first failure ends the batch; clones already made stay in the pool.
        if (!entity) return;
        // Suffixes continue from the active count: a block of 2 with 3 active gets 3 and 4.
        clone->SetName(SourceName() + std::to_string(i + activeNow));
        entity->OnAllocate(*this);
        clone->SetParent(m_container, true);
        clone->SetActive(false);
        m_pool.emplace_back(entity);
    }
}

EntityBase* EntityPool::EntityOf(Engine::Object& instance) const {
    if (EntityBase* entity = instance.GetComponent<EntityBase>()) return entity;
    return m_makeEntity ? m_makeEntity(instance) : nullptr;
}

EntityBase* EntityPool::Spawn() {
    if (m_pool.empty()) Allocate(AllocBlock);
    EntityBase* entity = Pop();
    if (!entity) return nullptr;
    Engine::Object& o = entity->GetObject();
    // A reused clone still carries the scale and rotation of its last use, so both are reset from
    // the source.
    o.SetLocalScale(SourceObject()->LocalScale());
    o.SetLocalRotation(SourceObject()->LocalRotation());
    o.SetActive(true);
    return entity;
}

EntityBase* EntityPool::Pop() {
    while (!m_pool.empty()) {
        Engine::Ref<EntityBase> top = m_pool.back();
        m_pool.pop_back();
        if (!top) continue; // destroyed by someone else: forget it
        ++m_spawnCount;
        top->GetObject().SetParent(nullptr, true);
        m_active.push_back(top);
        return top.Get();
    }
    return nullptr;
}

void EntityPool::Despawn(Engine::Object& go) {
    EntityBase* entity = ExtensionsSceneObject::GetComponentSafe<EntityBase>(go);
    // Objects without an entity, or whose entity belongs to another pool, are ignored silently.
    if (!entity || entity->ParentPool() != this) return;
    if (!m_initialised) {
        Logging::LogError("Failed to Despawn " + go.Name() + " in EntityPool because m_pool is null");
        return;
    }
    Push(*entity, false);
}

// With dontRemove the entity stays in m_active and the caller must drop it, as DespawnAll does
// with one clear instead of a search per entity.
void EntityPool::Push(EntityBase& entity, bool dontRemove) {
    Engine::Object& o = entity.GetObject();
    o.SetActive(false);
    o.SetParent(m_container, false);
    m_spawnCount = std::max(m_spawnCount - 1, 0);
    if (!dontRemove) {
        auto it = std::find(m_active.begin(), m_active.end(), Engine::Ref<EntityBase>(entity));
        if (it != m_active.end()) m_active.erase(it);
    }
    m_pool.emplace_back(entity);
}

void EntityPool::DespawnAll() {
    if (!m_initialised) {
        Logging::LogError("Failed to DespawnAll in EntityPool because m_pool is null");
        return;
    }
    // Iterates over a copy, so a change OnDespawn makes to m_active cannot invalidate the loop.
    std::vector<Engine::Ref<EntityBase>> active = m_active;
    for (Engine::Ref<EntityBase>& ref : active) {
        if (!ref) continue;
        // Runs before Push, while the object has not yet been deactivated or reparented by it.
        ref->OnDespawn();
        Push(*ref, true);
        ref->MarkDespawned();
    }
    m_active.clear();
}

} // namespace Tarn
