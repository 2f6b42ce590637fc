#pragma once
/// What a component says about the size its object would like inside a layout: the least it needs, what it
/// prefers, and how much of any room left over it takes (flexible; negative means it says nothing). Images
/// and texts answer from their content, layout groups from their children, LayoutElement from its fields.
/// Where several components on one object answer, the highest priority that gives a value wins, and among
/// equals the largest value.
///
/// A layout update first asks every source for its horizontal input, children before parents, then lets the
/// controllers set widths, parents before children; then the same for heights, since a text's height depends
/// on its width.

namespace Engine {

class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return 0.f; }
    virtual float PreferredWidth() const { return 0.f; }
    virtual float FlexibleWidth() const { return -1.f; }
    virtual float MinHeight() const { return 0.f; }
    virtual float PreferredHeight() const { return 0.f; }
    virtual float FlexibleHeight() const { return -1.f; }
    virtual int LayoutPriority() const { return 0; }
};

} // namespace Engine
