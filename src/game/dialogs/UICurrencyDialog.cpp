/*
 * Adds sounds and confetti to the base dialog's showing; the confetti link may be empty.
 */
#include "game/dialogs/UICurrencyDialog.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Links.h"
#include "framework/ui/Sound.h"

namespace Game {

void UICurrencyDialog::Fields(Engine::FieldVisitor& v) {
    UIDialogBase::Fields(v);
    Engine::LinkRef(v, "m_confetti", m_confetti);
}

void UICurrencyDialog::ShowDialog() {
    UIDialogBase::ShowDialog();
    Tarn::Sound::Play("bigReward");
    Tarn::Sound::Play("pop");
    // The last argument delays the fanfare by 0.5, so it follows the first two sounds.
    Tarn::Sound::Play("fanfare", 1.f, 1.f, FANFARE_DELAY);
    if (Engine::ParticleSystem* confetti = m_confetti.Get()) confetti->Play();
}

} // namespace Game
