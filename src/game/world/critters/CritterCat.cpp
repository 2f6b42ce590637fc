/*
 * Plays a seated cat's pose animations and times its cries. Init fetches the animator and draws
 * the first wait, but plays no pose; that is left to SetPerchPose, which does nothing until an
 * animator is held. OnUpdate counts m_chirpTimer down, and Vocalise draws a new wait whoever calls
 * it.
 */
#include "game/world/critters/CritterCat.h"

#include "game/world/critters/CritterCries.h"
#include "game/world/critters/CritterHost.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {
constexpr float POSE_START = 0.01f;
constexpr float RENDER_ADVANCE = 0.016f;
} // namespace

const char* CritterCat::PoseName(CatPoses pose) {
    static constexpr const char* NAMES[] = {"aSittingUp",  "sittingPaw", "sittingTail", "lyingdown",
                                            "lyingdownUp", "bagel",      "loaf"};
    const int i = static_cast<int>(pose);
    // The enum value is the index into NAMES, so both must keep the same order. TOTAL and values
    // out of range give an empty string.
    return i >= 0 && i < static_cast<int>(CatPoses::TOTAL) ? NAMES[i] : "";
}

void CritterCat::Fields(Engine::FieldVisitor& v) {
    CritterBase::Fields(v);
    v.Field("m_behaviour", m_behaviour);
}

void CritterCat::Init(Level* level, bool active) {
    CritterBase::Init(level, active);
    if (Engine::Animator* anim = PoseAnimator()) m_anim = *anim;
    m_chirpTimer = CritterCries::NextChirp(m_behaviour.m_chirpSeconds);
}

void CritterCat::InitForOffscreenRender() {
    CritterBase::InitForOffscreenRender();
    if (Engine::Animator* anim = PoseAnimator()) m_anim = *anim;
    if (Engine::Animator* anim = m_anim.Get()) {
        anim->Play(std::string("Armature|") + PoseName(CatPoses::aSittingUp), POSE_START);
        anim->SetUnscaledTime(true);
        // No frame loop is relied on for a still picture, so the animator is advanced once by
        // hand, after Play.
        anim->Update(RENDER_ADVANCE);
    }
    UpdateBase();
}

void CritterCat::SetPerchPose(CatPoses pose) {
    if (pose == CatPoses::TOTAL) return;
    if (Engine::Animator* anim = m_anim.Get()) anim->Play(std::string("Armature|") + PoseName(pose), POSE_START);
}

void CritterCat::Vocalise(bool loud) {
    if (CritterHost* host = CritterHost::Get()) host->PlaySound(SOUND, CritterCries::Volume(loud));
    // Redrawn even when there is no host to play the sound, and a loud cry also postpones the next
    // quiet one.
    m_chirpTimer = CritterCries::NextChirp(m_behaviour.m_chirpSeconds);
}

void CritterCat::OnUpdate() {
    UpdateBase();
    // Tested before the subtraction, so the cry comes on the update after the timer falls below
    // zero.
    if (!IsRenderMode() && m_chirpTimer < 0.f) Vocalise(false);
    m_chirpTimer -= GetScene().Time().DeltaTime();
}

} // namespace Game
