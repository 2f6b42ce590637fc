#pragma once
/// Bends a chain of three joints (shoulder, elbow, hand: `m_upper`, `m_lower`, `m_end`, each a child of
/// the one before, directly or not) so the hand reaches a target, the elbow pointing toward a pole
/// hint (or staying on the side it bends to now). A target out of reach gets the arm held straight
/// toward it; a target on the shoulder leaves the arm as it is. Bone lengths never change.
///
/// It solves after every update, so it works on the pose the frame's animation left; `m_weight`
/// moves the hand only part of the way, and `m_matchRotation` turns the hand to the target's rotation.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Object;

class TwoBoneIK : public Component {
public:
    void SetChain(Object& upper, Object& lower, Object& end);
    void SetTarget(Object* target);
    void SetPole(Object* pole);
    void SetWeight(float weight) { m_weight = weight; }
    void SetMatchRotation(bool match) { m_matchRotation = match; }

    /// Solves now toward the target object.
    void Solve();
    /// Solves now toward a world point.
    void SolveToward(Vec3 target);

    void Fields(FieldVisitor& v) override;

protected:
    void OnLateUpdate() override;

private:
    Ref<Object> m_upper;
    Ref<Object> m_lower;
    Ref<Object> m_end;
    Ref<Object> m_target;
    Ref<Object> m_pole;
    float m_weight = 1.f;
    bool m_matchRotation = false;
};

} // namespace Engine
