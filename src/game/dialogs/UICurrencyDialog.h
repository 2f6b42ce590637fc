#pragma once
/// The coin-gift dialog: coins given to the player, announced with a fanfare and confetti. Its title
/// is written by whoever gives the gift.

#include "engine/scene/Ref.h"
#include "framework/ui/UIDialogSetupCustom.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class UICurrencyDialog : public Tarn::UIDialogBase {
public:
    static constexpr const char* RESOURCE = "dialogCurrencyGift";
    static constexpr float FANFARE_DELAY = 0.5f;

    using Setup = Tarn::UIDialogSetupCustom<UICurrencyDialog>;

    void ShowDialog() override;

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::ParticleSystem> m_confetti;
};

} // namespace Game
