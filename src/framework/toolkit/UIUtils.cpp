/*
 * Scales the viewport point by the canvas size and measures it from the pivot: 0.75 across an
 * 800-wide canvas with pivot 0.5 gives 200.
 */
#include "framework/toolkit/UIUtils.h"

#include "engine/render/Camera.h"

namespace Tarn {

Engine::Vec2 UIUtils::WorldToCanvasPosition(Engine::Vec2 canvasSize, Engine::Vec2 pivot, const Engine::Camera& camera,
                                            Engine::Vec3 position) {
    Engine::Vec3 v = camera.WorldToViewportPoint(position);
    return {v.x * canvasSize.x - canvasSize.x * pivot.x, v.y * canvasSize.y - canvasSize.y * pivot.y};
}

} // namespace Tarn
