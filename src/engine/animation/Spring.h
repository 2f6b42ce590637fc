#pragma once
/// Makes an object lag behind its parent and wobble back into place, like a bobbing head or an antenna.
/// A damped spring pulls the object's world position, rotation or both toward a target local pose
/// (where it was when created, unless set): when the parent lurches the object is left behind for a
/// moment, overshoots and settles.
///
/// It is tuned by how often it swings (`m_frequency`, in swings a second) and how quickly the swing
/// dies (`m_damping`: 0 rings for ever, 1 settles without overshoot). It runs after every update, so it
/// follows wherever the frame moved the parent, in steps small enough to stay steady at any frame time.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Spring : public Component {
public:
    void SetTargetLocalPosition(Vec3 p) { m_targetPosition = p; }
    Vec3 TargetLocalPosition() const { return m_targetPosition; }
    void SetTargetLocalRotation(Quat q) { m_targetRotation = q; }
    Quat TargetLocalRotation() const { return m_targetRotation; }

    void SetFrequency(float swingsPerSecond) { m_frequency = swingsPerSecond; }
    void SetDamping(float ratio) { m_damping = ratio; }
    void SetFollowPosition(bool follow) { m_followPosition = follow; }
    void SetFollowRotation(bool follow) { m_followRotation = follow; }

    /// A knock: world units a second, and an axis (world) whose length is degrees a second.
    void AddVelocity(Vec3 velocity) { m_velocity += velocity; }
    void AddAngularVelocity(Vec3 degreesPerSecond) { m_angularVelocity += degreesPerSecond * DEG_TO_RAD; }
    /// Puts it on its target at rest.
    void Settle();
    Vec3 Velocity() const { return m_velocity; }
    /// Degrees a second about the world axis it points along.
    Vec3 AngularVelocity() const { return m_angularVelocity * RAD_TO_DEG; }

    /// Moves the spring on by hand (the late update does this each frame with the scene's time).
    void Step(float seconds);

    void Fields(FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void StepOnce(float dt);
    Vec3 TargetWorldPosition() const;
    Quat TargetWorldRotation() const;

    // Authored
    float m_frequency = 2.f;
    float m_damping = 0.3f;
    bool m_followPosition = true;
    bool m_followRotation = false;
    /// How far (world units) and how much (degrees) it may lag; 0 is no limit.
    float m_maxDistance = 0.f;
    float m_maxAngle = 0.f;

    // Running
    Vec3 m_targetPosition{0.f};
    Quat m_targetRotation{1.f, 0.f, 0.f, 0.f};
    Vec3 m_position{0.f}; // world
    Quat m_rotation{1.f, 0.f, 0.f, 0.f};
    Vec3 m_velocity{0.f};
    Vec3 m_angularVelocity{0.f}; // radians a second, world
};

} // namespace Engine
