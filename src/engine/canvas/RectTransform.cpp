/*
 * Computes rectangles from anchors, pivot and size delta, and keeps each object's local position
 * at its anchor reference plus its anchored position. The link runs both ways: m_writtenLocal
 * holds the last position accounted for, so a local position that differs from it was moved from
 * elsewhere and is read back before the object is placed. Setters that change anchors or pivot
 * therefore read AnchoredPosition first and set it again afterwards. Screen queries cast a ray
 * onto the object's plane and continue in its local space.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace Engine {

namespace {

// Looks at the direct parent only: one without a RectTransform gives a default Rect, not the
// grandparent's.
Rect ParentRect(const Object& object) {
    RectTransform* parent = RectTransform::ParentOf(object);
    return parent ? parent->GetRect() : Rect{};
}

} // namespace

RectTransform* RectTransform::Of(const Object& object) {
    return object.GetComponent<RectTransform>();
}

RectTransform* RectTransform::ParentOf(const Object& object) {
    return object.Parent() ? Of(*object.Parent()) : nullptr;
}

void RectTransform::Fields(FieldVisitor& v) {
    v.Field("m_anchorMin", m_anchorMin);
    v.Field("m_anchorMax", m_anchorMax);
    v.Field("m_pivot", m_pivot);
    v.Field("m_anchoredPosition", m_anchoredPosition);
    v.Field("m_sizeDelta", m_sizeDelta);
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    SetAnchors(anchor, m_anchorMax);
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    SetAnchors(m_anchorMin, anchor);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Read before the anchors change, since an outside move is measured from the old reference.
    // The offset is kept, so the object travels with its anchors.
    Vec2 anchored = AnchoredPosition();
    m_anchorMin = min;
    m_anchorMax = max;
    SetAnchoredPosition(anchored);
}

void RectTransform::SetPivot(Vec2 pivot) {
    Vec2 anchored = AnchoredPosition();
    m_pivot = pivot;
    SetAnchoredPosition(anchored);
}

Vec2 RectTransform::AnchoredPosition() const {
    Vec2 local = Vec2(GetObject().LocalPosition());
    // With the reference at 50, a tween that moved the object to 80 makes this 30. Before the
    // first sync the stored value wins.
    if (m_synced && local != m_writtenLocal) return local - AnchorReference();
    return m_anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    m_anchoredPosition = position;
    // Whatever moved the object before counts no more: the anchored position is set now.
    m_writtenLocal = Vec2(GetObject().LocalPosition());
    m_synced = true;
    // The local position now matches m_writtenLocal, so the sync skips its read-back and keeps the
    // new value.
    SyncPosition();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    // The object's own position does not depend on its size, but children anchored to it shift at
    // their next sync.
    m_sizeDelta = sizeDelta;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    float parentSize = ParentRect(GetObject()).Size()[axis];
    // In a parent 200 wide with anchors at 0.25 and 0.75, a size of 120 needs a delta of 120 - 100
    // = 20.
    m_sizeDelta[axis] = size - parentSize * (m_anchorMax[axis] - m_anchorMin[axis]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Axis axis, bool fromFarEdge, float inset, float size) {
    Vec2 anchored = AnchoredPosition();
    float edge = fromFarEdge ? 1.f : 0.f;
    m_anchorMin[axis] = edge;
    m_anchorMax[axis] = edge;
    m_sizeDelta[axis] = size;
    // Inset 10, size 100 and pivot 0.25 give 35 from the near edge and -85 from the far one. The
    // other axis keeps its value.
    anchored[axis] = fromFarEdge ? -inset - size * (1.f - m_pivot[axis]) : inset + size * m_pivot[axis];
    SetAnchoredPosition(anchored);
}

Rect RectTransform::GetRect() const {
    return RectIn(ParentRect(GetObject()));
}

Rect RectTransform::RectIn(const Rect& parent) const {
    // A parent 400 wide, anchors 0 and 1 and a delta of -20 give a width of 380; with pivot 0.5 it
    // starts at -190.
    Vec2 size = parent.Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    Vec2 min = -m_pivot * size;
    return {min.x, min.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
    return AnchorReferenceIn(ParentRect(GetObject()));
}

Vec2 RectTransform::AnchorReferenceIn(const Rect& parent) const {
    // The pivot also picks the point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4,
    // which is -20 in a parent running from -100 to 100.
    Vec2 anchor = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    return parent.Min() + parent.Size() * anchor;
}

RectTransform::Corners RectTransform::LocalCorners() const {
    Rect r = GetRect();
    return {Vec3(r.x, r.y, 0.f), Vec3(r.x, r.y + r.height, 0.f), Vec3(r.x + r.width, r.y + r.height, 0.f),
            Vec3(r.x + r.width, r.y, 0.f)};
}

RectTransform::Corners RectTransform::WorldCorners() const {
    Corners corners = LocalCorners();
    const Mat4& m = GetObject().LocalToWorld();
    for (Vec3& c : corners)
        c = Vec3(m * Vec4(c, 1.f));
    return corners;
}

std::optional<Vec2> RectTransform::ScreenPointToLocal(Vec2 screen, const Camera* camera) const {
    // Without a camera, world x and y are taken as screen pixels and the ray runs along z.
    Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray{Vec3(screen, -1.f), Vec3(0.f, 0.f, 1.f)};
    const Object& o = GetObject();
    Vec3 origin = o.Position();
    Vec3 normal = o.TransformDirection({0.f, 0.f, 1.f});
    float along = glm::dot(ray.direction, normal);
    // The plane is edge-on to the ray, so there is no single crossing point and the division would
    // blow up.
    if (std::abs(along) < 1e-8f) return std::nullopt;
    if (!camera) {
        // A screen overlay is hit wherever it lies along the view, even behind where the ray starts.
        float t = glm::dot(origin - ray.origin, normal) / along;
        return Vec2(o.InverseTransformPoint(ray.At(t)));
    }
    float t = glm::dot(origin - ray.origin, normal) / along;
    // Through a camera, a plane behind the ray's start is no hit.
    if (t < 0.f) return std::nullopt;
    return Vec2(o.InverseTransformPoint(ray.At(t)));
}

bool RectTransform::ContainsScreenPoint(Vec2 screen, const Camera* camera) const {
    std::optional<Vec2> local = ScreenPointToLocal(screen, camera);
    if (!local) return false;
    Rect r = GetRect();
    // Edges count as inside, so touching rectangles both contain a shared border point; a negative
    // width or height contains nothing.
    return local->x >= r.x && local->y >= r.y && local->x <= r.x + r.width && local->y <= r.y + r.height;
}

Vec2 RectTransform::LocalToScreenPoint(Vec2 local, const Camera* camera) const {
    Vec3 world = GetObject().TransformPoint(Vec3(local, 0.f));
    return camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
}

void RectTransform::SyncPosition() {
    SyncPositionIn(ParentRect(GetObject()));
}

void RectTransform::SyncPositionIn(const Rect& parent) {
    Object& o = GetObject();
    Vec3 local = o.LocalPosition();
    Vec2 reference = AnchorReferenceIn(parent);
    // Must precede the target, which would otherwise undo the outside move. On the first sync
    // nothing has been written yet, so the stored anchored position is used.
    if (m_synced && Vec2(local) != m_writtenLocal) m_anchoredPosition = Vec2(local) - reference;
    Vec2 target = reference + m_anchoredPosition;
    // Only x and y are driven from here; z stays as it was.
    if (target != Vec2(local)) o.SetLocalPosition({target, local.z});
    m_writtenLocal = target;
    m_synced = true;
}

void RectTransform::ForceUpdate() {
    SyncTree(GetObject());
}

void RectTransform::SyncTree(Object& object, bool includeInactive) {
    SyncSubtree(object, ParentRect(object), includeInactive);
}

void RectTransform::SyncSubtree(Object& object, const Rect& parent, bool includeInactive) {
    // Skipping an object skips its whole subtree.
    if (object.IsDestroyed() || (!includeInactive && !object.IsActiveInHierarchy())) return;
    // Each rectangle is worked out once on the way down: asking every object for its own would walk the whole
    // chain of parents again at each level.
    Rect own;
    // Without a RectTransform, the children get the default Rect, just as ParentRect would give
    // them.
    if (RectTransform* rt = Of(object)) {
        rt->SyncPositionIn(parent);
        own = rt->RectIn(parent);
    }
    for (Object* child : object.Children())
        SyncSubtree(*child, own, includeInactive);
}

} // namespace Engine
