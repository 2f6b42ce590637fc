#pragma once
/// Children in one row or one column, `spacing` apart. When it controls their size along an axis, each gets its
/// preferred size, or between its minimum and preferred when room is short, plus its share of what is left by
/// flexible weight; forcing expansion gives every child a flexible weight of at least 1. When it does not
/// control their size, children keep their own and only move.

#include "engine/canvas/LayoutGroup.h"

namespace Engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    void SetControlChildSize(bool width, bool height) { m_controlWidth = width, m_controlHeight = height; }
    void SetChildForceExpand(bool width, bool height) { m_expandWidth = width, m_expandHeight = height; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(RectTransform::HORIZONTAL); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(RectTransform::VERTICAL); }

    void Fields(FieldVisitor& v) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(const RectTransform& child, RectTransform::Axis axis) const;
    void CalculateAlongAxis(RectTransform::Axis axis);
    void SetChildrenAlongAxis(RectTransform::Axis axis);
    bool Controls(RectTransform::Axis axis) const {
        return axis == RectTransform::HORIZONTAL ? m_controlWidth : m_controlHeight;
    }
    bool Expands(RectTransform::Axis axis) const {
        return axis == RectTransform::HORIZONTAL ? m_expandWidth : m_expandHeight;
    }

    bool m_vertical;
    float m_spacing = 0.f;
    bool m_controlWidth = true;
    bool m_controlHeight = true;
    bool m_expandWidth = true;
    bool m_expandHeight = true;
};

} // namespace Engine
