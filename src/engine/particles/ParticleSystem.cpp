/*
 * Holds the settings and controls of a particle effect. Fields loads the settings, OnCreate turns
 * the stored names into a texture and sorting layer, and PlaySelf begins a run that OnUpdate steps
 * until CheckFinished announces its end. m_emitting says that new particles may still come, while
 * m_armed says that a finished event is still owed; they are separate because particles outlive
 * emission. Positions and sizes are kept in world or emitter space according to m_worldSpace, and
 * the helpers at the end hide that difference from drawing.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/particles/ParticleTextures.h"
#include "engine/render/Mesh.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Links.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

/// Seeds for systems that ask for none: the same sequence in every run, different on every Play.
int32_t NextAutomaticSeed() {
    // The counter is shared by all systems and relies on unsigned wraparound. The shift drops one
    // bit so the seed is not negative: the first call gives 1013904223 / 2, rounded down to
    // 506952111.
    static uint32_t s_counter = 0;
    s_counter = s_counter * 1664525u + 1013904223u;
    return static_cast<int32_t>(s_counter >> 1);
}

/// The texture name, checked when a template's links bind so a typo fails the template.
class TextureName final : public LinkField {
public:
    explicit TextureName(std::string& name) : m_name(name) {}
    void Read(std::string_view text) override {
        m_name = text;
        // Without a current binder the name is just stored. The check captures its own copy of the
        // name, so it does not depend on this short-lived adapter.
        if (LinkBinder* binder = LinkBinder::Current())
            binder->Add(m_name, [name = m_name](Object&, std::string& error) {
                if (ParticleTextures::Exists(name)) return true;
                error = "no particle texture '" + name + "' (neither built in nor a PNG)";
                return false;
            });
    }
    std::string Write() const override { return m_name; }

private:
    // Refers to the system's own string, so the adapter must not outlive it; Fields keeps it on
    // the stack.
    std::string& m_name;
};

/// Sorting layers by name, checked in the same way.
class LayerName final : public LinkField {
public:
    explicit LayerName(std::string& name) : m_name(name) {}
    void Read(std::string_view text) override {
        m_name = text;
        // An empty layer name is allowed and goes unchecked, since OnCreate then leaves the layer
        // as it is.
        if (LinkBinder* binder = LinkBinder::Current(); binder && !m_name.empty())
            binder->Add(m_name, [name = m_name](Object&, std::string& error) {
                if (SortingLayers::Has(name)) return true;
                error = "no sorting layer '" + name + "'";
                return false;
            });
    }
    std::string Write() const override { return m_name; }

private:
    std::string& m_name;
};

} // namespace

ParticleSystem::ParticleSystem() : m_mesh(std::make_unique<Mesh>()) {
    // RebuildMesh refills the mesh each time the system is drawn.
    m_mesh->SetDynamic(true);
}

// Defined here because unique_ptr needs the complete Mesh type to delete it.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Fields(FieldVisitor& v) {
    v.Field("m_duration", m_duration);
    v.Field("m_looping", m_looping);
    v.Field("m_playOnAwake", m_playOnAwake);
    v.Field("m_seed", m_seed);
    v.Field("m_maxParticles", m_maxParticles);
    v.Field("m_worldSpace", m_worldSpace);
    v.Field("m_unscaledTime", m_unscaledTime);
    v.Field("m_rate", m_rate);
    v.Field("m_bursts", m_bursts);
    v.Field("m_shape", m_shape);
    v.Field("m_startLifetime", m_startLifetime);
    v.Field("m_startSpeed", m_startSpeed);
    v.Field("m_startSize", m_startSize);
    v.Field("m_startRotation", m_startRotation);
    v.Field("m_angularVelocity", m_angularVelocity);
    v.Field("m_startColor", m_startColor);
    v.Field("m_gravity", m_gravity);
    v.Field("m_gravityDirection", m_gravityDirection);
    v.Field("m_drag", m_drag);
    v.Field("m_colorOverLifetime", m_colorOverLifetime);
    v.Field("m_sizeOverLifetime", m_sizeOverLifetime);
    TextureName texture(m_textureName);
    // The key m_texture carries the name, not the texture itself. OnCreate looks the texture up
    // later.
    v.Link("m_texture", texture);
    v.Field("m_flat", m_flat);
    v.Field("m_tumble", m_tumble);
    v.Field("m_additive", m_additive);
    LayerName layer(m_sortingLayerName);
    v.Link("m_sortingLayer", layer);
    v.Field("m_sortingOrder", m_order);
}

void ParticleSystem::OnCreate() {
    if (!m_sortingLayerName.empty()) SetSortingLayerName(m_sortingLayerName);
    SetSortingOrder(m_order);
    // A texture already set from code wins over the authored name.
    if (!m_texture) SetTexture(ParticleTextures::Find(m_textureName));
}

void ParticleSystem::OnEnable() {
    if (m_playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    // A pooled effect put away must come back empty, and without owing anyone a Finished.
    m_emitting = false;
    m_armed = false;
    m_particles.clear();
}

void ParticleSystem::OnUpdate() {
    const FrameTime& time = GetScene().Time();
    Step(m_unscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    std::vector<ParticleSystem*> family = GetObject().GetComponentsInChildren<ParticleSystem>();
    // Makes sure this system is part of its family, and puts it first if the search left it out.
    if (std::find(family.begin(), family.end(), this) == family.end()) family.insert(family.begin(), this);
    return family;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren))
        s->PlaySelf();
}

void ParticleSystem::PlaySelf() {
    // Playing a system that is still emitting does not restart it. One that has stopped can be
    // played again while old particles remain, and these live on beside the new ones.
    if (m_emitting) return;
    m_emitting = true;
    m_armed = true;
    m_time = 0.f;
    m_rateCarry = 0.0;
    // Forgetting the last placement makes the next Step start from where the object is now.
    // Otherwise a moved effect would smear its first particles along the way from its old place.
    m_hasLastPlacement = false;
    // Seed 0 asks for an automatic one; another value repeats the same random sequence on each
    // run.
    m_random.Reseed(m_seed != 0 ? m_seed : NextAutomaticSeed());
}

// Without `clear` the living particles finish their time. m_armed is left alone, so the finished
// event still comes from a later Step.
void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* s : Family(withChildren)) {
        s->m_emitting = false;
        if (clear) s->m_particles.clear();
    }
}

// Emission goes on, so a playing system fills up again.
void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren))
        s->m_particles.clear();
}

bool ParticleSystem::IsEffectAlive(bool withChildren) const {
    if (m_emitting || !m_particles.empty()) return true;
    // A system that is no longer alive answers for itself alone, without walking its object's
    // children.
    if (!withChildren || !Tracked::IsAlive()) return false;
    for (ParticleSystem* s : GetObject().GetComponentsInChildren<ParticleSystem>())
        if (s != this && (s->m_emitting || !s->m_particles.empty())) return true;
    return false;
}

void ParticleSystem::CheckFinished() {
    if (!m_armed || IsEffectAlive(true)) return;
    // Disarming before the event limits it to one per run, and lets a handler call Play again
    // without its new arming being undone.
    m_armed = false;
    // Last: a handler may put the effect away or destroy it.
    m_finished.Invoke(*this);
}

// Cuts the time into ticks so that a long jump moves particles in steps no longer than a tick: two
// and a half ticks run as two whole steps and a half one. Children are not advanced.
void ParticleSystem::Advance(float seconds) {
    while (seconds > 0.f) {
        float dt = std::min(seconds, FrameTime::TICK_SECONDS);
        Step(dt);
        seconds -= dt;
    }
}

// The seed takes effect at once and is also kept for the next PlaySelf, where 0 gives way to an
// automatic seed.
void ParticleSystem::SetSeed(int32_t seed) {
    m_seed = seed;
    m_random.Reseed(seed);
}

void ParticleSystem::SetStartColorBetween(Color a, Color b) {
    m_startColor.colors = {a, b};
    m_startColor.pick = ColorPick::Between;
}

void ParticleSystem::SetStartColorOneOf(std::vector<Color> colors) {
    m_startColor.colors = std::move(colors);
    m_startColor.pick = ColorPick::OneOf;
}

void ParticleSystem::SetFlat(bool flat, float tumble) {
    m_flat = flat;
    m_tumble = tumble;
}

void ParticleSystem::SetSprite(std::shared_ptr<const Sprite> sprite) {
    // Without a usable sprite the texture is cleared, and CollectDraws then draws nothing.
    if (!sprite || !sprite->texture) {
        SetTexture(nullptr);
        return;
    }
    m_texture = sprite->texture;
    Vec2 size(sprite->texture->Width(), sprite->texture->Height());
    // The rectangle is divided by the texture's size to give fractions: from 64 to 128 on a 256
    // wide texture becomes 0.25 to 0.5.
    m_uvMin = sprite->rect.Min() / size;
    m_uvMax = sprite->rect.Max() / size;
}

void ParticleSystem::SetTexture(std::shared_ptr<Texture> texture) {
    m_texture = std::move(texture);
    // Resets the part left by an earlier SetSprite, so the whole texture shows.
    m_uvMin = Vec2(0.f);
    m_uvMax = Vec2(1.f);
}

float ParticleSystem::EffectScale() const {
    Vec3 s = glm::abs(GetObject().LossyScale());
    // One number stands for an uneven scale, and the absolute value keeps mirrored objects
    // positive: (-2, 1, 1) gives 2.
    return std::max({s.x, s.y, s.z});
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return m_worldSpace ? p.position : GetObject().TransformPoint(p.position);
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    return p.startColor * m_colorOverLifetime.Evaluate(p.NormalizedAge());
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    float size = p.size;
    // A curve without keys means a constant size.
    if (!m_sizeOverLifetime.Keys().empty()) size *= m_sizeOverLifetime.Evaluate(p.NormalizedAge());
    // Emit has already multiplied a world-space size by the scale, so doing it here would count it
    // twice. Local sizes follow the object's present scale: size 1 under scale 2 draws as 2.
    return m_worldSpace ? size : size * EffectScale();
}

} // namespace Engine
