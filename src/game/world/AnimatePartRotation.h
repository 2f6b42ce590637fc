#pragma once
/// Swings its object about its local y between two angles, easing at both ends: a rocking sign, a nodding
/// flower.

#include "engine/scene/Component.h"

namespace Game {

class AnimatePartRotation : public Engine::Component {
public:
    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    float m_minAngle = 0.f;
    float m_maxAngle = 0.f;
    /// Radians of the swing's phase a second.
    float m_speed = 1.f;
};

} // namespace Game
