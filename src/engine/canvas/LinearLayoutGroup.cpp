#include "engine/canvas/LinearLayoutGroup.h"

#include "engine/canvas/LayoutUtility.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace Engine {

void LinearLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v.Field("m_spacing", m_spacing);
    v.Field("m_controlChildWidth", m_controlWidth);
    v.Field("m_controlChildHeight", m_controlHeight);
    v.Field("m_childForceExpandWidth", m_expandWidth);
    v.Field("m_childForceExpandHeight", m_expandHeight);
}

void LinearLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(RectTransform::HORIZONTAL);
}

void LinearLayoutGroup::CalculateLayoutInputVertical() {
    CalculateAlongAxis(RectTransform::VERTICAL);
}

LinearLayoutGroup::ChildSizes LinearLayoutGroup::SizesOf(const RectTransform& child, RectTransform::Axis axis) const {
    ChildSizes s;
    if (!Controls(axis)) {
        s.min = s.preferred = child.Size()[axis];
        s.flexible = 0.f;
    } else {
        const Object& o = child.GetObject();
        s.min = LayoutUtility::MinSize(o, axis);
        s.preferred = LayoutUtility::PreferredSize(o, axis);
        s.flexible = LayoutUtility::FlexibleSize(o, axis);
    }
    if (Expands(axis)) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

void LinearLayoutGroup::CalculateAlongAxis(RectTransform::Axis axis) {
    float padding = axis == RectTransform::HORIZONTAL ? GetPadding().Horizontal() : GetPadding().Vertical();
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.f;
    bool across = m_vertical != (axis == RectTransform::VERTICAL);
    for (const RectTransform* child : Children()) {
        ChildSizes s = SizesOf(*child, axis);
        if (across) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + m_spacing;
            totalPreferred += s.preferred + m_spacing;
            totalFlexible += s.flexible;
        }
    }
    if (!across && !Children().empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInput(totalMin, totalPreferred, totalFlexible, axis);
}

void LinearLayoutGroup::SetChildrenAlongAxis(RectTransform::Axis axis) {
    bool horizontal = axis == RectTransform::HORIZONTAL;
    float size = OwnRect().Size()[axis];
    float padding = horizontal ? GetPadding().Horizontal() : GetPadding().Vertical();
    float alignment = AlignmentOnAxis(axis);
    bool across = m_vertical != (axis == RectTransform::VERTICAL);
    bool control = Controls(axis);

    if (across) {
        float inner = size - padding;
        for (RectTransform* child : Children()) {
            ChildSizes s = SizesOf(*child, axis);
            float required = std::clamp(inner, s.min, s.flexible > 0.f ? size : s.preferred);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float offsetInCell = (required - child->Size()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float totalMin = horizontal ? MinWidth() : MinHeight();
    float totalPreferred = horizontal ? PreferredWidth() : PreferredHeight();
    float totalFlexible = horizontal ? FlexibleWidth() : FlexibleHeight();
    float position = horizontal ? GetPadding().left : GetPadding().top;
    float flexibleShare = 0.f;
    float surplus = size - totalPreferred;
    if (surplus > 0.f) {
        if (totalFlexible == 0.f)
            position = StartOffset(axis, totalPreferred - padding);
        else if (totalFlexible > 0.f)
            flexibleShare = surplus / totalFlexible;
    }
    float towardPreferred = 0.f;
    if (totalMin != totalPreferred)
        towardPreferred = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.f, 1.f);
    for (RectTransform* child : Children()) {
        ChildSizes s = SizesOf(*child, axis);
        float childSize = Lerp(s.min, s.preferred, towardPreferred) + s.flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            float offsetInCell = (childSize - child->Size()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        position += childSize + m_spacing;
    }
}

} // namespace Engine
