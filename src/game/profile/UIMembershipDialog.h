#pragma once
/// The confetti of the membership dialog that follows a new rank: the dialog's sequence calls DoEffect once
/// the card is up.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class UIMembershipDialog : public Engine::Component {
public:
    void DoEffect();

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::ParticleSystem> m_confetti;
};

} // namespace Game
