/*
 * Resizes an object's rectangle to its measured content, through one shared helper called
 * separately for the horizontal and vertical axes.
 */
#include "engine/canvas/ContentSizeFitter.h"

#include "engine/canvas/LayoutUtility.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"

namespace Engine {

namespace {

void Fit(Object& object, FitMode mode, RectTransform::Axis axis) {
    RectTransform* rt = RectTransform::Of(object);
    // Unconstrained leaves the axis exactly as it was, as does an object without a RectTransform.
    if (!rt || mode == FitMode::Unconstrained) return;
    float size =
        mode == FitMode::MinSize ? LayoutUtility::MinSize(object, axis) : LayoutUtility::PreferredSize(object, axis);
    // The size is set with the anchors as they are, so only this axis's extent is fitted.
    rt->SetSizeWithCurrentAnchors(axis, size);
}

} // namespace

void ContentSizeFitter::Fields(FieldVisitor& v) {
    v.Field("m_horizontalFit", m_horizontal);
    v.Field("m_verticalFit", m_vertical);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(GetObject(), m_horizontal, RectTransform::HORIZONTAL);
}

void ContentSizeFitter::SetLayoutVertical() {
    Fit(GetObject(), m_vertical, RectTransform::VERTICAL);
}

} // namespace Engine
