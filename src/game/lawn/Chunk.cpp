/*
 * Turns a freshly made chunk into its final look and later plays its clear-up show. Init sorts the
 * props into slots, picks the variants, thins the random groups, then collects the renderers that
 * are left and tints them; each step relies on the one before. DoAllGrassClear restores the
 * colours, fills the particle points and schedules the revival of the props that
 * RandomisePropsVisible gathered in m_animatedProps, a list ForceReviveProp also works from. Props
 * and renderers are held through refs and checked on use, since they may be gone when a delayed
 * call or a repaint reaches them.
 */
#include "game/lawn/Chunk.h"

#include "game/lawn/ChunkProp.h"
#include "game/lawn/ChunkPropPickRandomChild.h"
#include "game/lawn/GrassMesh.h"
#include "game/lawn/LawnLayers.h"
#include "game/lawn/LawnMath.h"
#include "game/lawn/Level.h"
#include "game/lawn/Yard.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Links.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/toolkit/ExtensionsTransform.h"
#include "framework/ui/Sound.h"

#include <algorithm>
#include <deque>

namespace Game {

using Engine::Vec2;
using Engine::Vec3;

namespace {

constexpr Engine::Color DERELICT_GREY{0.5f, 0.5f, 0.5f, 1.f};
// Share of the way to grey: a channel of 1.0 becomes 1 + (0.5 - 1) * 0.25 = 0.875.
constexpr float DERELICT_BLEND = 0.25f;
// An offset along local z, since the lawn itself lies in x and y.
constexpr float HOP_HEIGHT = -0.6f;
constexpr float HOP_UP_SECONDS = 0.3f;
constexpr float HOP_DOWN_SECONDS = 0.5f;
constexpr float FIRST_REVIVE_DELAY = 0.5f;
constexpr float ROTATE_REVIVE_GAP = 1.f;
constexpr float POP_REVIVE_GAP = 0.1f;
constexpr float FORCED_REVIVE_GAP = 0.1f;
// Together they give 35 points, x from 0.5 to 3.5 and y from 0.5 to 7.5.
constexpr int EXTRA_SMALL_PARTICLES_X = 5;
constexpr int EXTRA_SMALL_PARTICLES_Y = 7;
// A chunk's landing and chime sound smaller and higher the smaller it is; past this area (square units) all
// sound alike.
constexpr float SOUND_AREA_MAX = 40.f;
constexpr const char* LANDING_SOUND = "chunkLanding";
constexpr const char* CLEARED_SOUND = "glockGlissUp";
// The landing thuds as the hop comes down, then twice more as it bounces: their delays and shares of the volume.
constexpr float LANDING_DELAYS[] = {0.4f, 0.6f, 0.75f};
// Paired by index with LANDING_DELAYS, whose length drives the loop, so both arrays need the same
// number of entries.
constexpr float LANDING_SHARES[] = {1.f, 0.5f, 0.2f};

// Linear blend of all four channels, alpha included: t = 0 gives a, t = 1 gives b. t is not
// clamped.
Engine::Color Towards(Engine::Color a, Engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

// Only the authored settings are listed; the colours, state flags and prop lists are filled in at
// run time.
void Chunk::Fields(Engine::FieldVisitor& v) {
    v.Field("m_chunkPos", m_chunkPos);
    v.Field("m_distibution", m_distibution);
    v.Field("m_addressStyle", m_addressStyle);
    Engine::LinkRef(v, "m_bubblePos", m_bubblePos);
    v.Field("m_centerHorizontally", m_centerHorizontally);
    v.Field("m_footprint", m_footprint);
    v.Field("m_canAppearIn", m_canAppearIn);
    v.Field("m_sizeRestriction", m_sizeRestriction);
    v.Field("m_subSet", m_subSet);
}

void Chunk::Init(Engine::Color lightColor, Engine::Color darkColor, bool isPrimary, Engine::Random& randomState,
                 bool derelict) {
    m_lightColor = lightColor;
    m_darkColor = darkColor;
    m_isPrimary = isPrimary;
    m_animatedProps.clear();
    PopulatePropSlots(true);
    // This takes its draws from the level's own stream, so a change in the number or order of
    // draws shifts what is picked after it in the level.
    RandomisePropsVisible(randomState, true);
    // The children picks must not move the level's stream on: they work on a copy.
    Engine::Random copy = randomState;
    ApplyPickRandomChild(copy, true);
    // Collected only after the picks, so the list holds the renderers of the props that stayed.
    m_allRenderers.clear();
    for (Engine::MeshRenderer* r : GetObject().GetComponentsInChildren<Engine::MeshRenderer>())
        m_allRenderers.emplace_back(r);
    ApplyColours(false);
    if (derelict) SetDerroLooking(true);
}

// Groups the chunk's props by slot id, walking the hierarchy breadth first and dropping props that
// don't fit the season. With runtime false a dropped prop is only switched off, so the authored
// object survives.
void Chunk::PopulatePropSlots(bool runtime) {
    Engine::Object& root = GetObject();
    std::vector<ChunkProp*> props = root.GetComponentsInChildren<ChunkProp>(true);
    bool hasSummer = false;
    for (ChunkProp* prop : props) {
        // Every prop needs its inclusion settled before the walk below, because one summer prop
        // anywhere in the chunk decides the fate of all ONLY_NON_EVENT props.
        prop->DetermineEventInclusionFromParent();
        hasSummer = hasSummer || prop->EventInclusion() == ChunkProp::EventInclusionType::EVENT_SUMMER;
    }
    m_propSlots.clear();
    std::deque<Engine::Object*> open;
    for (Engine::Object* child : root.Children())
        open.push_back(child);
    while (!open.empty()) {
        Engine::Object* o = open.front();
        open.pop_front();
        if (o->IsDestroyed()) continue;
        if (ChunkProp* prop = o->GetComponent<ChunkProp>()) {
            using E = ChunkProp::EventInclusionType;
            const E e = prop->EventInclusion();
            // With a summer prop present, the ONLY_NON_EVENT props go and the summer ones stay;
            // without one, the ONLY_NON_EVENT props stay.
            const bool stays =
                e == E::ALWAYS_AVAILABLE || e == E::EVENT_SUMMER || (e == E::ONLY_NON_EVENT && !hasSummer);
            if (!stays) {
                o->SetActive(false);
                if (runtime) o->DestroyImmediate();
                // Leaves before the children are queued, so nothing below a dropped prop enters a
                // slot, and no pointer to a destroyed child is left in the queue.
                continue;
            }
            auto slot = std::find_if(m_propSlots.begin(), m_propSlots.end(),
                                     [&](const PropSlot& s) { return s.m_id == prop->Slot(); });
            if (slot == m_propSlots.end()) {
                m_propSlots.push_back({prop->Slot(), {}});
                slot = m_propSlots.end() - 1;
            }
            slot->m_props.emplace_back(prop);
        }
        for (Engine::Object* child : o->Children())
            open.push_back(child);
    }
    // RandomisePropsVisible draws once per slot in this order, so sorting ties the draws to the
    // slot ids rather than to where the props sit in the hierarchy.
    std::sort(m_propSlots.begin(), m_propSlots.end(),
              [](const PropSlot& a, const PropSlot& b) { return a.m_id < b.m_id; });
}

// Picks one prop from each numbered slot and notes the ones that have something to play on
// revival. Slots run from the highest id down, so a prop in SLOT_ALWAYS sees the picks made in
// slots with higher ids.
void Chunk::RandomisePropsVisible(Engine::Random& randomState, bool runtime) {
    for (auto slot = m_propSlots.rbegin(); slot != m_propSlots.rend(); ++slot) {
        std::vector<ChunkProp*> live;
        for (const auto& ref : slot->m_props)
            if (ChunkProp* p = ref.Get()) live.push_back(p);
        if (slot->m_id != ChunkProp::SLOT_ALWAYS) {
            if (live.empty()) {
                Engine::Log::Warningf("Found slot with no props {} in chunk {}", slot->m_id, GetObject().Name());
                continue;
            }
            // The upper bound is exclusive, as the result indexes live directly. Props whose ref
            // no longer resolves are not counted: three props with one gone gives a draw of 0 or
            // 1.
            const int chosen = randomState.Range(0, static_cast<int>(live.size()));
            // The losers are told as well, since SetPropSelected is what settles both outcomes.
            for (int i = 0; i < static_cast<int>(live.size()); ++i)
                live[static_cast<size_t>(i)]->SetPropSelected(i == chosen, randomState, runtime);
            if (ChunkProp* p = live[static_cast<size_t>(chosen)];
                p->ReviveAnimation() != ChunkProp::ReviveStyle::NONE || p->HasReviveEntity())
                m_animatedProps.emplace_back(p);
        } else {
            for (ChunkProp* p : live) {
                // A prop under a variant that lost its pick goes with it.
                const Engine::Object* parent = p->GetObject().Parent();
                const bool selected = !parent || (parent->IsActiveInHierarchy() && !parent->IsDestroyed());
                p->SetPropSelected(selected, randomState, runtime);
                if (selected && (p->ReviveAnimation() != ChunkProp::ReviveStyle::NONE || p->HasReviveEntity()))
                    m_animatedProps.emplace_back(p);
            }
        }
        // A slot's list serves one pass only; PopulatePropSlots has to fill it again before
        // another pick.
        slot->m_props.clear();
    }
}

// The search includes inactive objects, so groups that are switched off are thinned too.
void Chunk::ApplyPickRandomChild(Engine::Random& randomState, bool runtime) {
    for (ChunkPropPickRandomChild* pick : GetObject().GetComponentsInChildren<ChunkPropPickRandomChild>(true))
        pick->Apply(randomState, runtime);
}

// Needs a Level above the chunk in the hierarchy and does nothing without one, so the chunk must
// be parented first.
void Chunk::InitGrass() {
    Level* level = GetObject().GetComponentInParent<Level>(true);
    if (!level) return;
    std::vector<Engine::Collider2D*> colliders = GetObject().GetComponentsInChildren<Engine::Collider2D>();
    // Colliders on the toy layer don't shape the hole, so grass still grows under them.
    std::erase_if(colliders, [](const Engine::Collider2D* c) { return c->GetObject().Layer() == LawnLayers::TOY; });
    level->CutOutChunk(*this, colliders, !m_isPrimary);
}

// Mirrors through the sign of the x scale. Taking the absolute value first makes repeated calls
// harmless: 1.5 becomes -1.5 and stays there on a second flip to true.
void Chunk::SetFlipped(bool flipped) {
    m_flipped = flipped;
    Engine::Object& o = GetObject();
    Vec3 s = o.LocalScale();
    s.x = flipped ? -std::abs(s.x) : std::abs(s.x);
    o.SetLocalScale(s);
}

// Blends from the stored full colours each time, so switching back and forth never builds up grey.
void Chunk::ApplyColours(bool derelict) {
    const Engine::Color light = derelict ? Towards(m_lightColor, DERELICT_GREY, DERELICT_BLEND) : m_lightColor;
    const Engine::Color dark = derelict ? Towards(m_darkColor, DERELICT_GREY, DERELICT_BLEND) : m_darkColor;
    for (const auto& ref : m_allRenderers) {
        Engine::MeshRenderer* r = ref.Get();
        if (!r) continue;
        for (size_t i = 0; i < r->MaterialCount(); ++i) {
            // The shared material is only asked what it supports; an instance is requested just
            // for materials that have something to set. A material with the second colour is
            // tinted and its desaturation is left alone, even if it has both properties.
            if (r->SharedMaterials()[i]->HasProperty(COLOR_LABEL_2)) {
                Engine::Material& m = r->MaterialInstance(i);
                m.SetColor(COLOR_LABEL, light);
                m.SetColor(COLOR_LABEL_2, dark);
            } else if (r->SharedMaterials()[i]->HasProperty(SHADER_VAR_DESATCH)) {
                r->MaterialInstance(i).SetFloat(SHADER_VAR_DESATCH, derelict ? SHADER_DESATCH_DERRO : 0.f);
            }
        }
    }
}

void Chunk::SetDerroLooking(bool looksDerro) {
    m_derelict = looksDerro;
    ApplyColours(looksDerro);
}

void Chunk::DoAllGrassClear(int idleParticles, bool extraSmallYard) {
    Engine::Log::Infof("Grass Cleared! {}", GetObject().Name());
    m_cleared = true;
    SetDerroLooking(false);
    // The list describes the latest show only, so points from an earlier one are dropped.
    m_clearParticlePoints.clear();
    Engine::Object& self = GetObject();
    const Engine::Bounds box = Tarn::ExtensionsSceneObject::GetBoundsOfChildren(self);
    const Vec3 extent = box.max - box.min;
    const float area = extent.x * extent.y;
    // The smallest chunks sound at pitch 1.2 and half volume; from area 40 up it is pitch 0.8 and
    // full volume.
    const float pitch = MapClamped(area, 0.f, SOUND_AREA_MAX, 1.2f, 0.8f);
    // The house of an extra small yard skips the thuds, the hop and the footprint sampling, and
    // takes a fixed grid of points instead.
    if (!(extraSmallYard && m_distibution == ChunkDistribution::HOUSE)) {
        const float volume = MapClamped(area, 0.f, SOUND_AREA_MAX, 0.5f, 1.f);
        for (size_t i = 0; i < std::size(LANDING_DELAYS); ++i)
            Tarn::Sound::Play(LANDING_SOUND, volume * LANDING_SHARES[i], pitch, LANDING_DELAYS[i]);
        Engine::Log::Infof("Chunk size: {}", area);
        const int n = m_footprint.GetNumGridPositions();
        // At most one particle for every two cells, so a one-cell footprint gives 0 and the
        // division below is never reached. A negative idle count is treated as 0.
        const int count = std::min({n / 2, MAX_CLEAR_PARTICLES, std::max(idleParticles, 0)});
        // No particle to give (or a footprint too small to spread them): the show goes on without them.
        if (count > 0) {
            // Spreads the particles over the whole cell list: 100 cells and 10 idle particles give
            // step 10 and cells 0, 10, up to 90. As count is at most n / 2, step * i stays inside
            // the list.
            const int step = std::max(n / count, static_cast<int>(SQUARES_PER_PARTICLE));
            Vec2 offset = m_footprint.m_offset;
            if (m_flipped) offset.x = static_cast<float>(m_footprint.m_gridSize.x) * 0.5f - offset.x;
            Engine::PhysicsWorld2D* physics = GetScene().GetSystem<Engine::PhysicsWorld2D>();
            const Vec3 local = self.LocalPosition();
            const Engine::Object* parent = self.Parent();
            for (int i = 0; i < count; ++i) {
                const Engine::Vec2i cell = m_footprint.GetGridPosition(step * i, false);
                const Vec3 point(0.5f + local.x - offset.x + static_cast<float>(cell.x) * 0.5f,
                                 0.5f + local.y - offset.y + static_cast<float>(cell.y) * 0.5f, local.z);
                const Vec3 world = parent ? parent->TransformPoint(point) : point;
                // Special yards get a particle at every sampled cell. Decorations and houses get
                // one only where a decoration or blocker collider lies under the point, and none
                // if the scene has no physics world.
                const bool special =
                    m_distibution != ChunkDistribution::DECORATION && m_distibution != ChunkDistribution::HOUSE;
                const uint32_t solid =
                    Engine::LayerMask(LawnLayers::DECORATION) | Engine::LayerMask(LawnLayers::BLOCKER);
                if (special || (physics && physics->OverlapPoint(Vec2(world), solid)))
                    m_clearParticlePoints.push_back(world);
            }
        }
        StartRoutine(CoHop());
    } else {
        for (int i = 0; i < EXTRA_SMALL_PARTICLES_X; ++i)
            for (int j = 0; j < EXTRA_SMALL_PARTICLES_Y; ++j)
                m_clearParticlePoints.emplace_back(0.5f + 0.75f * static_cast<float>(i),
                                                   0.5f + 7.f * static_cast<float>(j) / 6.f, 0.f);
    }
    Tarn::Sound::Play(CLEARED_SOUND, MapClamped(area, 0.f, SOUND_AREA_MAX, 0.2f, 0.4f), pitch);
    // Each prop starts at the current delay and then pushes back the next: a ROTATE followed by
    // two POP_APPEAR props start at 0.5, 1.5 and 1.6 s. Other styles add no gap, so the prop after
    // them starts at the same moment.
    float delay = FIRST_REVIVE_DELAY;
    for (const auto& ref : m_animatedProps) {
        ChunkProp* prop = ref.Get();
        if (!prop || prop->IsRevived() || !prop->GetObject().IsActiveInHierarchy()) continue;
        ReviveLater(*prop, delay);
        if (prop->ReviveAnimation() == ChunkProp::ReviveStyle::ROTATE) delay += ROTATE_REVIVE_GAP;
        if (prop->ReviveAnimation() == ChunkProp::ReviveStyle::POP_APPEAR) delay += POP_REVIVE_GAP;
    }
}

// The second move starts when the first has finished, 0.3 s in, and ends at local z 0 whatever the
// starting height, so a chunk is expected to rest at 0.
Engine::Routine Chunk::CoHop() {
    Engine::Object& self = GetObject();
    co_await Tweens().MoveLocalAxis(self, 2, HOP_HEIGHT, HOP_UP_SECONDS).Ease(Engine::Ease::OutCubic);
    co_await Tweens().MoveLocalAxis(self, 2, 0.f, HOP_DOWN_SECONDS).Ease(Engine::Ease::OutBounce);
}

// The call holds a ref rather than a pointer because the prop may be destroyed during the delay.
// Whether it is revived is checked again on firing, since DoAllGrassClear and ForceReviveProp can
// both queue the same prop; the earlier call wins and the later does nothing.
void Chunk::ReviveLater(ChunkProp& prop, float delay) {
    Engine::Ref<ChunkProp> ref(prop);
    Tweens().DelayedCall(GetObject(), delay, [ref] {
        if (ChunkProp* p = ref.Get(); p && !p->IsRevived()) p->Revive();
    });
}

// Three matching props start at 0, 0.1 and 0.2 s and the result is 0.3, one gap past the last
// start. No match returns 0.
float Chunk::ForceReviveProp(std::string_view propName) {
    float delay = 0.f;
    for (const auto& ref : m_animatedProps) {
        ChunkProp* prop = ref.Get();
        if (!prop || prop->IsRevived() || prop->GetObject().Name() != propName) continue;
        ReviveLater(*prop, delay);
        delay += FORCED_REVIVE_GAP;
    }
    return delay;
}

bool Chunk::ValidateAddress() const {
    switch (m_distibution) {
    case ChunkDistribution::DECORATION:
    case ChunkDistribution::HOUSE:
        return true;
    case ChunkDistribution::CIVIC:
        // The range test relies on HALL to CEMETERY being consecutive in Address: a value inserted
        // between them becomes civic too. SQUARE stands apart and is tested by itself.
        return (m_addressStyle >= Address::HALL && m_addressStyle <= Address::CEMETERY) ||
               m_addressStyle == Address::SQUARE;
    case ChunkDistribution::SPORT:
        return m_addressStyle == Address::FIELD;
    case ChunkDistribution::PARK:
        return m_addressStyle == Address::PARK;
    case ChunkDistribution::SHOP:
        return m_addressStyle == Address::SHOP;
    case ChunkDistribution::FARM:
        return m_addressStyle == Address::FARM;
    default:
        return false;
    }
}

// Horizontal centring is open to special yards only; decorations and houses must leave it off.
bool Chunk::ValidateHorizontal() const {
    return !m_centerHorizontally ||
           (m_distibution != ChunkDistribution::DECORATION && m_distibution != ChunkDistribution::HOUSE);
}

// Everything but a decoration needs a bubble position.
bool Chunk::ValidateBubble() const {
    return m_distibution == ChunkDistribution::DECORATION || m_bubblePos;
}

// Cancels the delayed revivals, which are registered on the chunk's object, and then the tweens
// running on the props themselves.
void Chunk::OnDestroy() {
    Tweens().Cancel(GetObject());
    for (const auto& ref : m_animatedProps)
        if (ChunkProp* p = ref.Get()) Tweens().Cancel(p->GetObject());
}

} // namespace Game
