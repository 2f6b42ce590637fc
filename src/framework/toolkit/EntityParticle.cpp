/*
 * Ties a pooled entity's life to its particle system. OnAllocate finds the component and
 * subscribes to its finish event, Init restarts playback, and either that event or a delayed call
 * despawns the entity. Both endings test IsSpawned first, because the entity may already have been
 * despawned by other means.
 */
#include "framework/toolkit/EntityParticle.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"

#include <stdexcept>

namespace Tarn {

void EntityParticle::OnAllocate() {
    m_particle = GetObject().GetComponent<Engine::ParticleSystem>();
    if (!m_particle) throw std::runtime_error("EntityParticle with no Particle System! " + GetObject().Name());
    m_particle->Finished().Subscribe(*this, [this](Engine::ParticleSystem&) { OnParticleFinished(); });
}

bool EntityParticle::Init(Engine::Object* templateObject, Engine::Vec3 pos, Engine::Quat rot, Engine::Vec3 scale) {
    EntityBase::Init(templateObject, pos, rot, scale);
    if (m_particle) {
        // A reused clone can still be mid-effect from its last spawn, so it stops before playing
        // again.
        m_particle->Stop(true);
        m_particle->Play(true);
    }
    return true;
}

void EntityParticle::OnParticleFinished() {
    if (m_despawnAutomatically && IsSpawned()) Despawn();
}

void EntityParticle::SetStartColor(Engine::Color col) {
    for (Engine::ParticleSystem* system : m_particlesToRecolor)
        if (system) system->SetStartColor(col);
}

void EntityParticle::DelayedDespawn(float delay) {
    GetScene().Tweens().DelayedCall(*this, delay, [this] { OnDelayedDespawn(); });
}

void EntityParticle::OnDelayedDespawn() {
    if (IsSpawned()) Despawn();
}

} // namespace Tarn
