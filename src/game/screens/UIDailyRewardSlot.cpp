/*
 * Paints a prize onto one reel cell, skipping parts that aren't linked. The cell keeps its own
 * copy of the prize, whose index the reel reads to work out what the cell shows after it wraps.
 */
#include "game/screens/UIDailyRewardSlot.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"

namespace Game {

void DailyRewardTextLook::Fields(Engine::FieldVisitor& v) {
    v.Field("m_color", m_color);
    v.Field("m_outlineColor", m_outlineColor);
    v.Field("m_outlineWidth", m_outlineWidth);
}

void UIDailyRewardSlot::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_rect", m_rect);
    Engine::LinkRef(v, "m_backing", m_backing);
    Engine::LinkRef(v, "m_text", m_text);
}

Engine::RectTransform* UIDailyRewardSlot::Rect() const {
    return m_rect.Get();
}

Engine::UIText* UIDailyRewardSlot::Text() const {
    return m_text.Get();
}

void UIDailyRewardSlot::SetPrize(const DailyPrizeDefinition& prize) {
    m_prize = prize;
    if (Engine::UIImage* backing = m_backing.Get()) backing->SetColor(prize.color);
    if (Engine::UIText* text = m_text.Get()) {
        text->SetText(prize.amountText);
        text->SetFontSize(prize.fontSize);
        text->SetColor(prize.textMaterial.m_color);
        text->SetOutline(prize.textMaterial.m_outlineWidth, prize.textMaterial.m_outlineColor);
    }
    // Checked on each assignment because cells change prizes during the spin. If several show the
    // first prize, the one set last ends up on top.
    if (prize.index == 0) GetObject().SetAsLastSibling();
}

} // namespace Game
