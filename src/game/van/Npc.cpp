/*
 * Plays the keeper's animator states and blinks by switching eyelid objects on for a moment, timed
 * in scaled time.
 */
#include "game/van/Npc.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace Game {

void Npc::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRefs(v, "m_eyeLids", m_eyeLids);
}

void Npc::OnStart() {
    m_anim = GetObject().GetComponentInChildren<Engine::Animator>();
    if (Engine::Animator* anim = m_anim.Get(); anim && anim->HasState(IDLE)) anim->Play(IDLE);
    // Puts the lids into the open state, however they were left in the scene.
    Blink(false);
}

void Npc::Blink(bool close) {
    m_blinking = close;
    for (auto& lid : m_eyeLids)
        if (Engine::Object* object = lid.Get()) object->SetActive(close);
    if (close) m_blinkTimer = BLINK_SECONDS;
}

void Npc::DoWelcome() {
    if (Engine::Animator* anim = m_anim.Get(); anim && anim->HasState(WELCOME)) anim->Play(WELCOME);
}

// The chance is drawn per frame, not per second: 0.005 means one blink in about 200 open-eyed
// frames, or every 3.3 s at 60 frames a second.
void Npc::OnUpdate() {
    if (m_blinking) {
        m_blinkTimer -= GetScene().Time().DeltaTime();
        if (m_blinkTimer < 0.f) Blink(false);
    } else if (Engine::SharedRandom().Value() < BLINK_CHANCE) {
        Blink(true);
    }
}

} // namespace Game
