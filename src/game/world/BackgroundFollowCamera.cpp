/*
 * Copies the camera's x to its object each update, leaving y and z alone, once a parent Background
 * has a host.
 */
#include "game/world/BackgroundFollowCamera.h"

#include "engine/scene/Object.h"
#include "game/world/Background.h"
#include "game/world/WorldHost.h"

namespace Game {

void BackgroundFollowCamera::OnUpdate() {
    const WorldHost* host = Background::HostOf(GetObject());
    if (!host) return;
    Engine::Vec3 p = GetObject().Position();
    p.x = host->CameraPosition().x;
    GetObject().SetPosition(p);
}

} // namespace Game
