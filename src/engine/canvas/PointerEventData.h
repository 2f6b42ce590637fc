#pragma once
/// What the pointer event system tells a handler about the one pointer: where it is and has been, what it
/// pressed, what it drags, and the camera that turns its screen points into the canvas it hit. Handlers may
/// change the drag target (a widget forwarding a drag to the scroll view around it) and whether a drag waits
/// for the threshold.

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Camera;

struct PointerEventData {
    /// Pixels from the bottom left.
    Vec2 position{0.f};
    /// Movement since the last frame.
    Vec2 delta{0.f};
    Vec2 pressPosition{0.f};
    /// The top-most graphic's object under the pointer now.
    Ref<Object> hit;
    /// What took the press (the first object up from the hit that handles a press or a click).
    Ref<Object> pointerPress;
    /// The hit at the moment of the press.
    Ref<Object> rawPointerPress;
    /// What receives the drag events of this press.
    Ref<Object> pointerDrag;
    /// The camera of the hit's canvas (null for an overlay).
    Ref<Camera> eventCamera;
    /// The camera of the canvas pressed.
    Ref<Camera> pressEventCamera;
    bool dragging = false;
    bool eligibleForClick = false;
    /// Whether the drag waits until the pointer has moved the threshold; a slider turns it off.
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0.0;
};

} // namespace Engine
