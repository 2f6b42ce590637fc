/*
 * Blends a graphic from the colour it shows when the transition starts, so a tint that begins
 * midway through another carries on without a jump. The graphic is found once and kept; without
 * one, nothing is tinted.
 */
#include "framework/ui/UIColorTransition.h"

#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Object.h"

namespace Tarn {

void UIColorTransition::StartTransition() {
    if (!m_graphic) m_graphic = FindGraphic();
    if (m_graphic) m_startColor = m_graphic->GetColor();
}

void UIColorTransition::ApplyTransition(float progress) {
    if (m_graphic) m_graphic->SetColor(Engine::LerpColor(m_startColor, Current().color, progress));
}

Engine::Graphic* UIImageColorTransition::FindGraphic() {
    return GetObject().GetComponent<Engine::UIImage>();
}

Engine::Graphic* UITextColorTransition::FindGraphic() {
    return GetObject().GetComponent<Engine::UIText>();
}

} // namespace Tarn
