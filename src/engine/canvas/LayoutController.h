#pragma once
/// A component that sets rectangles during a layout update: a layout group places and sizes its children, a
/// content-size fitter sizes its own object. Controllers of an object's own size run before those that place
/// its children.

namespace Engine {

class LayoutController {
public:
    virtual ~LayoutController() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    /// Whether it sizes its own object rather than its children.
    virtual bool ControlsOwnSize() const { return false; }
};

} // namespace Engine
