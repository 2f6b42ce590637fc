/*
 * Blends alpha linearly from the value found at the start to the entry's opacity.
 */
#include "framework/ui/UIFadeTransition.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Object.h"

namespace Tarn {

void UIFadeTransition::CheckForImage() {
    if (m_lookedForImage) return;
    m_image = GetObject().GetComponent<Engine::Graphic>();
    // Remembers the search itself, so a missing component is not looked up again.
    m_lookedForImage = true;
}

void UIFadeTransition::CheckForCanvasGroup() {
    if (m_lookedForGroup) return;
    m_group = GetObject().GetComponent<Engine::CanvasGroup>();
    m_lookedForGroup = true;
}

void UIFadeTransition::StartTransition() {
    CheckForImage();
    CheckForCanvasGroup();
    // Starting from the present alpha lets an interrupted fade carry on without a jump: from 0.2
    // towards 1, progress 0.5 gives 0.6.
    if (m_image) m_imageStart = m_image->Alpha();
    if (m_group) m_groupStart = m_group->Alpha();
}

void UIFadeTransition::ApplyTransition(float progress) {
    float target = Current().opacity;
    if (m_image) m_image->SetAlpha(m_imageStart + (target - m_imageStart) * progress);
    if (m_group) m_group->SetAlpha(m_groupStart + (target - m_groupStart) * progress);
}

} // namespace Tarn
