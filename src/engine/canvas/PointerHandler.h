#pragma once
/// Implemented by components that take pointer events. An event looks for its receiver starting at the object
/// hit and going up the parents, stopping at the first object with a component that takes that kind of event;
/// so a button inside a scroll view takes the press and the click while the scroll view takes the drag.
/// Enter and exit go to every object under the pointer and its parents, each on its own.

#include <cstdint>

namespace Engine {

struct PointerEventData;

enum PointerEventKind : uint32_t {
    POINTER_DOWN = 1u << 0,
    POINTER_UP = 1u << 1,
    POINTER_CLICK = 1u << 2,
    POINTER_ENTER = 1u << 3,
    POINTER_EXIT = 1u << 4,
    INITIALIZE_DRAG = 1u << 5,
    BEGIN_DRAG = 1u << 6,
    DRAG = 1u << 7,
    END_DRAG = 1u << 8,
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// The kinds (PointerEventKind bits) it takes now.
    virtual uint32_t HandledPointerEvents() const = 0;

    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    /// When a press may turn into a drag of this object: before any movement.
    virtual void OnInitializePotentialDrag(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
};

} // namespace Engine
