/*
 * Captures a start point when a state begins and lerps from it to the entry's position, in
 * anchored or world space.
 */
#include "framework/ui/UIMoveTransition.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"

namespace Tarn {

using Mode = UIMoveEntry::PositionMode;

void UIMoveTransition::StartTransition() {
    Engine::RectTransform* rect = Engine::RectTransform::Of(GetObject());
    if (Current().positionMode == Mode::ANCHOR_RELATIVE && rect) {
        m_start = rect->AnchoredPosition();
    } else {
        Engine::Vec3 p = GetObject().Position();
        m_start = {p.x, p.y};
    }
}

void UIMoveTransition::ApplyTransition(float progress) {
    Engine::Vec2 at = m_start + (Current().position - m_start) * progress;
    Engine::RectTransform* rect = Engine::RectTransform::Of(GetObject());
    // Must match the test in StartTransition, or m_start would belong to the other space. The
    // world branch also puts z at 0.
    if (Current().positionMode == Mode::ANCHOR_RELATIVE && rect)
        rect->SetAnchoredPosition(at);
    else
        GetObject().SetPosition({at.x, at.y, 0.f});
}

} // namespace Tarn
