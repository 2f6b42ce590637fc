/*
 * Swings an object after its target by integrating a damped spring in world space. Position,
 * rotation and both velocities are kept in the world between frames while the target is worked out
 * anew from the parent, so a parent's move shows up as lag. OnLateUpdate hands the frame's time to
 * Step, which cuts it into StepOnce calls and then writes the local pose once.
 */
#include "engine/animation/Spring.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Semi-implicit Euler stays steady well past ten swings a second at this step.
constexpr float MAX_STEP = 1.f / 240.f;

/// The rotation vector (axis times radians, the short way round) that turns `from` into `to`.
Vec3 RotationBetween(Quat from, Quat to) {
    Quat d = to * glm::inverse(from);
    // A quaternion and its negative are the same rotation. A turn of 270 degrees has w about
    // -0.71; negated, it reads as 90 degrees the other way.
    if (d.w < 0.f) d = -d;
    Vec3 axis(d.x, d.y, d.z);
    float s = glm::length(axis);
    if (s < 1e-7f) return Vec3(0.f);
    float angle = 2.f * std::atan2(s, d.w);
    return axis / s * angle;
}

Quat FromRotationVector(Vec3 v) {
    float angle = glm::length(v);
    if (angle < 1e-9f) return Quat(1.f, 0.f, 0.f, 0.f);
    return glm::angleAxis(angle, v / angle);
}

} // namespace

void Spring::Fields(FieldVisitor& v) {
    v.Field("m_frequency", m_frequency);
    v.Field("m_damping", m_damping);
    v.Field("m_followPosition", m_followPosition);
    v.Field("m_followRotation", m_followRotation);
    v.Field("m_maxDistance", m_maxDistance);
    v.Field("m_maxAngle", m_maxAngle);
}

void Spring::OnCreate() {
    m_targetPosition = GetObject().LocalPosition();
    m_targetRotation = GetObject().LocalRotation();
}

// The world pose goes stale while disabled; without this the object would swing in from where it
// was left.
void Spring::OnEnable() {
    Settle();
}

void Spring::Settle() {
    m_position = TargetWorldPosition();
    m_rotation = TargetWorldRotation();
    m_velocity = Vec3(0.f);
    m_angularVelocity = Vec3(0.f);
    if (m_followPosition) GetObject().SetLocalPosition(m_targetPosition);
    if (m_followRotation) GetObject().SetLocalRotation(m_targetRotation);
}

Vec3 Spring::TargetWorldPosition() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->TransformPoint(m_targetPosition) : m_targetPosition;
}

Quat Spring::TargetWorldRotation() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->Rotation() * m_targetRotation : m_targetRotation;
}

void Spring::OnLateUpdate() {
    Step(GetScene().Time().DeltaTime());
}

void Spring::Step(float seconds) {
    if (seconds <= 0.f) return;
    // Rounding up keeps each part within MAX_STEP: 0.01 s is 2.4 steps, so it runs as 3 of about
    // 0.0033 s.
    int steps = std::max(1, static_cast<int>(std::ceil(seconds / MAX_STEP)));
    float dt = seconds / steps;
    for (int i = 0; i < steps; ++i)
        StepOnce(dt);

    Object& o = GetObject();
    const Object* parent = o.Parent();
    if (m_followPosition) o.SetLocalPosition(parent ? parent->InverseTransformPoint(m_position) : m_position);
    if (m_followRotation)
        o.SetLocalRotation(glm::normalize(parent ? glm::inverse(parent->Rotation()) * m_rotation : m_rotation));
}

void Spring::StepOnce(float dt) {
    const float omega = 2.f * PI * std::max(m_frequency, 0.f);
    const float stiffness = omega * omega;
    // At a damping of 1 this is critical friction. The defaults, 2 swings and 0.3, give an omega
    // of about 12.6, a stiffness of 158 and a friction of 7.5.
    const float friction = 2.f * std::max(m_damping, 0.f) * omega;

    if (m_followPosition) {
        Vec3 target = TargetWorldPosition();
        // Velocity comes first and the position then moves by the new one; the steadiness of the
        // method rests on that order.
        m_velocity += (stiffness * (target - m_position) - friction * m_velocity) * dt;
        m_position += m_velocity * dt;
        Vec3 lag = m_position - target;
        if (m_maxDistance > 0.f && glm::length(lag) > m_maxDistance) {
            m_position = target + glm::normalize(lag) * m_maxDistance;
            // What pushes against the limit stops there.
            Vec3 out = glm::normalize(lag);
            // Only the outward part goes: with out (1, 0, 0), a velocity of (3, 1, 0) becomes (0,
            // 1, 0), and an inward one is kept.
            m_velocity -= out * std::max(0.f, glm::dot(m_velocity, out));
        }
    }
    if (m_followRotation) {
        Quat target = TargetWorldRotation();
        Vec3 error = RotationBetween(m_rotation, target);
        m_angularVelocity += (stiffness * error - friction * m_angularVelocity) * dt;
        // The turn multiplies from the left because the angular velocity is about world axes.
        m_rotation = glm::normalize(FromRotationVector(m_angularVelocity * dt) * m_rotation);
        if (m_maxAngle > 0.f) {
            // Measured from the target outward, the reverse of error, so a positive dot product
            // below means turning further away.
            Vec3 lag = RotationBetween(target, m_rotation);
            float angle = glm::length(lag);
            float limit = m_maxAngle * DEG_TO_RAD;
            if (angle > limit) {
                m_rotation = glm::normalize(FromRotationVector(lag / angle * limit) * target);
                Vec3 out = lag / angle;
                m_angularVelocity -= out * std::max(0.f, glm::dot(m_angularVelocity, out));
            }
        }
    }
}

} // namespace Engine
