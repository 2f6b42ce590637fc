#pragma once
/// Turns its object steadily, in real time: a windmill's sails, a weather vane's spinner.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Game {

class AnimationRotate : public Engine::Component {
public:
    void Fields(Engine::FieldVisitor& v) override { v.Field("m_speed", m_speed); }

protected:
    void OnUpdate() override;

private:
    /// Degrees a second about each local axis.
    Engine::Vec3 m_speed{0.f};
};

} // namespace Game
