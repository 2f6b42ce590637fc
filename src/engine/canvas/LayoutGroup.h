#pragma once
/// The base of the layout groups: places the active children of its object (those with a RectTransform and not
/// ignoring layout) inside its rectangle less the padding, aligned by `childAlignment` where they leave room.
/// A child the group places has its anchors moved to the group's top-left corner on that axis. As a layout
/// source the group reports what its children need, so groups nest and fitters can size them.

#include "engine/base/Math.h"
#include "engine/canvas/LayoutController.h"
#include "engine/canvas/LayoutSource.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

/// Where children sit in the room they leave: rows top to bottom, each left to right.
enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct Padding : Record {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    void Fields(FieldVisitor& v) override;
};

class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    Padding& GetPadding() { return m_padding; }
    void SetPadding(float left, float right, float top, float bottom);
    ChildAlignment GetChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(ChildAlignment alignment) { m_childAlignment = alignment; }

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return m_totalMin[0]; }
    float PreferredWidth() const override { return m_totalPreferred[0]; }
    float FlexibleWidth() const override { return m_totalFlexible[0]; }
    float MinHeight() const override { return m_totalMin[1]; }
    float PreferredHeight() const override { return m_totalPreferred[1]; }
    float FlexibleHeight() const override { return m_totalFlexible[1]; }

    void Fields(FieldVisitor& v) override;

protected:
    const std::vector<RectTransform*>& Children() const { return m_children; }
    void SetLayoutInput(float min, float preferred, float flexible, RectTransform::Axis axis);
    /// 0 at the start of the axis (left, top), 0.5 centred, 1 at the end.
    float AlignmentOnAxis(RectTransform::Axis axis) const;
    /// Where content of this size starts along the axis, from the left or top edge.
    float StartOffset(RectTransform::Axis axis, float requiredWithoutPadding) const;
    /// Places a child `position` from the left or top edge, with this size (or its own when negative).
    static void SetChildAlongAxis(RectTransform& child, RectTransform::Axis axis, float position, float size = -1.f);
    RectTransform& OwnRect() const { return *RectTransform::Of(GetObject()); }

private:
    Padding m_padding;
    ChildAlignment m_childAlignment = ChildAlignment::UpperLeft;
    std::vector<RectTransform*> m_children;
    Vec2 m_totalMin{0.f};
    Vec2 m_totalPreferred{0.f};
    Vec2 m_totalFlexible{-1.f};
};

} // namespace Engine
