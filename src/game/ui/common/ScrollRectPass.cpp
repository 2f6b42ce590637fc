/*
 * Forwards drags to the scroll view while deciding when a press has become a scroll. The start
 * position set in OnBeginDrag is the base for that test, and the dragging flag ties the button's
 * switching off to its switching on again.
 */
#include "game/ui/common/ScrollRectPass.h"

#include "engine/canvas/ScrollRect.h"
#include "engine/scene/Links.h"
#include "game/ui/common/UIButtonMowing.h"

namespace Game {

void ScrollRectPass::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_scrollRect", m_scrollRect);
    Engine::LinkRef(v, "m_sourceButtonButton", m_sourceButtonButton);
}

void ScrollRectPass::OnInitializePotentialDrag(Engine::PointerEventData& data) {
    if (m_scrollRect) m_scrollRect->OnInitializePotentialDrag(data);
}

void ScrollRectPass::OnBeginDrag(Engine::PointerEventData& data) {
    m_startPos = data.position;
    if (m_scrollRect) m_scrollRect->OnBeginDrag(data);
}

void ScrollRectPass::OnDrag(Engine::PointerEventData& data) {
    // Straight-line distance from the start: 39 changes nothing, 40 takes over. The flag makes
    // this happen once per drag, even if the finger comes back.
    if (!m_isDragging && glm::distance(data.position, m_startPos) >= MIN_DRAG_DISTANCE) {
        m_isDragging = true;
        if (m_sourceButtonButton) m_sourceButtonButton->SetInteractive(false);
        if (OnButtonUp) OnButtonUp();
    }
    if (m_scrollRect) m_scrollRect->OnDrag(data);
}

void ScrollRectPass::OnEndDrag(Engine::PointerEventData& data) {
    // A drag that stayed short never disabled the button, so there is nothing to restore.
    if (m_isDragging) {
        m_isDragging = false;
        if (m_sourceButtonButton) m_sourceButtonButton->SetInteractive(true);
    }
    if (m_scrollRect) m_scrollRect->OnEndDrag(data);
}

} // namespace Game
