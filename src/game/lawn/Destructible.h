#pragma once
/// A small prop the mower breaks on contact: it shows its particle effect, plays its sound and is gone.

#include "engine/scene/Component.h"

#include <string>

namespace Game {

class Destructible : public Engine::Component {
public:
    /// Called by the mower on contact, once it has shown the effect and played the sound (named apart from
    /// Component::Destroy).
    void Break();
    const std::string& Particle() const { return m_particle; }
    const std::string& Sound() const { return m_sound; }
    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnCreate() override;

private:
    std::string m_particle;
    std::string m_sound;
};

} // namespace Game
