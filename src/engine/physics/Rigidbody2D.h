#pragma once
/// A 2D rigid body in the lawn's plane: no gravity, z ignored. The colliders on its object and below
/// it (down to the next body) move with it. The object's transform and the body stay one: after each
/// step the body's pose is written to the transform (z and tilt kept), and a transform written by
/// anyone else (a tween, a teleport) reaches the body before the next step or query.
///
/// Dynamic bodies are pushed by contacts; kinematic ones move only by velocity and MovePosition and
/// push dynamic ones; static ones never move by themselves. Contacts need at least one dynamic body.
/// Angles are degrees, angular velocities degrees per second.
///
/// Drawing between steps: with interpolation on, the renderer draws the body's subtree at
/// InterpolatedPose() by premultiplying DrawCorrection() onto those objects' world matrices. The
/// correction is the identity whenever the transform was moved since the last step.

#include "engine/physics/Contact2D.h"
#include "engine/scene/Component.h"

#include <cstdint>

class b2Body;

namespace Engine {

class Object;
class PhysicsWorld2D;

enum class BodyType2D { Dynamic, Kinematic, Static };

/// A placement in the plane: position and rotation about z in degrees.
struct Pose2D {
    Vec2 position{0.f};
    float angle = 0.f;

    /// An object's world pose in the plane: its x, y and the heading of its local x axis.
    static Pose2D Of(const Object& object);
};

class Rigidbody2D final : public Component {
public:
    Rigidbody2D() = default;
    explicit Rigidbody2D(BodyType2D type) : m_type(type) {}

    BodyType2D Type() const { return m_type; }
    void SetType(BodyType2D type);

    /// The body's pose: the object's world x, y and rotation about z.
    Vec2 Position() const;
    float Rotation() const;

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// A force through the centre of mass for the next step only.
    void AddForce(Vec2 force);
    /// Moves the body to `target` during the next step. A dynamic body is still stopped by what it
    /// hits and pushes what it can; its own velocity is kept for the steps after.
    void MovePosition(Vec2 target);

    float Mass() const { return m_mass; }
    void SetMass(float mass);
    float LinearDrag() const { return m_linearDrag; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    bool IsRotationFrozen() const { return m_freezeRotation; }
    void SetFreezeRotation(bool freeze);
    /// A body that is not simulated neither moves nor touches anything, and its colliders answer no
    /// query; its transform may still be moved (by a tween) and it picks up from there when simulated.
    bool IsSimulated() const { return m_simulated; }
    void SetSimulated(bool simulated);

    /// As of the last step: one of its colliders touches a collider on one of these layers.
    bool IsTouchingLayers(uint32_t layerMask) const;

    // Drawing between steps (see above).
    bool Interpolates() const { return m_interpolate; }
    void SetInterpolate(bool interpolate) { m_interpolate = interpolate; }
    Pose2D PreviousPose() const { return m_previousPose; }
    Pose2D CurrentPose() const { return m_currentPose; }
    Pose2D InterpolatedPose() const;
    Mat4 DrawCorrection() const;

    ContactEvents2D::Signal& CollisionEntered() { return m_events.collisionEnter; }
    ContactEvents2D::Signal& CollisionStayed() { return m_events.collisionStay; }
    ContactEvents2D::Signal& CollisionExited() { return m_events.collisionExit; }
    ContactEvents2D::Signal& TriggerEntered() { return m_events.triggerEnter; }
    ContactEvents2D::Signal& TriggerStayed() { return m_events.triggerStay; }
    ContactEvents2D::Signal& TriggerExited() { return m_events.triggerExit; }

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;

    BodyType2D m_type = BodyType2D::Dynamic;
    float m_mass = 1.f;
    float m_linearDrag = 0.f;
    float m_angularDrag = 0.05f;
    bool m_freezeRotation = false;
    bool m_simulated = true;
    bool m_interpolate = false;

    // Kept here while no simulated body exists, and handed over when one does.
    Vec2 m_velocity{0.f};
    float m_angularVelocity = 0.f;
    Vec2 m_force{0.f};
    Vec2 m_moveTarget{0.f};
    bool m_hasMoveTarget = false;

    ContactEvents2D m_events;
    Pose2D m_previousPose;
    Pose2D m_currentPose;

    // Owned by the physics world while registered.
    PhysicsWorld2D* m_world = nullptr;
    b2Body* m_body = nullptr;
    uint32_t m_syncedVersion = 0;
    bool m_massDirty = true;
};

} // namespace Engine
