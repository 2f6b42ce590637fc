#pragma once
/// Rocks its object back and forth between two rotations in real time: a swing, a hanging sign.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Game {

class AnimateRotateRange : public Engine::Component {
public:
    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    /// Euler degrees at the two ends of the swing.
    Engine::Vec3 m_from{0.f, 45.f, 0.f};
    Engine::Vec3 m_to{0.f, -45.f, 0.f};
    /// Swings a second, there and back counting as two.
    float m_frequency = 1.f;
};

} // namespace Game
