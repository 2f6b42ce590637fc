/*
 * Plays a seated dog's pose animations and its bark. Both Init paths fetch the animator before
 * calling Play, which does nothing without one, and start from the same standing pose until
 * SetPerchPose changes it. There is no timer for barking here: a bark sounds only when Vocalise is
 * called, with the sound group chosen by m_sound.
 */
#include "game/world/critters/CritterDog.h"

#include "game/world/critters/CritterCries.h"
#include "game/world/critters/CritterHost.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace Game {

namespace {
constexpr float POSE_START = 0.01f;
constexpr float RENDER_ADVANCE = 0.016f;
} // namespace

const char* CritterDog::PoseName(DogPoses pose) {
    // Indexed by the enum value, so the order must match DogPoses. The kennel names do not follow
    // the order of the others: standingBarking goes from 0 to 7, but sittingBarking from 4 to 9,
    // so no fixed offset converts one to the other.
    static constexpr const char* NAMES[] = {
        "standingBarking",         "standingWagging",      "sittingWagging",       "lyingWagging",
        "sittingBarking",          "lyingSleeping",        "sittingdownWagging",   "KENNELstandingBarking",
        "KENNELstandingWagging",   "KENNELsittingBarking", "KENNELsittingWagging", "KENNELlyingSleeping",
        "KENNELsittingdownWagging"};
    const int i = static_cast<int>(pose);
    return i >= 0 && i < static_cast<int>(DogPoses::TOTAL) ? NAMES[i] : "";
}

const char* CritterDog::SoundName(DogSound sound) {
    switch (sound) {
    case DogSound::SMALL:
        return SMALL_SOUND;
    case DogSound::MEDIUM:
        return MEDIUM_SOUND;
    case DogSound::LARGE:
        return BIG_SOUND;
    }
    // Reached when the value matches no enumerator, which an enum variable can hold; Vocalise then
    // stays silent.
    return nullptr;
}

void CritterDog::Fields(Engine::FieldVisitor& v) {
    CritterBase::Fields(v);
    v.Field("m_sound", m_sound);
}

void CritterDog::Play(DogPoses pose) {
    if (Engine::Animator* anim = m_anim.Get()) anim->Play(std::string("Armature|") + PoseName(pose), POSE_START);
}

void CritterDog::Init(Level* level, bool active) {
    CritterBase::Init(level, active);
    if (Engine::Animator* anim = PoseAnimator()) m_anim = *anim;
    Play(DogPoses::standingBarking);
}

void CritterDog::InitForOffscreenRender() {
    CritterBase::InitForOffscreenRender();
    if (Engine::Animator* anim = PoseAnimator()) m_anim = *anim;
    Play(DogPoses::standingBarking);
    if (Engine::Animator* anim = m_anim.Get()) {
        anim->SetUnscaledTime(true);
        // Applies the pose just started by advancing the animator one small step, as a still
        // picture cannot wait for later frames.
        anim->Update(RENDER_ADVANCE);
    }
    UpdateBase();
}

void CritterDog::SetPerchPose(DogPoses pose) {
    // TOTAL is a count with no animation behind it, so the current pose is kept.
    if (pose == DogPoses::TOTAL) return;
    Play(pose);
}

void CritterDog::Vocalise(bool loud) {
    const char* sound = SoundName(m_sound);
    if (!sound) return;
    if (CritterHost* host = CritterHost::Get())
        host->PlaySound(sound, loud ? CritterCries::SEATED_LOUD : CritterCries::SEATED_QUIET);
}

} // namespace Game
