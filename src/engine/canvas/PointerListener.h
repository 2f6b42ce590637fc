#pragma once
/// Pointer events as owned Events, for code that would rather subscribe than derive:
///
///     listener.Click().Subscribe(*this, [this](PointerEventData&) { OpenShop(); });
///
/// It takes only the kinds that have subscribers (or, for clicks, an authored handler), so a listener for
/// clicks inside a scroll view leaves the drags to the scroll view.

#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Links.h"

namespace Engine {

class PointerListener : public Component, public PointerHandler {
public:
    Event<PointerEventData&>& Down() { return m_down; }
    Event<PointerEventData&>& Up() { return m_up; }
    Event<PointerEventData&>& Click() { return m_click; }
    Event<PointerEventData&>& Enter() { return m_enter; }
    Event<PointerEventData&>& Exit() { return m_exit; }
    Event<PointerEventData&>& BeginDrag() { return m_beginDrag; }
    Event<PointerEventData&>& Drag() { return m_drag; }
    Event<PointerEventData&>& EndDrag() { return m_endDrag; }

    uint32_t HandledPointerEvents() const override;
    void OnPointerDown(PointerEventData& d) override { m_down.Invoke(d); }
    void OnPointerUp(PointerEventData& d) override { m_up.Invoke(d); }
    void OnPointerClick(PointerEventData& d) override;
    void OnPointerEnter(PointerEventData& d) override { m_enter.Invoke(d); }
    void OnPointerExit(PointerEventData& d) override { m_exit.Invoke(d); }
    void OnBeginDrag(PointerEventData& d) override { m_beginDrag.Invoke(d); }
    void OnDrag(PointerEventData& d) override { m_drag.Invoke(d); }
    void OnEndDrag(PointerEventData& d) override { m_endDrag.Invoke(d); }

    void Fields(FieldVisitor& v) override { v.Link("m_onClick", m_onClick); }

private:
    Event<PointerEventData&> m_down, m_up, m_click, m_enter, m_exit, m_beginDrag, m_drag, m_endDrag;
    AuthoredEvent m_onClick;
};

} // namespace Engine
