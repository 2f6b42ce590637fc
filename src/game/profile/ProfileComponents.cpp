/*
 * Adds two component types to the registry, each under the string by which it is looked up.
 */
#include "game/profile/ProfileComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/profile/UIMembershipDialog.h"
#include "game/profile/UIProgress.h"

namespace Game {

void ProfileComponents::Register(Engine::ComponentRegistry& c) {
    c.Add<UIProgress>("UIProgress");
    c.Add<UIMembershipDialog>("UIMembershipDialog");
}

} // namespace Game
