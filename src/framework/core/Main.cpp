/*
 * Replaces the boot object with the game's root, created in the same scene, or logs an error when
 * instantiation yields null.
 */
#include "framework/core/Main.h"

#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "framework/core/Logging.h"

namespace Tarn {

void Main::OnCreate() {
    if (Engine::Object* game = Engine::Templates::Shared().Instantiate(GetScene(), pathToGame))
        game->SetName("Game");
    else
        Logging::LogError("Tarn Main: Did not find game resource at " + pathToGame);
    // Reached from both branches, so the boot object goes even without a root.
    GetObject().Destroy();
}

} // namespace Tarn
