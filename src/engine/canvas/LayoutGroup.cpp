#include "engine/canvas/LayoutGroup.h"

#include "engine/canvas/LayoutUtility.h"
#include "engine/scene/Object.h"

namespace Engine {

void Padding::Fields(FieldVisitor& v) {
    v.Field("left", left);
    v.Field("right", right);
    v.Field("top", top);
    v.Field("bottom", bottom);
}

void LayoutGroup::Fields(FieldVisitor& v) {
    v.Field("m_padding", m_padding);
    v.Field("m_childAlignment", m_childAlignment);
}

void LayoutGroup::SetPadding(float left, float right, float top, float bottom) {
    m_padding.left = left;
    m_padding.right = right;
    m_padding.top = top;
    m_padding.bottom = bottom;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_children.clear();
    for (Object* child : GetObject().Children()) {
        if (child->IsDestroyed() || !child->IsActiveInHierarchy()) continue;
        RectTransform* rt = RectTransform::Of(*child);
        if (rt && !LayoutUtility::IgnoresLayout(*child)) m_children.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInput(float min, float preferred, float flexible, RectTransform::Axis axis) {
    m_totalMin[axis] = min;
    m_totalPreferred[axis] = preferred;
    m_totalFlexible[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(RectTransform::Axis axis) const {
    int a = static_cast<int>(m_childAlignment);
    return axis == RectTransform::HORIZONTAL ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(RectTransform::Axis axis, float requiredWithoutPadding) const {
    bool horizontal = axis == RectTransform::HORIZONTAL;
    float required = requiredWithoutPadding + (horizontal ? m_padding.Horizontal() : m_padding.Vertical());
    float available = OwnRect().Size()[axis];
    float surplus = available - required;
    return (horizontal ? m_padding.left : m_padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, RectTransform::Axis axis, float position, float size) {
    if (size < 0.f) size = child.Size()[axis];
    // Horizontal positions run from the left edge, vertical ones down from the top.
    child.SetInsetAndSizeFromParentEdge(axis, axis == RectTransform::VERTICAL, position, size);
}

} // namespace Engine
