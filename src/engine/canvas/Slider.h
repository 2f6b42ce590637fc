#pragma once
/// A value between a minimum and a maximum (whole numbers only, if asked), set by pressing or dragging along
/// its track. The fill rectangle stretches from the start to the value and the handle sits at the value; both
/// are children of containers that span the track. ValueChanged tells of every change, unless it was made
/// with SetValueWithoutNotify. The handle's graphic can be tinted like any other.

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Selectable.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Graphic;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);
    SliderDirection Direction() const { return m_direction; }
    void SetDirection(SliderDirection direction);

    float Value() const { return m_value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// 0 to 1 across the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float value) { SetValue(Lerp(m_min, m_max, value)); }
    Event<float>& ValueChanged() { return m_valueChanged; }

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);
    RectTransform* HandleRect() const { return m_handle.Get(); }
    /// The graphic on the handle, to tint; null without one.
    Graphic* HandleGraphic() const;

    uint32_t HandledPointerEvents() const override;
    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    void Fields(FieldVisitor& v) override;

protected:
    void OnCreate() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    RectTransform::Axis Axis() const;
    bool Reversed() const;

    float m_min = 0.f;
    float m_max = 1.f;
    bool m_wholeNumbers = false;
    float m_value = 0.f;
    SliderDirection m_direction = SliderDirection::LeftToRight;
    Ref<RectTransform> m_fill;
    Ref<RectTransform> m_handle;
    // Where on the handle the press landed, so that grabbing it does not make it jump.
    Vec2 m_grabOffset{0.f};
    Event<float> m_valueChanged;
};

} // namespace Engine
