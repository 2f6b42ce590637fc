#pragma once
/// What the window tells the game, in the engine's own terms. Positions are pixels of the drawing
/// surface from its bottom left, y up, like screen points of cameras. The pointer is the left mouse
/// button or the first finger on a touch screen; later fingers are ignored while it is down.

#include "engine/base/Math.h"

namespace Engine {

enum class WindowEventType {
    PointerDown,
    PointerMove, // also while no button is held
    PointerUp,
    BackDown, // Escape, or a phone's back key
    BackUp,
    FocusGained,
    FocusLost,
    Resized,
    Quit,
};

struct WindowEvent {
    WindowEventType type;
    Vec2 position{0.f};
    /// For Resized: the new size of the drawing surface in pixels.
    Vec2i size{0};
};

} // namespace Engine
