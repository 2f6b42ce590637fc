#include "framework/toolkit/SceneLoader.h"

#include "engine/resources/Templates.h"
#include "engine/scene/Scene.h"
#include "framework/core/Logging.h"
#include "framework/toolkit/MakePersistent.h"

#include <vector>

namespace Tarn {

Engine::Object* SceneLoader::Load(Engine::Scene& scene, const std::string& name) {
    // Destroying may run callbacks that make or drop roots, so the list is copied first.
    std::vector<Engine::Object*> roots = scene.Roots();
    for (Engine::Object* root : roots)
        if (!root->IsDestroyed() && !MakePersistent::IsPersistent(*root)) root->Destroy();
    Engine::Object* made = Engine::Templates::Shared().Instantiate(scene, FOLDER + name);
    if (!made) Logging::LogError("SceneLoader: no scene " + name);
    return made;
}

} // namespace Tarn
