/*
 * Plays the confetti particles linked through Fields, and does nothing when the link is empty or
 * its target gone.
 */
#include "game/profile/UIMembershipDialog.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Links.h"

namespace Game {

void UIMembershipDialog::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_confetti", m_confetti);
}

void UIMembershipDialog::DoEffect() {
    if (Engine::ParticleSystem* confetti = m_confetti.Get()) confetti->Play();
}

} // namespace Game
