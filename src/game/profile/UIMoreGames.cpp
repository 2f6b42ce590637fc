/*
 * Moves the linked strips right on each update by speed times frame time, so the scroll rate does
 * not depend on the frame rate.
 */
#include "game/profile/UIMoreGames.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Links.h"
#include "engine/scene/Scene.h"

namespace Game {

void UIMoreGames::Fields(Engine::FieldVisitor& v) {
    v.Field("m_scrollSpeed", m_scrollSpeed);
    Engine::LinkRefs(v, "m_rects", m_rects);
}

// Subtracting 2 * width keeps the overshoot: x 98, width 100, step 5 gives 103, then -97.
float UIMoreGames::NextStripX(float x, float width, float step) {
    x += step;
    if (x > width) x -= 2.f * width;
    return x;
}

void UIMoreGames::OnUpdate() {
    const float step = m_scrollSpeed * GetScene().Time().DeltaTime();
    for (const auto& ref : m_rects) {
        Engine::RectTransform* rect = ref.Get();
        if (!rect) continue;
        Engine::Vec2 pos = rect->AnchoredPosition();
        pos.x = NextStripX(pos.x, rect->Size().x, step);
        rect->SetAnchoredPosition(pos);
    }
}

} // namespace Game
