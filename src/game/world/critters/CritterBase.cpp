/*
 * Runs a critter from set-up to removal: its materials, its press marker, its distance to a
 * followed object and its offscreen portrait. Init gathers the renderers and saves their
 * materials, and the fade and restore methods then work on those lists, so it must come first.
 * RevealCritter places the critter and creates a marker whose press leads through Tap to the
 * CritterHost. UpdateBase keeps the marker in step with the critter, and both Despawn and
 * OnDestroy remove it, because it is a separate object that calls back into this one.
 */
#include "game/world/critters/CritterBase.h"

#include "game/flow/Layers.h"
#include "game/lawn/Level.h"
#include "game/world/critters/CollectionManager.h"
#include "game/world/critters/CritterHost.h"
#include "game/world/critters/CritterSelector.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Game {

namespace {
constexpr Engine::Color OPAQUE_WHITE{1.f, 1.f, 1.f, 1.f};
constexpr Engine::Color CLEAR_WHITE{1.f, 1.f, 1.f, 0.f};
// These soften the in-game scale for the portrait: only 0.3 of the deviation from 1.8 is kept. A
// scale of 3.6 gives 1 + (2 - 1) * 0.3 = 1.3, and 0.9 gives 0.85.
constexpr float RENDER_SCALE_DIVISOR = 1.8f;
constexpr float RENDER_SCALE_SHARE = 0.3f;
constexpr float TINY = 0.00001f;
} // namespace

const char* CritterBase::SpawnStyleName(CritterSpawnStyle style) {
    switch (style) {
    case CritterSpawnStyle::GRASS:
        return "GRASS";
    case CritterSpawnStyle::CHUNK_REVIVE:
        return "CHUNK_REVIVE";
    case CritterSpawnStyle::OFFSCREEN:
        return "OFFSCREEN";
    case CritterSpawnStyle::ALREADY_PERCHED:
        return "ALREADY_PERCHED";
    }
    return "";
}

// The m_offscreenRender keys fill the members of m_cam; a record must use the key, not the
// member's name.
void CritterBase::Fields(Engine::FieldVisitor& v) {
    v.Field("m_inGameScale", m_inGameScale);
    v.Field("m_minFollowDistance", m_minFollowDistance);
    v.Field("m_maxFollowDistance", m_maxFollowDistance);
    v.Field("m_offscreenRenderCamPos", m_cam.camPos);
    v.Field("m_offscreenRenderLookAtOffset", m_cam.lookAtOffset);
    v.Field("m_offscreenRenderScale", m_cam.scale);
    v.Field("m_offscreenRenderFOV", m_cam.fov);
    v.Field("m_offscreenRenderMaxRotation", m_cam.maxRotation);
    v.Field("m_offscreenRenderRotationTimeScale", m_cam.rotationTimeScale);
    v.Field("m_poses", m_poses);
}

// Looks in the cached reference, then among the children, and only then builds an animator from
// m_poses. Null means there are no poses or an instantiation is still under way; nothing is cached
// then, so a later call tries again.
Engine::Animator* CritterBase::PoseAnimator() {
    if (Engine::Animator* anim = m_poseAnimator.Get()) return anim;
    if (auto* anim = GetObject().GetComponentInChildren<Engine::Animator>(true)) {
        m_poseAnimator = *anim;
        return anim;
    }
    // Read outside an instantiation, so the tracks are looked up when played, once the parts exist.
    if (m_poses.empty() || Engine::LinkBinder::Current()) return nullptr;
    // The animator goes on the model child if there is one, otherwise on the critter's own object.
    Engine::Object* model = GetObject().FindChild(MODEL_CHILD);
    Engine::Animator& anim = (model ? *model : GetObject()).AddComponent<Engine::Animator>();
    std::string error;
    // A failed load is only logged. The animator stays and is cached, so the load isn't tried
    // again.
    if (!Engine::Resources::Shared().LoadRecord(m_poses, anim, &error)) Engine::Log::Error("Critter poses: " + error);
    m_poseAnimator = anim;
    return &anim;
}

void CritterBase::OnStart() {
    // A critter nobody initialised (a preview, a render) still stands in its first pose.
    if (Engine::Animator* anim = PoseAnimator(); anim && anim->CurrentState().empty() && !anim->DefaultState().empty())
        anim->Play(anim->DefaultState());
}

const std::string& CritterBase::Id() const {
    return GetObject().Name();
}

Engine::Vec2 CritterBase::Position() const {
    return Engine::Vec2(GetObject().Position());
}

Level* CritterBase::GetLevel() const {
    return m_level.Get();
}

CritterSelector* CritterBase::Selector() const {
    return m_selector.Get();
}

// Null ends the following, after which UpdateBase runs its off-screen check again.
void CritterBase::SetFollowTransform(Engine::Object* target) {
    m_follow = target ? Engine::Ref<Engine::Object>(*target) : Engine::Ref<Engine::Object>();
}

// The order of these lists matters: Init saves one material per entry, and SetOriginalColors pairs
// them by index. Renderers added later aren't tinted until the lists are gathered again.
void CritterBase::GatherRenderers() {
    m_meshRenderers.clear();
    m_spriteRenderers.clear();
    for (Engine::MeshRenderer* r : GetObject().GetComponentsInChildren<Engine::MeshRenderer>(true))
        m_meshRenderers.emplace_back(*r);
    for (Engine::SpriteRenderer* r : GetObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
        m_spriteRenderers.emplace_back(*r);
}

// Saves a copy of each renderer's material before tinting it, since the copy is what
// SetOriginalColors brings back. It also clears the render mode and sets the in-game scale, so
// InitForOffscreenRender has to come after it.
void CritterBase::Init(Level* level, bool active) {
    m_level = level ? Engine::Ref<Level>(*level) : Engine::Ref<Level>();
    m_autoDespawn = false;
    m_renderMode = false;
    m_tappedState = active ? CritterState::ACTIVE : CritterState::UNTAPPED;
    GatherRenderers();
    m_originalMaterials.clear();
    m_originalSprites.clear();
    for (auto& ref : m_meshRenderers) {
        Engine::MeshRenderer* r = ref.Get();
        if (!r || r->MaterialCount() == 0) {
            // The null keeps the saved list as long as the renderer list, so the indexes still
            // match; SetOriginalColors skips it.
            m_originalMaterials.push_back(nullptr);
            continue;
        }
        m_originalMaterials.push_back(std::make_shared<Engine::Material>(*r->SharedMaterial()));
        r->MaterialInstance().SetColor("_Color", OPAQUE_WHITE);
    }
    const CritterHost* host = CritterHost::Get();
    const CollectionManager* collection = host ? host->Collection() : nullptr;
    // Without a host or collection the sprites keep the look of their own material.
    std::shared_ptr<Engine::Material> untapped = collection ? collection->GetUntappedMaterial() : nullptr;
    for (auto& ref : m_spriteRenderers) {
        Engine::SpriteRenderer* r = ref.Get();
        if (!r || !r->SharedMaterial()) {
            m_originalSprites.push_back(nullptr);
            continue;
        }
        m_originalSprites.push_back(std::make_shared<Engine::Material>(*r->SharedMaterial()));
        // Each sprite gets a material of its own, so the tint never reaches other critters.
        auto own = std::make_shared<Engine::Material>(untapped ? *untapped : *r->SharedMaterial());
        own->SetColor("_Color", OPAQUE_WHITE);
        r->SetSharedMaterial(std::move(own));
    }
    GetObject().SetLocalScale(Engine::Vec3(m_inGameScale));
}

// Render mode stops UpdateBase from despawning the critter for being off screen.
void CritterBase::InitForOffscreenRender() {
    const float scale = 1.f + (m_inGameScale / RENDER_SCALE_DIVISOR - 1.f) * RENDER_SCALE_SHARE;
    GetObject().SetLocalScale(Engine::Vec3(scale));
    GetObject().SetLayer(Layers::ToInt(Layers::LayerIds::RenderOnly), true);
    m_renderMode = true;
}

// Places and activates the critter even if the marker can't be made; it then has nothing to press.
// With `onInitialize` it appears without a sound.
void CritterBase::RevealCritter(Engine::Vec3 position, bool isRare, bool onInitialize) {
    if (CritterSelector* old = m_selector.Get()) {
        Engine::Log::Error("Critter " + GetObject().Name() + "being revealed more than once");
        // The old marker would stay subscribed to presses; it goes before the new one comes.
        old->Despawn();
        m_selector = {};
    }
    m_isRare = isRare;
    if (Engine::Object* marker = Engine::Templates::Shared().Instantiate(GetScene(), SELECTOR_TEMPLATE)) {
        if (CritterSelector* selector = marker->GetComponent<CritterSelector>()) {
            // The callback holds a bare `this`, so the marker must not outlive the critter. It is
            // set up before it is activated.
            selector->Init([this] { Tap(); }, isRare);
            marker->SetActive(true);
            m_selector = *selector;
        } else {
            Engine::Log::Error(std::string("Critter marker template has no CritterSelector: ") + SELECTOR_TEMPLATE);
            marker->Destroy();
        }
    }
    m_tappedState = CritterState::UNTAPPED;
    GetObject().SetPosition(position);
    GetObject().SetActive(true);
    if (!onInitialize) Vocalise(true);
}

// The marker is told on each call whether the critter can be tapped and where it is, as it doesn't
// move along by itself. A critter in render mode or following something is exempt from the
// off-screen check. The look is drawn per call, so more frames mean more looks.
void CritterBase::UpdateBase() {
    if (CritterSelector* selector = m_selector.Get()) selector->UpdateSelector(IsTappable(), GetObject().Position());
    if (!m_renderMode && !m_follow) UpdateOffscreenDespawn();
    if (Engine::SharedRandom().Value() < LOOK_CHANCE)
        if (CritterHost* host = CritterHost::Get()) host->LookAt(GetObject());
}

void CritterBase::UpdateOffscreenDespawn() {
    // No critter sets itself to go off screen; the switch is kept for critters that wander far.
    if (!m_autoDespawn) return;
    const CritterHost* host = CritterHost::Get();
    if (host && !host->IsOnScreen(GetObject().Position())) Despawn();
}

// Once the state has left UNTAPPED the critter can't be tapped, whatever the host says. No host
// also means no.
bool CritterBase::IsTappable() const {
    if (m_tappedState != CritterState::UNTAPPED) return false;
    const CritterHost* host = CritterHost::Get();
    return host && host->IsMowing() && host->IsCritterSelectorVisible();
}

// A press can arrive when play has stopped, so mowing and pause are checked again here. The state
// isn't changed in this method; the host is told and the critter makes its sound.
void CritterBase::Tap() {
    CritterHost* host = CritterHost::Get();
    if (!host || !host->IsMowing() || host->IsPaused()) return;
    host->TappedCritter(*this);
    Vocalise(true);
}

// Fades from white at 0 to the full shade at 1. Unscaled time lets it run while game time is
// slowed or stopped, and the completion step makes sure it ends on the exact shade.
void CritterBase::DoDiscoveryFade(float time, bool isRare) {
    m_isRare = isRare;
    Tweens().Value(*this, 0.f, 1.f, time, [this](float v) { SetMaterialColor(v); }).Unscaled().OnComplete([this] {
        SetMaterialColor(1.f);
    });
}

// Blends each channel from white to the shade: for a shade channel of 0.4, v = 0.5 gives 1 + 0.5 *
// (0.4 - 1) = 0.7. Alpha stays 1, and v outside 0 to 1 is clamped.
void CritterBase::SetMaterialColor(float v) {
    const float t = std::clamp(v, 0.f, 1.f);
    const Engine::Color shade = m_isRare ? RARE_SHADE : COMMON_SHADE;
    const Engine::Color c{1.f + t * (shade.r - 1.f), 1.f + t * (shade.g - 1.f), 1.f + t * (shade.b - 1.f), 1.f};
    for (auto& ref : m_meshRenderers)
        if (Engine::MeshRenderer* r = ref.Get(); r && r->MaterialCount() > 0)
            r->MaterialInstance().SetColor("_Color", c);
    // Writing to the shared material is right only because Init gave each sprite its own; before
    // Init the lists are empty and nothing is touched.
    for (auto& ref : m_spriteRenderers)
        if (Engine::SpriteRenderer* r = ref.Get(); r && r->SharedMaterial()) r->SharedMaterial()->SetColor("_Color", c);
}

// Meshes get a fresh copy of the saved material, then white with alpha 0, so the saved one stays
// unchanged. Sprites get the saved material itself, with the colour it had. Before Init both lists
// are empty and nothing happens.
void CritterBase::SetOriginalColors() {
    for (size_t i = 0; i < m_meshRenderers.size() && i < m_originalMaterials.size(); ++i) {
        Engine::MeshRenderer* r = m_meshRenderers[i].Get();
        if (!r || !m_originalMaterials[i]) continue;
        r->SetSharedMaterial(std::make_shared<Engine::Material>(*m_originalMaterials[i]));
        r->MaterialInstance().SetColor("_Color", CLEAR_WHITE);
    }
    for (size_t i = 0; i < m_spriteRenderers.size() && i < m_originalSprites.size(); ++i) {
        Engine::SpriteRenderer* r = m_spriteRenderers[i].Get();
        if (r && m_originalSprites[i]) r->SetSharedMaterial(m_originalSprites[i]);
    }
}

// Only shrinks the critter; object and marker remain until Despawn or destruction. InBack makes it
// swell slightly before it shrinks to nothing.
void CritterBase::DisappearIfUntapped() {
    if (m_tappedState != CritterState::UNTAPPED) return;
    Tweens().Scale(GetObject(), 0.f, DISAPPEAR_SECONDS).Ease(Engine::Ease::InBack);
}

// Tweens on the object are cancelled first, so none goes on working on it after it is destroyed.
// Emptying m_selector keeps OnDestroy from despawning the marker a second time.
void CritterBase::Despawn() {
    Tweens().Cancel(GetObject());
    if (CritterSelector* selector = m_selector.Get()) selector->Despawn();
    m_selector = {};
    GetObject().Destroy();
}

void CritterBase::OnDestroy() {
    // A critter destroyed with its level takes its marker along; the marker is not its child.
    if (CritterSelector* selector = m_selector.Get()) selector->Despawn();
    m_selector = {};
}

// The camera offsets are added to the world position and don't turn with the critter. The scale
// set here replaces the one from InitForOffscreenRender.
void CritterBase::PositionCameraForOffscreenRender(Engine::Camera& camera) {
    Engine::Object& cam = camera.GetObject();
    const Engine::Vec3 p = GetObject().Position();
    cam.SetPosition(p + m_cam.camPos);
    camera.SetFieldOfView(m_cam.fov);
    cam.LookAt(p + m_cam.lookAtOffset, {0.f, 0.f, -1.f});
    GetObject().SetLocalScale(Engine::Vec3(m_cam.scale));
}

// Sorts the distance to the target into too close, too far or within range, and suggests a
// direction for the first two. With limits 1 and 3, a distance of 0.5 points away from the target,
// 4 points towards it, and 2 leaves the suggestion empty. A distance of exactly 1 or 3 is within
// range.
CritterBase::FollowState CritterBase::GetFollowState(std::optional<Engine::Vec3>& suggestedDirection) const {
    suggestedDirection.reset();
    const Engine::Object* target = m_follow.Get();
    if (!target) return FollowState::NOT_FOLLOWING;
    const Engine::Vec3 delta = GetObject().Position() - target->Position();
    const float d = glm::length(delta);
    // Dividing by a distance near zero would give useless values, so the direction is zero there.
    const Engine::Vec3 dir = d < TINY ? Engine::Vec3(0.f) : delta / d;
    if (d < m_minFollowDistance) {
        // Two objects on the same spot have no direction between them, so a random one on the unit
        // sphere parts them. The radius follows from z to keep the length 1: z = 0.6 gives r =
        // 0.8.
        if (d < SAME_POINT) {
            const float a = Engine::SharedRandom().Range(0.f, 360.f) * Engine::DEG_TO_RAD;
            const float z = Engine::SharedRandom().Range(-1.f, 1.f);
            const float r = std::sqrt(std::max(0.f, 1.f - z * z));
            suggestedDirection = Engine::Vec3(r * std::cos(a), r * std::sin(a), z);
        } else {
            suggestedDirection = dir;
        }
        return FollowState::TOO_CLOSE;
    }
    if (d > m_maxFollowDistance) {
        suggestedDirection = -dir;
        return FollowState::TOO_FAR;
    }
    return FollowState::WITHIN_RANGE;
}

// Reaches the gathered meshes only; sprites keep their sorting layer.
void CritterBase::SetSortingLayer(int32_t sortingLayerId) {
    const std::string_view name = Layers::GetSortingLayerName(static_cast<Layers::SortingLayerIds>(sortingLayerId));
    for (const auto& ref : m_meshRenderers)
        if (Engine::MeshRenderer* r = ref.Get()) r->SetSortingLayerName(name);
}

// Only the number of hits counts; the static buffer is scratch space, overwritten by the next
// call. Without a physics system no point is blocked.
bool CritterBase::IsPositionInBlocker(Engine::Vec2 point) const {
    static std::array<Engine::Collider2D*, BLOCKER_BUFFER> s_results{};
    auto* physics = GetScene().GetSystem<Engine::PhysicsWorld2D>();
    if (!physics) return false;
    return physics->OverlapPoint(point, Layers::GetMask(Layers::LayerIds::Blocker), s_results) > 0;
}

} // namespace Game
