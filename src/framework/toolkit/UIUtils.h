#pragma once
/// World positions as canvas positions.

#include "engine/base/Math.h"

namespace Engine {
class Camera;
}

namespace Tarn {

class UIUtils {
public:
    /// A world position as a position in a canvas of that size and pivot, seen by the camera.
    static Engine::Vec2 WorldToCanvasPosition(Engine::Vec2 canvasSize, Engine::Vec2 pivot, const Engine::Camera& camera,
                                              Engine::Vec3 position);
};

} // namespace Tarn
