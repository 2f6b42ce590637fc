// The simulation: emission by rate and bursts, and the motion of every particle.

#include "engine/particles/ParticleSystem.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// A cycle shorter than this would make a looping system spin in place.
constexpr float MIN_DURATION = 0.01f;
// Rate emission keeps a carry in double precision; this much short of a whole particle still counts,
// so that 60 ticks of 1/60 s at 10 a second make exactly 10.
constexpr double RATE_SLACK = 1e-6;

Vec3 RandomUnit(Random& random) {
    float z = random.Range(-1.f, 1.f);
    float phi = random.Value() * 2.f * PI;
    float r = std::sqrt(std::max(0.f, 1.f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

} // namespace

void ParticleSystem::Step(float dt) {
    dt = std::max(dt, 0.f);
    const Mat4 current = GetObject().LocalToWorld();
    const Mat4 previous = m_hasLastPlacement ? m_lastPlacement : current;

    const float pull = glm::length(m_gravityDirection);
    Vec3 gravity = (pull > 0.f ? m_gravityDirection / pull : Vec3(0.f, 0.f, 1.f)) * m_gravity;
    if (m_worldSpace)
        gravity *= EffectScale();
    else
        gravity = glm::inverse(GetObject().Rotation()) * gravity;

    for (Particle& p : m_particles) {
        p.age += dt;
        Move(p, dt, gravity);
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    // A step may cross the end of a cycle: emit up to it, then go on in the next cycle (or stop).
    const float duration = std::max(m_duration, MIN_DURATION);
    float left = dt;
    while (m_emitting && left > 0.f) {
        m_time = std::min(m_time, duration); // the duration may have been shortened mid-cycle
        float end = std::min(m_time + left, duration);
        float span = end - m_time;
        float ageAtStart = left;      // how long before the step's end this part begins...
        float ageAtEnd = left - span; // ...and ends
        m_rateCarry += static_cast<double>(m_rate) * span;
        auto fromRate = static_cast<int>(std::floor(m_rateCarry + RATE_SLACK));
        m_rateCarry = std::max(0.0, m_rateCarry - fromRate);
        Emit(BurstsDue(m_time, end), ageAtStart, ageAtStart, dt, previous, current);
        Emit(fromRate, ageAtStart, ageAtEnd, dt, previous, current);
        left -= span;
        m_time = end;
        if (m_time >= duration) {
            m_time = 0.f;
            if (!m_looping) m_emitting = false;
        }
        if (span <= 0.f) break;
    }

    m_lastPlacement = current;
    m_hasLastPlacement = true;
    CheckFinished();
}

int ParticleSystem::BurstsDue(float from, float to) const {
    int count = 0;
    for (const ParticleBurst& b : m_bursts)
        for (int k = 0; k < std::max(b.cycles, 1); ++k) {
            float t = b.time + k * std::max(b.interval, 0.f);
            if (t >= from && t < to) count += std::max(b.count, 0);
        }
    return count;
}

void ParticleSystem::Emit(int count, float oldest, float youngest, float dt, const Mat4& previous,
                          const Mat4& current) {
    const float scale = EffectScale();
    const Mat3 currentRotation = Mat3(current);
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(m_particles.size()) >= m_maxParticles) return;
        // Spread over the step, so a stream stays even and a moving emitter leaves a line, not clumps.
        float age = count == 1 ? oldest : Lerp(oldest, youngest, (i + 0.5f) / count);
        Particle p;
        Vec3 local, direction;
        m_shape.Sample(m_random, local, direction);
        p.lifetime = m_random.Range(m_startLifetime.x, m_startLifetime.y);
        float speed = m_random.Range(m_startSpeed.x, m_startSpeed.y);
        p.size = m_random.Range(m_startSize.x, m_startSize.y);
        p.rotation = m_random.Range(m_startRotation.x, m_startRotation.y);
        p.angularVelocity = m_random.Range(m_angularVelocity.x, m_angularVelocity.y);
        p.startColor = m_startColor.Sample(m_random);
        p.axis = Vec3(0.f, 0.f, 1.f);
        if (m_flat && m_tumble > 0.f) {
            Vec3 axis = glm::mix(p.axis, RandomUnit(m_random), std::min(m_tumble, 1.f));
            if (glm::length(axis) > 1e-4f) p.axis = glm::normalize(axis);
        }
        if (m_worldSpace) {
            float t = dt > 0.f ? Clamp01(1.f - age / dt) : 1.f;
            Mat4 placement = previous + (current - previous) * t;
            p.position = Vec3(placement * Vec4(local, 1.f));
            p.velocity = glm::normalize(currentRotation * direction) * (speed * scale);
            p.axis = glm::normalize(currentRotation * p.axis);
            p.size *= scale;
        } else {
            p.position = local;
            p.velocity = direction * speed;
        }
        if (p.lifetime <= age) continue;
        p.age = age;
        Vec3 gravity = m_worldSpace ? Vec3(0.f, 0.f, m_gravity * scale)
                                    : glm::inverse(GetObject().Rotation()) * Vec3(0.f, 0.f, m_gravity);
        Move(p, age, gravity);
        m_particles.push_back(p);
    }
}

void ParticleSystem::Move(Particle& p, float dt, Vec3 gravity) const {
    p.velocity += gravity * dt;
    if (m_drag > 0.f) p.velocity *= std::exp(-m_drag * dt);
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
}

} // namespace Engine
