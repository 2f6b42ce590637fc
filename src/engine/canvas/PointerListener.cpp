#include "engine/canvas/PointerListener.h"

namespace Engine {

uint32_t PointerListener::HandledPointerEvents() const {
    uint32_t kinds = 0;
    auto take = [&kinds](const Event<PointerEventData&>& e, PointerEventKind kind) {
        if (e.HasSubscribers()) kinds |= kind;
    };
    take(m_down, POINTER_DOWN);
    take(m_up, POINTER_UP);
    take(m_click, POINTER_CLICK);
    take(m_enter, POINTER_ENTER);
    take(m_exit, POINTER_EXIT);
    take(m_beginDrag, BEGIN_DRAG);
    take(m_drag, DRAG);
    take(m_endDrag, END_DRAG);
    if (!m_onClick.Empty()) kinds |= POINTER_CLICK;
    // A drag needs its beginning and end delivered to the same object as its middle.
    if (kinds & (BEGIN_DRAG | END_DRAG)) kinds |= DRAG;
    return kinds;
}

void PointerListener::OnPointerClick(PointerEventData& d) {
    m_click.Invoke(d);
    m_onClick.Invoke();
}

} // namespace Engine
