/*
 * Copies the title's text into the outline text on enable and again whenever the title reports a
 * layout change.
 */
#include "game/ui/common/UITitleOutline.h"

#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"

namespace Game {

void UITitleOutline::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_titleTarget", m_titleTarget);
    Engine::LinkRef(v, "m_titleOutline", m_titleOutline);
}

void UITitleOutline::Copy() {
    if (m_titleTarget && m_titleOutline) m_titleOutline->SetText(m_titleTarget->Text());
}

void UITitleOutline::OnEnable() {
    if (!m_titleTarget) return;
    Copy();
    m_titleTarget->LayoutChanged().Subscribe(*this, [this] { Copy(); });
}

void UITitleOutline::OnDisable() {
    if (!m_titleTarget) return;
    // A last copy, since changes are no longer heard once unsubscribed.
    Copy();
    m_titleTarget->LayoutChanged().Unsubscribe(*this);
}

} // namespace Game
