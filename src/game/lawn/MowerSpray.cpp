/*
 * Simulates a spray of small particles and draws them as a single mesh. Burst and the steady rate
 * both go through Emit, which starts particles in world space; OnUpdate then ages and moves them,
 * removes the spent ones and has RebuildMesh write the rest into one reused mesh along with its
 * bounds. CollectDraws submits the mesh as last rebuilt, so particles from a Burst show up only
 * after the next update. Up is negative z, with the lawn at about zero.
 */
#include "game/lawn/MowerSpray.h"

#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace Game {

using Engine::Color;
using Engine::Vec3;

namespace {

// Draws points in a cube and keeps those inside the unit ball, which makes the directions even;
// points near the centre are refused because dividing by their length is unstable. About half the
// tries succeed, so all eight fail roughly once in 380 calls, and straight up is returned.
Vec3 RandomUnit(Engine::Random& r) {
    for (int i = 0; i < 8; ++i) {
        Vec3 v{r.Range(-1.f, 1.f), r.Range(-1.f, 1.f), r.Range(-1.f, 1.f)};
        float len = glm::length(v);
        if (len > 0.05f && len <= 1.f) return v / len;
    }
    return {0.f, 0.f, -1.f};
}

// Shared by every spray of a look: they differ only in their vertices.
std::shared_ptr<Engine::Material> MaterialFor(MowerSpray::Look look) {
    static std::shared_ptr<Engine::Material> chips, puffs;
    if (look == MowerSpray::Look::CHIP) {
        if (!chips) {
            chips = Engine::Material::Make(Engine::Shader::Lit());
            chips->SetName("sprayChips");
        }
        return chips;
    }
    if (!puffs) {
        puffs = Engine::Material::Make(Engine::Shader::Unlit());
        puffs->State() = Engine::RenderState::Transparent();
        puffs->SetName("sprayPuffs");
    }
    return puffs;
}

} // namespace

MowerSpray::MowerSpray() : m_mesh(std::make_shared<Engine::Mesh>()) {
    // The vertices are rewritten at each update.
    m_mesh->SetDynamic(true);
}

MowerSpray::~MowerSpray() = default;

void MowerSpray::Fields(Engine::FieldVisitor& v) {
    v.Field("m_look", m_look);
    v.Field("m_maxParticles", m_maxParticles);
    v.Field("m_lifetime", m_lifetime);
    v.Field("m_lifetimeJitter", m_lifetimeJitter);
    v.Field("m_speed", m_speed);
    v.Field("m_speedJitter", m_speedJitter);
    v.Field("m_spread", m_spread);
    v.Field("m_size", m_size);
    v.Field("m_sizeJitter", m_sizeJitter);
    v.Field("m_gravity", m_gravity);
    v.Field("m_drag", m_drag);
    v.Field("m_spinSpeed", m_spinSpeed);
    v.Field("m_grow", m_grow);
    v.Field("m_emitOffset", m_emitOffset);
    v.Field("m_emitBox", m_emitBox);
    v.Field("m_direction", m_direction);
    v.Field("m_colorLow", m_colorLow);
    v.Field("m_colorHigh", m_colorHigh);
    v.Field("m_rate", m_rate);
    v.Field("m_hasColorOverLife", m_hasColorOverLife);
    v.Field("m_lifeStart", m_lifeStart);
    v.Field("m_lifeEnd", m_lifeEnd);
}

void MowerSpray::OnCreate() {
    m_material = MaterialFor(m_look);
    if (m_look == Look::PUFF) SetSortingLayerName("Effects");
}

// Colours are picked at emission, so particles already in flight keep theirs.
void MowerSpray::SetStartColors(Color low, Color high) {
    m_colorLow = low;
    m_colorHigh = high;
}

// Read at each rebuild, so it also changes particles already in flight. The result is multiplied
// by the particle's own colour.
void MowerSpray::SetColorOverLife(Color start, Color end) {
    m_hasColorOverLife = true;
    m_lifeStart = start;
    m_lifeEnd = end;
}

void MowerSpray::Burst(int count) {
    for (int i = 0; i < count; ++i)
        Emit();
}

void MowerSpray::Clear() {
    m_particles.clear();
    m_emitDebt = 0.f;
    // Rebuilt at once, so that the old particles and bounds don't linger until the next update.
    RebuildMesh();
}

void MowerSpray::Emit() {
    // A full spray drops new particles silently; none is removed early to make room.
    if (static_cast<int>(m_particles.size()) >= m_maxParticles) return;
    Engine::Random& r = Engine::SharedRandom();
    Engine::Object& o = GetObject();
    // The emit box is given by its full size: a width of 2 scatters from -1 to 1 about the offset.
    Vec3 local = m_emitOffset + Vec3(r.Range(-1.f, 1.f), r.Range(-1.f, 1.f), r.Range(-1.f, 1.f)) * m_emitBox * 0.5f;
    // m_direction must not be zero, since it can't be normalized then.
    Vec3 forward = glm::normalize(o.TransformDirection(m_direction));
    // Scatter within a cone about the forward direction.
    Vec3 side = RandomUnit(r);
    // Leaves only the part at right angles to forward, at most 1 long. Scaled by the tangent it
    // bends the direction by no more than m_spread: for 30 degrees, up to 0.577 sideways per 1
    // forward. The spread has to stay below 90 degrees.
    side -= forward * glm::dot(side, forward);
    float spread = std::tan(m_spread * Engine::DEG_TO_RAD) * r.Value();
    Vec3 dir = glm::normalize(forward + side * spread);
    Particle p;
    // Stored in world space, so particles stay behind when the mower drives on.
    p.position = o.TransformPoint(local);
    p.velocity = dir * m_speed * (1.f + r.Range(-m_speedJitter, m_speedJitter));
    p.axis = RandomUnit(r);
    float t = r.Value();
    p.color = Engine::LerpColor(m_colorLow, m_colorHigh, t);
    p.angle = r.Range(0.f, 360.f);
    p.spin = m_spinSpeed * r.Range(-1.f, 1.f);
    p.age = 0.f;
    // The floor keeps the division by life in RebuildMesh sound even when the jitter takes the
    // whole lifetime away.
    p.life = std::max(0.05f, m_lifetime * (1.f + r.Range(-m_lifetimeJitter, m_lifetimeJitter)));
    p.size = m_size * (1.f + r.Range(-m_sizeJitter, m_sizeJitter));
    m_particles.push_back(p);
}

void MowerSpray::OnUpdate() {
    float dt = GetScene().Time().DeltaTime();
    if (m_rate > 0.f) {
        // Carries fractions of a particle over: at a rate of 30 and steps of 0.025 seconds the
        // debt goes 0.75, then 1.5, which emits one and leaves 0.5.
        m_emitDebt += m_rate * dt;
        while (m_emitDebt >= 1.f) {
            Emit();
            m_emitDebt -= 1.f;
        }
    } else {
        // Otherwise a leftover fraction would count when the rate is turned on again.
        m_emitDebt = 0.f;
    }
    // The exponential makes drag independent of the frame rate: two half steps slow a particle as
    // much as one whole step.
    float keep = std::exp(-m_drag * dt);
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity *= keep;
        p.velocity.z += m_gravity * dt;
        p.position += p.velocity * dt;
        // Clippings settle on the lawn instead of sinking through it.
        if (m_look == Look::CHIP && p.position.z > -0.01f) {
            p.position.z = -0.01f;
            // Applied on each update in which the chip reaches the ground, so its slide dies away
            // fast: 1, 0.3, 0.09.
            p.velocity *= 0.3f;
            p.spin *= 0.5f;
        }
        p.angle += p.spin * dt;
    }
    // Done before the rebuild, so that age / life stays below 1 there.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.life; });
    RebuildMesh();
}

void MowerSpray::RebuildMesh() {
    std::vector<Vec3> positions, normals;
    std::vector<Engine::Color32> colors;
    std::vector<uint32_t> indices;
    // Six corners are what a puff needs; a chip uses four.
    positions.reserve(m_particles.size() * 6);
    m_bounds = {};
    for (const Particle& p : m_particles) {
        float t = p.age / p.life;
        Color c = m_hasColorOverLife ? Engine::LerpColor(m_lifeStart, m_lifeEnd, t) * p.color : p.color;
        Engine::Quat q = glm::angleAxis(p.angle * Engine::DEG_TO_RAD, p.axis);
        auto base = static_cast<uint32_t>(positions.size());
        if (m_look == Look::CHIP) {
            // A thin blade-like flake that shrinks away at the end.
            float s = p.size * std::min(1.f, (1.f - t) * 4.f);
            // Full size for the first three quarters of its life, then down to nothing: at t = 0.9
            // the factor is 0.4.
            Vec3 u = q * Vec3(s, 0.f, 0.f);
            Vec3 w = q * Vec3(0.f, s * 0.45f, 0.f);
            // Lit as the lawn is, from above, whichever way the flake has tumbled.
            Vec3 n{0.f, 0.f, -1.f};
            for (Vec3 corner : {p.position - u - w, p.position + u - w, p.position + u + w, p.position - u + w}) {
                positions.push_back(corner);
                normals.push_back(n);
                colors.push_back(c.ToColor32());
                m_bounds.Encapsulate(corner);
            }
            // Both windings, so that each side faces out with the same sky-facing normal.
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3, base, base + 2, base + 1,
                                           base, base + 3, base + 2});
        } else {
            // A small octahedron reads as a glowing blob from every side.
            float s = p.size * (1.f + (m_grow - 1.f) * t);
            // Blended by alpha: fading the colour too would turn the flame to smoke.
            Color faded = c.WithAlpha(c.a * (1.f - t));
            // Size runs evenly from 1 to m_grow times: with m_grow 2 it is 1.5 at half life.
            const Vec3 axes[6] = {{s, 0, 0}, {-s, 0, 0}, {0, s, 0}, {0, -s, 0}, {0, 0, s}, {0, 0, -s}};
            for (Vec3 a : axes) {
                Vec3 corner = p.position + q * a;
                positions.push_back(corner);
                normals.push_back(glm::normalize(q * a));
                colors.push_back(faded.ToColor32());
                m_bounds.Encapsulate(corner);
            }
            // Corners 4 and 5 are the two z tips; each row of four faces closes one tip against
            // the ring of corners 0 to 3.
            const uint32_t faces[8][3] = {{0, 2, 4}, {2, 1, 4}, {1, 3, 4}, {3, 0, 4},
                                          {2, 0, 5}, {1, 2, 5}, {3, 1, 5}, {0, 3, 5}};
            for (const auto& f : faces)
                indices.insert(indices.end(), {base + f[0], base + f[1], base + f[2]});
        }
    }
    m_mesh->SetPositions(std::move(positions));
    m_mesh->SetNormals(std::move(normals));
    m_mesh->SetColors(std::move(colors));
    m_mesh->SetIndices(std::move(indices));
}

Engine::Bounds MowerSpray::WorldBounds() const {
    return m_bounds;
}

void MowerSpray::CollectDraws(std::vector<Engine::DrawItem>& out) {
    if (m_particles.empty() || !m_material) return;
    Engine::DrawItem item;
    item.mesh = m_mesh.get();
    item.material = m_material.get();
    // The vertices are already in world space, so the object's own transform must not be applied
    // again.
    item.model = Engine::Mat4(1.f);
    item.shadow = Engine::ShadowCasting::Off;
    out.push_back(item);
}

} // namespace Game
