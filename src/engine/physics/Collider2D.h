#pragma once
/// Base of the 2D colliders: a shape in the lawn's plane (z ignored) on the object's transform, so it
/// follows nested, rotated, scaled and mirrored parents. It belongs to the nearest enabled Rigidbody2D
/// on its object or an ancestor; without one it is a static collider of its own.
///
/// The object's layer is the collider's layer. Disabling the component takes it out of the simulation
/// and of every query. Setters reach the simulation at the next step or query. Own tests (Bounds,
/// OverlapPoint) always use the current transform; touching answers as of the last step.
///
/// Contacts arrive through the six events, after each physics step, in a stable order.

#include "engine/physics/Bounds2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;

namespace Engine {

class PhysicsWorld2D;
class Rigidbody2D;

class Collider2D : public Component {
public:
    Vec2 Offset() const { return m_offset; }
    void SetOffset(Vec2 offset);
    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool trigger);

    /// World-space box around the shape, from the current transform.
    Bounds2D Bounds() const;
    /// Whether a world point lies in the shape (boundary included), from the current transform.
    bool OverlapPoint(Vec2 world) const;
    /// The shape in world space, from the current transform.
    const Shape2D& WorldShape() const;
    /// The shape in the object's local space, offset included.
    const Shape2D& LocalShape() const;

    /// As of the last step: touching (or overlapping, for triggers) that collider / any collider on
    /// one of these layers.
    bool IsTouching(const Collider2D& other) const;
    bool IsTouchingLayers(uint32_t layerMask) const;
    /// The body this collider moves with, or null for a static collider (as of the last sync).
    Rigidbody2D* AttachedBody() const { return m_attached; }

    ContactEvents2D::Signal& CollisionEntered() { return m_events.collisionEnter; }
    ContactEvents2D::Signal& CollisionStayed() { return m_events.collisionStay; }
    ContactEvents2D::Signal& CollisionExited() { return m_events.collisionExit; }
    ContactEvents2D::Signal& TriggerEntered() { return m_events.triggerEnter; }
    ContactEvents2D::Signal& TriggerStayed() { return m_events.triggerStay; }
    ContactEvents2D::Signal& TriggerExited() { return m_events.triggerExit; }

    void Fields(FieldVisitor& v) override;

protected:
    /// The shape in the object's local space, offset included.
    virtual void BuildLocalShape(Shape2D& out) const = 0;
    /// Subclasses call this when their shape parameters change.
    void MarkShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;

    Vec2 m_offset{0.f};
    bool m_isTrigger = false;

    ContactEvents2D m_events;

    mutable Shape2D m_localShape;
    mutable bool m_localDirty = true;
    mutable Shape2D m_worldShape;
    mutable uint32_t m_worldShapeVersion = 0;

    // Owned by the physics world while registered.
    PhysicsWorld2D* m_world = nullptr;
    uint64_t m_serial = 0; // creation order among colliders: the order of contact events
    Rigidbody2D* m_attached = nullptr;
    b2Body* m_ownBody = nullptr; // the static body of a collider without a Rigidbody2D
    std::vector<b2Fixture*> m_fixtures;
    Affine2D m_builtRelative;
    uint32_t m_syncedVersion = 0;
    int m_layer = -1;
    bool m_needsRebuild = true;
};

} // namespace Engine
