#pragma once
/// A pooled one-shot effect: an entity whose object carries a particle system. Every spawn restarts the
/// effect, and by default it returns to its pool by itself once the system has finished.

#include "engine/base/Color.h"
#include "framework/toolkit/EntityBase.h"

#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Tarn {

class EntityParticle : public EntityBase {
public:
    void Fields(Engine::FieldVisitor& v) override { v.Field("m_despawnAutomatically", m_despawnAutomatically); }

    /// Throws std::runtime_error("EntityParticle with no Particle System! <name>") without one.
    void OnAllocate() override;
    bool Init(Engine::Object* templateObject, Engine::Vec3 pos, Engine::Quat rot, Engine::Vec3 scale) override;

    Engine::ParticleSystem* Particle() const { return m_particle; }
    void SetParticle(Engine::ParticleSystem* particle) { m_particle = particle; }
    std::vector<Engine::ParticleSystem*>& ParticlesToRecolor() { return m_particlesToRecolor; }
    void SetStartColor(Engine::Color col);
    /// Despawns after a delay, when it is still spawned then.
    void DelayedDespawn(float delay);
    void OnDelayedDespawn();
    void SetAutoDespawn() { m_despawnAutomatically = true; }

    bool m_despawnAutomatically = true;

private:
    void OnParticleFinished();

    Engine::ParticleSystem* m_particle = nullptr;
    std::vector<Engine::ParticleSystem*> m_particlesToRecolor;
};

} // namespace Tarn
