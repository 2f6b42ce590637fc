/*
 * Moves a content rectangle inside a viewport by drag, glide and spring-back. The work rests on
 * two boxes in the viewport's local space, one for the view and one for the content, which
 * UpdateBounds measures afresh; CalculateOffset compares them to tell how far the content has come
 * away from an edge. During a drag OnDrag places the content while OnLateUpdate measures its
 * speed, and after release OnLateUpdate turns that speed into motion. ValueChanged is raised only
 * in OnLateUpdate, whichever path moved the content.
 */
#include "engine/canvas/ScrollRect.h"

#include "engine/canvas/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// How hard dragging past the edge resists: the content moves this share of the first stretch.
constexpr float RUBBER_STIFFNESS = 0.55f;
// How fast the measured drag speed takes over from the last one, per second.
constexpr float VELOCITY_BLEND = 10.f;
// A content move smaller than this is not worth setting.
constexpr float MIN_MOVE = 0.01f;

/// Moves `current` toward `target` like a critically damped spring that settles in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for a dt of zero or more, so a long frame
    // still closes in on the target.
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        velocity = 0.f;
    }
    return output;
}

} // namespace

// Visits the settings only; velocity, drag state and remembered bounds are runtime state.
void ScrollRect::Fields(FieldVisitor& v) {
    LinkRef(v, "m_content", m_content);
    LinkRef(v, "m_viewport", m_viewport);
    v.Field("m_horizontal", m_horizontal);
    v.Field("m_vertical", m_vertical);
    v.Field("m_movementType", m_movement);
    v.Field("m_elasticity", m_elasticity);
    v.Field("m_inertia", m_inertia);
    v.Field("m_decelerationRate", m_deceleration);
}

RectTransform& ScrollRect::Viewport() const {
    if (RectTransform* viewport = m_viewport.Get()) return *viewport;
    return *RectTransform::Of(GetObject());
}

void ScrollRect::UpdateBounds() {
    Rect view = Viewport().GetRect();
    m_viewBounds = {view.Min(), view.Max()};
    RectTransform* content = m_content.Get();
    if (!content) {
        m_contentBounds = {};
        return;
    }
    const Object& viewport = Viewport().GetObject();
    Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    // The corners pass through world space into the viewport's, so scaled or rotated content is
    // measured by the upright box around it.
    for (Vec3 corner : content->WorldCorners()) {
        Vec2 p = Vec2(viewport.InverseTransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Content smaller than the view behaves as if it filled the view, anchored by its pivot.
    Vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
    // With a view of 0 to 100, content of 0 to 60 and pivot 0, the excess is 40: the centre moves
    // from 30 to 50 and the box becomes 0 to 100. The pivot's side stays put, and the box is never
    // smaller than the view.
    Vec2 excess = m_viewBounds.Size() - size;
    for (int axis = 0; axis < 2; ++axis)
        if (excess[axis] > 0.f) {
            centre[axis] -= excess[axis] * (content->Pivot()[axis] - 0.5f);
            size[axis] = m_viewBounds.Size()[axis];
        }
    m_contentBounds = {centre - size * 0.5f, centre + size * 0.5f};
}

// Gives the correction that would bring the content back to the edge if it first moved by `delta`,
// so a move can be tested before it is made. With a view of 0 to 100 and content of 0 to 300, a
// delta of 20 leaves a gap on the left and gives -20. A switched-off axis gives 0.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset(0.f);
    if (m_movement == MovementType::Unrestricted) return offset;
    Vec2 min = m_contentBounds.min + delta, max = m_contentBounds.max + delta;
    if (m_horizontal) {
        if (min.x > m_viewBounds.min.x)
            offset.x = m_viewBounds.min.x - min.x;
        else if (max.x < m_viewBounds.max.x)
            offset.x = m_viewBounds.max.x - max.x;
    }
    if (m_vertical) {
        if (max.y < m_viewBounds.max.y)
            offset.y = m_viewBounds.max.y - max.y;
        else if (min.y > m_viewBounds.min.y)
            offset.y = m_viewBounds.min.y - min.y;
    }
    return offset;
}

// The result keeps the sign of the stretch and approaches the view size without reaching it. A
// stretch of 100 on a view of 100 gives 1 - 1/1.55, about 35 units.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    float stretched = 1.f - 1.f / (std::abs(overStretching) * RUBBER_STIFFNESS / viewSize + 1.f);
    return stretched * viewSize * (overStretching < 0.f ? -1.f : 1.f);
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* content = m_content.Get();
    if (!content) return;
    Vec2 current = content->AnchoredPosition();
    // A switched-off axis keeps its present coordinate, whatever the caller worked out for it.
    if (!m_horizontal) position.x = current.x;
    if (!m_vertical) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    // The content box is stale once the content has moved, and callers go on to read it.
    UpdateBounds();
}

// Stops a glide before the drag proper begins, so the old speed does not carry into the new one.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    m_velocity = Vec2(0.f);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !m_content) return;
    std::optional<Vec2> local = Viewport().ScreenPointToLocal(data.position, data.pressEventCamera.Get());
    if (!local) return;
    UpdateBounds();
    // Both starting points are taken together, so OnDrag can work from the whole distance since
    // the start and no error builds up between events.
    m_pointerStart = *local;
    m_contentStart = m_content->AnchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!m_dragging || !IsActiveAndEnabled() || !m_content) return;
    std::optional<Vec2> local = Viewport().ScreenPointToLocal(data.position, data.pressEventCamera.Get());
    if (!local) return;
    UpdateBounds();
    Vec2 position = m_contentStart + (*local - m_pointerStart);
    // The content box describes the content where it is now, so the delta is counted from the
    // current position, not from the start of the drag.
    Vec2 offset = CalculateOffset(position - m_content->AnchoredPosition());
    position += offset;
    // The position now sits exactly at the edge; elastic movement gives back part of the overrun.
    // Dragged 100 past the edge of a 100-unit view, the offset is -100 and the content ends about
    // 35 past it.
    if (m_movement == MovementType::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.f) position[axis] -= RubberDelta(offset[axis], m_viewBounds.Size()[axis]);
    SetContentPosition(position);
}

// The velocity is kept, for OnLateUpdate to glide on with.
void ScrollRect::OnEndDrag(PointerEventData&) {
    m_dragging = false;
}

void ScrollRect::OnDisable() {
    m_dragging = false;
    m_velocity = Vec2(0.f);
}

void ScrollRect::OnLateUpdate() {
    RectTransform* content = m_content.Get();
    if (!content) return;
    UpdateBounds();
    float dt = GetScene().Time().UnscaledDeltaTime();
    // A zero dt skips all motion, since the measured speed below divides by it.
    if (dt > 0.f) {
        Vec2 offset = CalculateOffset(Vec2(0.f));
        if (!m_dragging && (offset != Vec2(0.f) || m_velocity != Vec2(0.f))) {
            Vec2 position = content->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                bool enabled = axis == 0 ? m_horizontal : m_vertical;
                // An elastic axis that is past its edge springs back even without inertia;
                // otherwise the axis glides or stands still.
                if (enabled && m_movement == MovementType::Elastic && offset[axis] != 0.f) {
                    float speed = m_velocity[axis];
                    position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, m_elasticity, dt);
                    m_velocity[axis] = std::abs(speed) < STOP_SPEED ? 0.f : speed;
                } else if (enabled && m_inertia) {
                    // Raising the rate to dt makes the slowing independent of frame rate: at
                    // 0.135, a speed of 1000 is 135 after one second, however many frames that
                    // took.
                    m_velocity[axis] *= std::pow(m_deceleration, dt);
                    if (std::abs(m_velocity[axis]) < STOP_SPEED) m_velocity[axis] = 0.f;
                    position[axis] += m_velocity[axis] * dt;
                } else {
                    m_velocity[axis] = 0.f;
                }
            }
            if (m_movement == MovementType::Clamped)
                position += CalculateOffset(position - content->AnchoredPosition());
            SetContentPosition(position);
        }
        // Blending smooths out uneven pointer events: a frame of 0.02 s takes a fifth of the new
        // speed. The cap matters for frames longer than 0.1 s. This must run before the previous
        // position is updated below.
        if (m_dragging && m_inertia) {
            Vec2 measured = (content->AnchoredPosition() - m_previousPosition) / dt;
            m_velocity = glm::mix(m_velocity, measured, std::min(1.f, dt * VELOCITY_BLEND));
        }
    }
    bool moved = content->AnchoredPosition() != m_previousPosition;
    bool resized = m_viewBounds.min != m_previousViewBounds.min || m_viewBounds.max != m_previousViewBounds.max ||
                   m_contentBounds.min != m_previousContentBounds.min ||
                   m_contentBounds.max != m_previousContentBounds.max;
    if (moved || resized) {
        // Stored before the event is raised, so that if a listener moves the content, the next
        // frame sees the change and reports it too.
        m_previousPosition = content->AnchoredPosition();
        m_previousViewBounds = m_viewBounds;
        m_previousContentBounds = m_contentBounds;
        m_valueChanged.Invoke(NormalizedPosition());
    }
}

Vec2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    Vec2 result(0.f);
    for (int axis = 0; axis < 2; ++axis) {
        // A view of 0 to 100 over content of -50 to 250 hides 200 units, of which 50 lie before
        // the view, giving 0.25. Nothing hidden leaves no range to divide by, so the answer is 0
        // or 1.
        float hidden = m_contentBounds.Size()[axis] - m_viewBounds.Size()[axis];
        if (hidden <= 0.f)
            result[axis] = m_viewBounds.min[axis] > m_contentBounds.min[axis] ? 1.f : 0.f;
        else
            result[axis] = (m_viewBounds.min[axis] - m_contentBounds.min[axis]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedAxis(position.x, RectTransform::HORIZONTAL);
    SetNormalizedAxis(position.y, RectTransform::VERTICAL);
}

// The inverse of NormalizedPosition for one axis: 0.25 with 200 hidden puts the content's low edge
// 50 below the view's. The value is not clamped, and the axis switches are not consulted, so code
// can scroll an axis that the player cannot.
void ScrollRect::SetNormalizedAxis(float value, RectTransform::Axis axis) {
    RectTransform* content = m_content.Get();
    if (!content) return;
    UpdateBounds();
    float hidden = m_contentBounds.Size()[axis] - m_viewBounds.Size()[axis];
    float contentMin = m_viewBounds.min[axis] - value * hidden;
    Vec2 anchored = content->AnchoredPosition();
    float target = anchored[axis] + contentMin - m_contentBounds.min[axis];
    if (std::abs(target - anchored[axis]) > MIN_MOVE) {
        anchored[axis] = target;
        content->SetAnchoredPosition(anchored);
        // Otherwise a glide under way would carry the content off the position just set.
        m_velocity[axis] = 0.f;
        UpdateBounds();
    }
}

} // namespace Engine
