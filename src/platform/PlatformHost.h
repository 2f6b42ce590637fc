#pragma once
/// How the phone's services reach the game in a running scene: the app adds this system to the scene
/// before it makes the root object, and the feature modules find the services through it.

#include "engine/scene/SceneSystem.h"
#include "platform/PlatformServices.h"

namespace Platform {

class PlatformHost final : public Engine::SceneSystem {
public:
    const PlatformServices* services = nullptr;
};

} // namespace Platform
