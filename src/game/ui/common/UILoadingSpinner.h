#pragma once
/// Turns its object steadily while it is active, in real time: the waiting blocker's spinner.

#include "engine/scene/Component.h"

namespace Game {

class UILoadingSpinner final : public Engine::Component {
public:
    void Fields(Engine::FieldVisitor& v) override { v.Field("m_degreesPerSecond", m_degreesPerSecond); }

protected:
    void OnUpdate() override;

private:
    /// Clockwise on screen.
    float m_degreesPerSecond = -240.f;
};

} // namespace Game
