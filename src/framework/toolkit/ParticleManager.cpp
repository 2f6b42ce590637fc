/*
 * Keeps a lookup from hashed effect names to entity pools and spawns effects through it. Init
 * fills the lookup from the configured pools and remembers the container, so it must run before
 * effects are spawned or external ones loaded. Loading an external effect points its name at a new
 * pool; releasing it by name hands that name back to a configured pool if there is one.
 */
#include "framework/toolkit/ParticleManager.h"

#include "engine/base/TextHash.h"
#include "engine/scene/Object.h"
#include "framework/core/Logging.h"
#include "framework/toolkit/DebugLog.h"
#include "framework/toolkit/EntityParticle.h"

namespace Tarn {

namespace {
const Engine::Quat IDENTITY{1.f, 0.f, 0.f, 0.f};
} // namespace

namespace {
EntityBase* AddParticleEntity(Engine::Object& effect) {
    return &effect.AddComponent<EntityParticle>();
}
} // namespace

// Lookups compare only this 32-bit value, so names with equal hashes share one entry.
uint32_t ParticleManager::Key(const std::string& name) {
    return Engine::TextHash32(name);
}

void ParticleManager::Init(Engine::Object& containerObject) {
    m_container = &containerObject;
    // The lookup stores the addresses of these elements, so the vector must not grow or shrink
    // once this loop has run.
    for (SimpleEntityClass& c : m_particlePools) {
        c.m_pool.SetEntityMaker(AddParticleEntity);
        if (!c.Init(containerObject)) continue;
        // Effects have no update passes.
        c.m_hasUpdate = c.m_hasUpdateFixed = c.m_hasUpdateLate = false;
        uint32_t key = Key(c.EntityId());
        // Among pools with the same name, the first one keeps the entry.
        if (m_particleLookup.count(key))
            Logging::LogError("Multiple Particle Entities defined with same name! " + c.EntityId());
        else
            m_particleLookup[key] = &c;
    }
}

EntityParticle* ParticleManager::Spawn(const std::string& entityId, Engine::Vec3 pos, std::optional<Engine::Quat> rot,
                                       std::optional<Engine::Vec3> scale) {
    auto it = m_particleLookup.find(Key(entityId));
    if (it == m_particleLookup.end()) {
        DebugLog::LogMissingEntity(entityId);
        return nullptr;
    }
    EntityBase* spawned = it->second->SpawnPlain(pos, rot.value_or(IDENTITY), scale.value_or(Engine::Vec3(1.f)));
    if (!spawned) return nullptr;
    auto* effect = dynamic_cast<EntityParticle*>(spawned);
    if (!effect) Logging::LogError("SpawnParticle " + entityId + " not a particle");
    return effect;
}

EntityParticle* ParticleManager::Spawn(const EntityParticle* source, Engine::Vec3 pos, std::optional<Engine::Quat> rot,
                                       std::optional<Engine::Vec3> scale) {
    if (!source) return nullptr;
    // The source only supplies its object's name; the effect comes from whichever pool is
    // registered under that name.
    return Spawn(source->GetObject().Name(), pos, rot, scale);
}

void ParticleManager::LoadExternalParticle(const std::string& templatePath, int numToAllocate, int allocBlock) {
    // Before Init there is no container, and the call does nothing.
    if (templatePath.empty() || !m_container) return;
    auto external = std::make_unique<SimpleEntityClass>();
    external->m_pool.m_entitySource = templatePath;
    external->m_pool.PreAlloc = numToAllocate;
    external->m_pool.AllocBlock = allocBlock;
    external->m_pool.SetEntityMaker(AddParticleEntity);
    if (!external->Init(*m_container)) return;
    // The raw pointer stays good after the move below and when the vector grows, as the pool
    // itself lives on the heap.
    m_particleLookup[Key(external->EntityId())] = external.get();
    m_externalEntities.push_back(std::move(external));
}

void ParticleManager::ReleaseExternalParticle(const std::string& id) {
    // Counting down lets the erase below happen without skipping an entry, and the loop goes on
    // after a match so that duplicates are released too.
    for (size_t i = m_externalEntities.size(); i-- > 0;) {
        if (m_externalEntities[i]->EntityId() != id) continue;
        uint32_t key = Key(id);
        if (SimpleEntityClass* configured = GetParticlePoolByName(id))
            m_particleLookup[key] = configured;
        else
            m_particleLookup.erase(key);
        // The pool's clones stay where they are and still name it as theirs, so it is kept, unlisted.
        m_releasedExternal.push_back(std::move(m_externalEntities[i]));
        m_externalEntities.erase(m_externalEntities.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

int ParticleManager::ReleaseAllExternalParticles() {
    int count = static_cast<int>(m_externalEntities.size());
    for (auto& external : m_externalEntities) {
        // The id is read before the move, which leaves a null pointer in the slot.
        m_particleLookup.erase(Key(external->EntityId()));
        m_releasedExternal.push_back(std::move(external));
    }
    m_externalEntities.clear();
    return count;
}

SimpleEntityClass* ParticleManager::GetParticlePoolByName(const std::string& ent) {
    if (ent.empty()) return nullptr;
    for (SimpleEntityClass& c : m_particlePools)
        if (c.IsValid() && c.EntityId() == ent) return &c;
    return nullptr;
}

} // namespace Tarn
