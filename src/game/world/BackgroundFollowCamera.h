#pragma once
/// Keeps a backdrop object (the sky, the far haze) level with the camera along the street, so it never
/// needs recycling.

#include "engine/scene/Component.h"

namespace Game {

class BackgroundFollowCamera : public Engine::Component {
protected:
    void OnUpdate() override;
};

} // namespace Game
