/*
 * Starts a farm animal's animation and plays its cry on top of the base critter. Both init paths
 * run the base first, then keep the animator that PoseAnimator returns; until one has run,
 * PlayPose does nothing. The concrete species supplies the animation name.
 */
#include "game/world/critters/CritterSkinned.h"

#include "game/world/critters/CritterCries.h"
#include "game/world/critters/CritterHost.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"

namespace Game {

namespace {
constexpr float POSE_START = 0.01f;
constexpr float POSE_LATEST = 0.95f;
constexpr float RENDER_ADVANCE = 0.016f;
} // namespace

void CritterSkinned::Fields(Engine::FieldVisitor& v) {
    CritterBase::Fields(v);
    v.Field("m_sound", m_sound);
}

void CritterSkinned::Init(Level* level, bool active) {
    CritterBase::Init(level, active);
    if (Engine::Animator* anim = PoseAnimator()) m_anim = *anim;
    if (Engine::Animator* anim = m_anim.Get()) anim->Play(GetOffscreenRenderAnim(), POSE_START);
}

void CritterSkinned::InitForOffscreenRender() {
    CritterBase::InitForOffscreenRender();
    if (Engine::Animator* anim = PoseAnimator()) m_anim = *anim;
    if (Engine::Animator* anim = m_anim.Get()) {
        anim->Play(GetOffscreenRenderAnim(), POSE_START);
        anim->SetUnscaledTime(true);
        // Advances the animation by hand, so the pose is applied without waiting for a game frame.
        anim->Update(RENDER_ADVANCE);
    }
    UpdateBase();
}

void CritterSkinned::PlayPose(const char* state) {
    // The random start keeps animals with the same pose from moving in step.
    if (Engine::Animator* anim = m_anim.Get()) anim->Play(state, Engine::SharedRandom().Range(POSE_START, POSE_LATEST));
}

void CritterSkinned::Vocalise(bool loud) {
    if (m_sound.empty()) return;
    if (CritterHost* host = CritterHost::Get())
        host->PlaySound(m_sound, loud ? CritterCries::SEATED_LOUD : CritterCries::SEATED_QUIET);
}

} // namespace Game
