/*
 * Runs two separate motions for one effect object. Each frame OnUpdate grows and fades a ring at
 * the mower, then restarts it, while SequenceRevealCritter, a routine resumed once per frame,
 * flies a spark through random waypoints to the critter's place. The routine hides the critter at
 * the start, asks the yard's LevelCritters to reveal it on landing, and then destroys the object,
 * which ends the ring too.
 */
#include "game/world/critters/CritterLurePulse.h"

#include "framework/toolkit/ExtensionsFloat.h"
#include "framework/toolkit/ExtensionsVector.h"
#include "game/lawn/Level.h"
#include "game/world/critters/CritterBase.h"
#include "game/world/critters/CritterHost.h"
#include "game/world/critters/LevelCritters.h"

#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Links.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {
constexpr float ACCELERATION = 6.f;
constexpr float SWEEP_DECAY = 0.98f;
constexpr float HOME_DECAY = 0.95f;
constexpr float SPARK_Z_SMOOTHING = 0.6f;
constexpr float HOMED_SQR = 0.2f;
constexpr float TIME_SHORTENING = 0.5f;
constexpr float ARRIVAL_EFFECT_SCALE = 3.f;
} // namespace

void CritterLurePulse::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_pulse", m_pulse);
    Engine::LinkRef(v, "m_particleSystem", m_particleSystem);
}

void CritterLurePulse::OnUpdate() {
    const float dt = GetScene().Time().DeltaTime();
    m_waveTime += dt;
    Engine::MeshRenderer* ring = m_pulse.Get();
    if (!ring) return;
    const CritterHost* host = CritterHost::Get();
    if (host && host->HasMower()) ring->GetObject().SetPosition(host->MowerPosition());
    if (m_waveTime < WAVE_MAX_TIME) {
        ring->GetObject().SetLocalScale(ring->GetObject().LocalScale() + SCALE_INCREASE * dt);
        if (ring->MaterialCount() > 0) {
            Engine::Color c = ring->MaterialInstance().GetColor("_Color");
            // Fades in step with the growth: opaque at the start of a wave, half clear at 0.375 s
            // and nearly gone at 0.75 s, by when x and z have grown by about 30.
            c.a = 1.f - m_waveTime / WAVE_MAX_TIME;
            ring->MaterialInstance().SetColor("_Color", c);
        }
    } else {
        ring->GetObject().SetLocalScale(RING_START);
        m_waveTime = 0.f;
    }
}

Engine::Routine CritterLurePulse::SequenceRevealCritter(Engine::Ref<CritterBase> critter, float time) {
    CritterHost* host = CritterHost::Get();
    Level* level = host ? host->CurrentLevel() : nullptr;
    CritterBase* target = critter.Get();
    if (!level || !target) {
        GetObject().Destroy();
        co_return;
    }
    // The yard may go while the spark flies; it is looked up again when it lands.
    const Engine::Ref<Level> yard(*level);
    const Engine::Vec2 centre = level->GetLevelCenter();
    for (int j = 0; j < 3; ++j) {
        const float r = Engine::SharedRandom().Range(2.f, 4.f);
        const float k = static_cast<float>(Engine::SharedRandom().Range(-4, 3));
        m_path[static_cast<size_t>(j)] = {j % 2 == 0 ? centre.x + r : centre.x - r, centre.y + k, SPARK_Z};
    }
    // Kept by value, so the spark still has somewhere to land if the critter goes during the
    // flight.
    m_path[3] = target->GetObject().Position();
    Engine::Object* spark = m_particleSystem ? &m_particleSystem->GetObject() : &GetObject();
    spark->SetPosition(host->HasMower() ? host->MowerPosition() : Engine::Vec3(centre, SPARK_Z));
    target->GetObject().SetActive(false);
    Engine::Vec3 velocity(0.f);
    float timer = 0.f;
    // At half a second or less the sweep is skipped and the spark homes straight away; inside the
    // loop time is above zero, so the division holds.
    time -= TIME_SHORTENING;
    while (timer < time) {
        const float dt = GetScene().Time().DeltaTime();
        // Each waypoint gets a third of the sweep: with 3 s left after shortening, a timer of 1.2
        // gives index 1. The cap keeps rounding from reaching the critter's slot early.
        const int index = std::min(2, static_cast<int>(timer * 3.f / time));
        const Engine::Vec3 at = spark->Position();
        velocity += (m_path[static_cast<size_t>(index)] - at) * ACCELERATION * dt;
        velocity = Tarn::ExtensionsVector::DampToZero(velocity, SWEEP_DECAY, dt);
        timer += dt;
        Engine::Vec3 next = at + velocity * dt;
        next.z = Tarn::ExtensionsFloat::DampToTarget(next.z, SPARK_Z, SPARK_Z_SMOOTHING, dt);
        spark->SetPosition(next);
        co_await Engine::NextFrame();
    }
    // There is no depth smoothing here, unlike in the sweep, so the spark can leave SPARK_Z for
    // the critter's own depth.
    while (true) {
        const Engine::Vec3 at = spark->Position();
        const Engine::Vec3 d = m_path[3] - at;
        if (glm::dot(d, d) <= HOMED_SQR) break;
        const float dt = GetScene().Time().DeltaTime();
        velocity += d * ACCELERATION * dt;
        velocity = Tarn::ExtensionsVector::DampToZero(velocity, HOME_DECAY, dt);
        spark->SetPosition(at + velocity * dt);
        co_await Engine::NextFrame();
    }
    host->PlaySound("reward0", 1.f);
    // Both references are resolved again after the waits; if either is gone the reveal is skipped,
    // but the sound and particles still play.
    if (CritterBase* lured = critter.Get(); lured && yard)
        if (LevelCritters* critters = yard->GetObject().GetComponent<LevelCritters>())
            critters->RevealLuredCritter(*lured, m_path[3]);
    host->SpawnParticle("critterSpotted", m_path[3], ARRIVAL_EFFECT_SCALE);
    GetObject().Destroy();
}

} // namespace Game
