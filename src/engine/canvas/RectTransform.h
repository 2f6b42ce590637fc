#pragma once
/// The placement of an interface object inside its parent's rectangle. Anchors are fractions of the parent's
/// rectangle (both at one point: a fixed size; apart: the rectangle stretches with the parent); the size delta is
/// what the rectangle adds to the span between the anchors; the pivot is the point of the rectangle that the
/// anchored position places, measured from the anchor reference point.
///
/// The object's own transform stays the truth for everything else: rotation about the screen axis and 3D scale
/// (a negative x mirrors) are its local rotation and scale, and a tween or code may move its local position
/// directly: the next update reads that back into the anchored position. The rectangle itself is always computed
/// from the parents on demand, so it is never stale; the local position follows a resized parent at the canvas's
/// layout update, or at once with ForceUpdate().

#include "engine/base/Math.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>

namespace Engine {

class Camera;

class RectTransform : public Component {
public:
    enum Axis { HORIZONTAL = 0, VERTICAL = 1 };
    /// Corners in the order bottom left, top left, top right, bottom right.
    using Corners = std::array<Vec3, 4>;

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    /// Both anchors at one point of the parent, such as a viewport point.
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// Makes the rectangle this long on one axis, whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Places the rectangle `inset` from one of the parent's edges (0 left or bottom, 1 right or top along the
    /// axis) with this size, moving the anchors to that edge. Layout groups use it.
    void SetInsetAndSizeFromParentEdge(Axis axis, bool fromFarEdge, float inset, float size);

    /// The rectangle in the object's own space: the pivot is (0, 0).
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().Size(); }
    /// Where the anchored position is measured from, in the parent's space.
    Vec2 AnchorReference() const;
    Corners LocalCorners() const;
    Corners WorldCorners() const;

    /// Turns a screen point (pixels from the bottom left) into this rectangle's space, through `camera`, or
    /// straight along the view when null (a screen overlay). Nothing when the ray misses the rectangle's plane.
    std::optional<Vec2> ScreenPointToLocal(Vec2 screen, const Camera* camera) const;
    bool ContainsScreenPoint(Vec2 screen, const Camera* camera) const;
    /// Where a point of this object's space lands on screen (pixels from the bottom left).
    Vec2 LocalToScreenPoint(Vec2 local, const Camera* camera) const;

    /// Brings the local position of this object and of everything below it in line with the rectangles now.
    void ForceUpdate();
    /// One object's part of ForceUpdate: reads a local position set from outside back into the anchored
    /// position, and places the object at its anchor reference plus anchored position.
    void SyncPosition();
    /// SyncPosition for every rectangle in a subtree, parents first; inactive objects too unless told otherwise
    /// (each one catches up when it becomes active again).
    static void SyncTree(Object& object, bool includeInactive = true);

    /// The rectangle transform of an object, or null.
    static RectTransform* Of(const Object& object);
    static RectTransform* ParentOf(const Object& object);

    void Fields(FieldVisitor& v) override;

protected:
    void OnCreate() override { SyncPosition(); }
    void OnEnable() override { SyncPosition(); }

private:
    Rect RectIn(const Rect& parent) const;
    Vec2 AnchorReferenceIn(const Rect& parent) const;
    void SyncPositionIn(const Rect& parent);
    static void SyncSubtree(Object& object, const Rect& parent, bool includeInactive);

    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_anchoredPosition{0.f};
    Vec2 m_sizeDelta{100.f, 100.f};
    // The local position last written, to tell when someone else has moved the object.
    Vec2 m_writtenLocal{0.f};
    bool m_synced = false;
};

} // namespace Engine
