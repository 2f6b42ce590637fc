/*
 * Answers from the pointer's own interface flag first, so the cast over the canvases runs only
 * when that flag is clear and the scene has an event system.
 */
#include "framework/toolkit/InputControl.h"

#include "engine/canvas/PointerEventSystem.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/Scene.h"

namespace Tarn {

bool InputControl::IsInputOverUI(const Engine::PointerInput& pointer, const Engine::Scene& scene) const {
    if (pointer.IsOverInterface()) return true;
    const auto* events = scene.GetSystem<Engine::PointerEventSystem>();
    return events && !events->RaycastAll(pointer.Position()).empty();
}

} // namespace Tarn
