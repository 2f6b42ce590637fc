#pragma once
/// A view that the player drags to move its content inside a viewport, horizontally, vertically or both.
/// Past the content's edges it either stops (clamped), stretches with resistance and springs back (elastic), or
/// lets go (unrestricted). Let go while moving, it glides on (inertia), slowing by `decelerationRate` each
/// second; the velocity can also be set from code. Its normalised position runs from 0 (left, bottom) to 1.
///
/// It takes the drags of everything inside it that does not take drags itself (a button passes them on), and
/// its begin/drag/end methods are public so that a widget that does take drags can forward them.

#include "engine/base/Math.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public PointerHandler {
public:
    static constexpr float DEFAULT_ELASTICITY = 0.1f;
    static constexpr float DEFAULT_DECELERATION = 0.135f;
    /// Below this speed (units a second) gliding stops.
    static constexpr float STOP_SPEED = 1.f;

    RectTransform* Content() const { return m_content.Get(); }
    void SetContent(RectTransform* content) { m_content = content; }
    /// The rectangle the content shows through: its own object's when unset.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport = viewport; }
    void SetAxes(bool horizontal, bool vertical) { m_horizontal = horizontal, m_vertical = vertical; }
    MovementType Movement() const { return m_movement; }
    void SetMovement(MovementType movement) { m_movement = movement; }
    void SetElasticity(float seconds) { m_elasticity = seconds; }
    bool HasInertia() const { return m_inertia; }
    void SetInertia(bool inertia) { m_inertia = inertia; }
    float DecelerationRate() const { return m_deceleration; }
    void SetDecelerationRate(float rate) { m_deceleration = rate; }

    Vec2 Velocity() const { return m_velocity; }
    void SetVelocity(Vec2 velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = Vec2(0.f); }
    bool IsDragging() const { return m_dragging; }

    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, RectTransform::HORIZONTAL); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, RectTransform::VERTICAL); }
    /// The normalised position, whenever the content moves.
    Event<Vec2>& ValueChanged() { return m_valueChanged; }

    uint32_t HandledPointerEvents() const override { return INITIALIZE_DRAG | BEGIN_DRAG | DRAG | END_DRAG; }
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    void Fields(FieldVisitor& v) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Box {
        Vec2 min{0.f}, max{0.f};
        Vec2 Size() const { return max - min; }
    };
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void SetNormalizedAxis(float value, RectTransform::Axis axis);
    static float RubberDelta(float overStretching, float viewSize);

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movement = MovementType::Elastic;
    float m_elasticity = DEFAULT_ELASTICITY;
    bool m_inertia = true;
    float m_deceleration = DEFAULT_DECELERATION;

    Vec2 m_velocity{0.f};
    bool m_dragging = false;
    Vec2 m_pointerStart{0.f};
    Vec2 m_contentStart{0.f};
    Vec2 m_previousPosition{0.f};
    Box m_viewBounds;
    Box m_contentBounds;
    Box m_previousViewBounds;
    Box m_previousContentBounds;
    Event<Vec2> m_valueChanged;
};

} // namespace Engine
