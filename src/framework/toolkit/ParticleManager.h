#pragma once
/// Pooled one-shot effects by the name of their source object: an authored list of effect pools, plus
/// effects registered at run time (external ones, which may stand in for a configured one of the same
/// name until released). Effects are not moved by the world shift and have no update passes.

#include "framework/core/SettingsAsset.h"
#include "framework/toolkit/EntityManager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarn {

class EntityParticle;

class ParticleManager : public SettingsAsset {
public:
    void Fields(Engine::FieldVisitor& v) override { v.Field("m_particlePools", m_particlePools); }

    void Init(Engine::Object& containerObject);
    EntityParticle* Spawn(const std::string& entityId, Engine::Vec3 pos, std::optional<Engine::Quat> rot = std::nullopt,
                          std::optional<Engine::Vec3> scale = std::nullopt);
    EntityParticle* Spawn(const EntityParticle* source, Engine::Vec3 pos,
                          std::optional<Engine::Quat> rot = std::nullopt,
                          std::optional<Engine::Vec3> scale = std::nullopt);
    /// Registers a run-time effect from a template path; it takes over its name's lookup.
    void LoadExternalParticle(const std::string& templatePath, int numToAllocate, int allocBlock);
    void ReleaseExternalParticle(const std::string& id);
    int ReleaseAllExternalParticles();
    /// The first configured pool whose source has that name (external ones are not searched).
    SimpleEntityClass* GetParticlePoolByName(const std::string& ent);
    std::vector<SimpleEntityClass>& ParticlePools() { return m_particlePools; }

    std::vector<SimpleEntityClass> m_particlePools;

private:
    static uint32_t Key(const std::string& name);

    Engine::Object* m_container = nullptr;
    std::map<uint32_t, SimpleEntityClass*> m_particleLookup;
    std::vector<std::unique_ptr<SimpleEntityClass>> m_externalEntities;
    std::vector<std::unique_ptr<SimpleEntityClass>> m_releasedExternal;
};

} // namespace Tarn
