/*
 * Puts the framework's own component classes into the engine's component registry, pairing each
 * type with a text name; templates refer to that text, so renaming a class does not by itself
 * allow changing its string.
 */
#include "framework/core/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/core/Main.h"
#include "framework/toolkit/Camera2D.h"
#include "framework/toolkit/EntityTemplated.h"
#include "framework/toolkit/MakePersistent.h"
#include "framework/toolkit/QuitTrigger.h"
#include "framework/toolkit/SortingLayer.h"

namespace Tarn {

void RegisterFrameworkComponents(Engine::ComponentRegistry& registry) {
    registry.Add<Main>("Main");
    registry.Add<QuitTrigger>("QuitTrigger");
    registry.Add<MakePersistent>("MakePersistent");
    registry.Add<SortingLayer>("SortingLayer");
    registry.Add<Camera2D>("Camera2D");
    registry.Add<EntityTemplateBase>("EntityTemplateBase");
}

} // namespace Tarn
