/*
 * Lerps the scale from the start chosen in StartTransition and records each applied value, where
 * the next transition may start.
 */
#include "framework/ui/UIScaleTransition.h"

#include "engine/scene/Object.h"

namespace Tarn {

void UIScaleTransition::OnAwake() {
    m_currentScale = GetObject().LocalScale();
}

void UIScaleTransition::StartTransition() {
    const UIScaleEntry& entry = Current();
    m_startScale = entry.useImplicitStartScale ? entry.imlplicitStartScale : m_currentScale;
}

void UIScaleTransition::ApplyTransition(float progress) {
    // From 1 to 2, a progress of 1.1 gives 2.1.
    m_currentScale = m_startScale + (Current().scale - m_startScale) * progress;
    GetObject().SetLocalScale(m_currentScale);
}

} // namespace Tarn
