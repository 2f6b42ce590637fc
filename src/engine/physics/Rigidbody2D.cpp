/*
 * Holds a body's settings and motion in members and passes changes on to the Box2D body when there
 * is one, so the setters also work without it. Forces and move targets are only recorded here, and
 * mass changes only raise a flag. Enabling registers the component with the scene's physics world
 * and disabling removes it. Angles are converted between degrees and radians where they cross to
 * Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <box2d/box2d.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {
b2BodyType ToBox2D(BodyType2D type) {
    switch (type) {
    case BodyType2D::Kinematic:
        return b2_kinematicBody;
    case BodyType2D::Static:
        return b2_staticBody;
    case BodyType2D::Dynamic:
        break;
    }
    return b2_dynamicBody;
}
} // namespace

Pose2D Pose2D::Of(const Object& object) {
    Vec3 position = object.Position();
    // Turning the x axis and measuring its heading gives the angle in the plane even when the
    // object is tilted; a heading of (0,1) gives 90.
    Vec3 heading = object.Rotation() * Vec3(1.f, 0.f, 0.f);
    return {Vec2(position), std::atan2(heading.y, heading.x) * RAD_TO_DEG};
}

void Rigidbody2D::SetType(BodyType2D type) {
    m_type = type;
    if (m_body) {
        m_body->SetType(ToBox2D(type));
        // Box2D recomputes the mass from the fixtures when the type changes, so m_mass has to be
        // applied again. Fixing the rotation does the same.
        m_massDirty = true;
    }
}

Vec2 Rigidbody2D::Position() const {
    return Vec2(GetObject().Position());
}

float Rigidbody2D::Rotation() const {
    return Pose2D::Of(GetObject()).angle;
}

Vec2 Rigidbody2D::Velocity() const {
    // While a move is pending, m_velocity holds the body's own velocity, which is what callers
    // should see.
    if (!m_body || m_hasMoveTarget) return m_velocity;
    b2Vec2 v = m_body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    m_velocity = velocity;
    if (m_body && !m_hasMoveTarget) m_body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const {
    return m_body ? m_body->GetAngularVelocity() * RAD_TO_DEG : m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    m_angularVelocity = degreesPerSecond;
    if (m_body) m_body->SetAngularVelocity(degreesPerSecond * DEG_TO_RAD);
}

void Rigidbody2D::AddForce(Vec2 force) {
    m_force += force;
}

void Rigidbody2D::MovePosition(Vec2 target) {
    // Must run before the flag is set, since Velocity() then returns the stored value. A second
    // call before the move is done replaces only the target and keeps the velocity saved first.
    if (!m_hasMoveTarget) m_velocity = Velocity();
    m_moveTarget = target;
    m_hasMoveTarget = true;
}

void Rigidbody2D::SetMass(float mass) {
    // Zero or negative masses are ignored and the old one stays.
    m_mass = mass > 0.f ? mass : m_mass;
    m_massDirty = true;
}

void Rigidbody2D::SetLinearDrag(float drag) {
    m_linearDrag = drag;
    if (m_body) m_body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    m_angularDrag = drag;
    if (m_body) m_body->SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    m_freezeRotation = freeze;
    if (m_body) {
        m_body->SetFixedRotation(freeze);
        m_massDirty = true;
    }
}

void Rigidbody2D::SetSimulated(bool simulated) {
    m_simulated = simulated;
    if (m_body) m_body->SetEnabled(simulated);
}

bool Rigidbody2D::IsTouchingLayers(uint32_t layerMask) const {
    return m_world && m_world->IsTouchingLayers(nullptr, this, layerMask);
}

Pose2D Rigidbody2D::InterpolatedPose() const {
    if (!m_interpolate) return m_currentPose;
    float t = PhysicsWorld2D::StepFraction(GetScene().Time());
    return {glm::mix(m_previousPose.position, m_currentPose.position, t),
            Lerp(m_previousPose.angle, m_currentPose.angle, t)};
}

Mat4 Rigidbody2D::DrawCorrection() const {
    // A changed transform version means something moved the object since the last sync, so the
    // stored poses no longer describe it.
    if (!m_interpolate || !m_body || GetObject().TransformVersion() != m_syncedVersion) return Mat4(1.f);
    Pose2D drawn = InterpolatedPose();
    // Applied right to left: the current position goes to the origin, the angle difference is
    // turned there, and the result is placed at the drawn position.
    Mat4 m = glm::translate(Mat4(1.f), Vec3(drawn.position, 0.f));
    m = glm::rotate(m, (drawn.angle - m_currentPose.angle) * DEG_TO_RAD, Vec3(0.f, 0.f, 1.f));
    return glm::translate(m, Vec3(-m_currentPose.position, 0.f));
}

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld2D* world = GetScene().GetSystem<PhysicsWorld2D>())
        world->AddBody(*this);
    else
        Log::Errorf("Rigidbody2D on '{}': the scene has no PhysicsWorld2D", GetObject().Name());
}

void Rigidbody2D::OnDisable() {
    if (m_world) m_world->RemoveBody(*this);
}

void Rigidbody2D::Fields(FieldVisitor& v) {
    // Only settings are visited; velocities, force and move target are not.
    v.Field("m_bodyType", m_type);
    v.Field("m_mass", m_mass);
    v.Field("m_linearDrag", m_linearDrag);
    v.Field("m_angularDrag", m_angularDrag);
    v.Field("m_freezeRotation", m_freezeRotation);
    v.Field("m_simulated", m_simulated);
    v.Field("m_interpolate", m_interpolate);
}

} // namespace Engine
