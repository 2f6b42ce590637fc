/*
 * Maps a pointer position along a track to a value, and the value back to the anchors of a fill
 * and a handle. Input goes from UpdateDrag through SetNormalizedValue to Set, which clamps,
 * stores, redraws and then notifies. Direction matters only where positions and fractions are
 * converted, so the stored value does not depend on it.
 */
#include "engine/canvas/Slider.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Slider::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("m_minValue", m_min);
    v.Field("m_maxValue", m_max);
    v.Field("m_wholeNumbers", m_wholeNumbers);
    v.Field("m_value", m_value);
    v.Field("m_direction", m_direction);
    LinkRef(v, "m_fillRect", m_fill);
    LinkRef(v, "m_handleRect", m_handle);
}

// The visuals are refreshed even if Set finds the value unchanged, because its place may differ: 5
// sits halfway in 0 to 10 but a quarter along 0 to 20.
void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection direction) {
    m_direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    m_fill = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    m_handle = handle;
    UpdateVisuals();
}

Graphic* Slider::HandleGraphic() const {
    RectTransform* handle = m_handle.Get();
    return handle ? handle->GetObject().GetComponent<Graphic>() : nullptr;
}

RectTransform::Axis Slider::Axis() const {
    bool horizontal = m_direction == SliderDirection::LeftToRight || m_direction == SliderDirection::RightToLeft;
    return horizontal ? RectTransform::HORIZONTAL : RectTransform::VERTICAL;
}

bool Slider::Reversed() const {
    return m_direction == SliderDirection::RightToLeft || m_direction == SliderDirection::TopToBottom;
}

float Slider::ClampValue(float value) const {
    // The bounds are sorted because std::clamp needs them in order, which lets a range run from
    // high to low.
    float v = std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
    return m_wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
    // An empty range has no fraction to measure, so the value counts as being at the start.
    if (m_min == m_max) return 0.f;
    return InverseLerp(m_min, m_max, m_value);
}

void Slider::Set(float value, bool notify) {
    float v = ClampValue(value);
    // An unchanged value ends here, so a listener that sets the same value again does not cause a
    // loop.
    if (v == m_value) return;
    m_value = v;
    UpdateVisuals();
    if (notify) m_valueChanged.Invoke(m_value);
}

// Only anchors are set; the cross axis keeps the full 0 to 1. At 0.3, a left-to-right fill spans 0
// to 0.3, while a reversed one spans 0.7 to 1 with its handle at 0.7.
void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    RectTransform::Axis axis = Axis();
    if (RectTransform* fill = m_fill.Get()) {
        Vec2 lo(0.f), hi(1.f);
        if (Reversed())
            lo[axis] = 1.f - n;
        else
            hi[axis] = n;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = m_handle.Get()) {
        Vec2 lo(0.f), hi(1.f);
        float at = Reversed() ? 1.f - n : n;
        lo[axis] = hi[axis] = at;
        handle->SetAnchors(lo, hi);
    }
}

uint32_t Slider::HandledPointerEvents() const {
    return Selectable::HandledPointerEvents() | INITIALIZE_DRAG | DRAG;
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // The track is the container the handle (or else the fill) moves in.
    RectTransform* moving = m_handle ? m_handle.Get() : m_fill.Get();
    if (!moving) return;
    RectTransform* track = RectTransform::ParentOf(moving->GetObject());
    if (!track) return;
    std::optional<Vec2> local = track->ScreenPointToLocal(data.position, data.pressEventCamera.Get());
    if (!local) return;
    RectTransform::Axis axis = Axis();
    Rect r = track->GetRect();
    float length = r.Size()[axis];
    if (length <= 0.f) return;
    // On a track from -100 to 100, a pointer at 30 with a grab offset of 5 gives (25 + 100) / 200
    // = 0.625.
    float along = ((*local - m_grabOffset)[axis] - r.Min()[axis]) / length;
    along = std::clamp(along, 0.f, 1.f);
    SetNormalizedValue(Reversed() ? 1.f - along : along);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base runs first, so the press is recorded even when the slider may not be used.
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    // Cleared on each press, or an offset from an earlier grab would shift a press on the track.
    m_grabOffset = Vec2(0.f);
    RectTransform* handle = m_handle.Get();
    // Pressing the handle only notes the offset and leaves the value alone; pressing elsewhere
    // moves the value there at once.
    if (handle && handle->ContainsScreenPoint(data.position, data.pressEventCamera.Get())) {
        RectTransform* track = RectTransform::ParentOf(handle->GetObject());
        std::optional<Vec2> local =
            track ? track->ScreenPointToLocal(data.position, data.pressEventCamera.Get()) : std::nullopt;
        if (local) m_grabOffset = *local - Vec2(handle->GetObject().LocalPosition());
    } else {
        UpdateDrag(data);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    // The handle should follow the pointer from the first movement, without a dead distance.
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data) {
    // Asked on each event, since the slider may be disabled in the middle of a drag.
    if (IsInteractable()) UpdateDrag(data);
}

} // namespace Engine
