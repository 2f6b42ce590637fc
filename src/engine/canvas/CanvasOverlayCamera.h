#pragma once
/// The camera that draws screen-overlay canvases, made by the first such canvas of a scene on an object of its
/// own. It looks along +z at the overlay plane (Canvas::OVERLAY_Z), one world unit to a screen pixel, draws
/// after every other camera, and clears only depth, unless no other camera draws to the screen, when it clears
/// the picture to transparent black.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstdint>

namespace Engine {

class Camera;
class Scene;

class CanvasOverlayCamera : public Component {
public:
    static constexpr float DEPTH = 1.0e6f;
    /// How far in front of the overlay plane the camera stands.
    static constexpr float DISTANCE = 1000.f;

    /// The scene's overlay camera, made on first ask.
    static CanvasOverlayCamera& Ensure(Scene& scene);

    /// Follows the screen's size and decides about clearing; once a frame is enough.
    void Prepare();
    Camera* GetCamera() const { return m_camera.Get(); }

protected:
    void OnCreate() override;

private:
    Ref<Camera> m_camera;
    uint64_t m_preparedFrame = UINT64_MAX;
};

} // namespace Engine
