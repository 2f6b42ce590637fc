#include "engine/animation/TwoBoneIK.h"

#include "engine/scene/Links.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float EPSILON = 1e-5f;
// A straight arm is held just short of full length, so the elbow keeps a side to bend to.
constexpr float FULL_REACH = 0.9999f;

/// The shortest rotation that turns direction `from` into direction `to`.
Quat FromTo(Vec3 from, Vec3 to) {
    from = glm::normalize(from);
    to = glm::normalize(to);
    float d = glm::dot(from, to);
    if (d > 1.f - 1e-6f) return Quat(1.f, 0.f, 0.f, 0.f);
    if (d < -1.f + 1e-6f) {
        Vec3 axis = glm::cross(from, std::abs(from.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
        return glm::angleAxis(PI, glm::normalize(axis));
    }
    Vec3 axis = glm::cross(from, to);
    return glm::normalize(Quat(1.f + d, axis.x, axis.y, axis.z));
}

/// Turns a joint in the world so that its child at `child` comes to lie along `toward` from it.
void Aim(Object& joint, Vec3 child, Vec3 toward) {
    Vec3 from = child - joint.Position();
    if (glm::length(from) < EPSILON || glm::length(toward) < EPSILON) return;
    joint.SetRotation(glm::normalize(FromTo(from, toward) * joint.Rotation()));
}

} // namespace

void TwoBoneIK::Fields(FieldVisitor& v) {
    LinkRef(v, "m_upper", m_upper);
    LinkRef(v, "m_lower", m_lower);
    LinkRef(v, "m_end", m_end);
    LinkRef(v, "m_target", m_target);
    LinkRef(v, "m_pole", m_pole);
    v.Field("m_weight", m_weight);
    v.Field("m_matchRotation", m_matchRotation);
}

void TwoBoneIK::SetChain(Object& upper, Object& lower, Object& end) {
    m_upper = Ref<Object>(upper);
    m_lower = Ref<Object>(lower);
    m_end = Ref<Object>(end);
}

void TwoBoneIK::SetTarget(Object* target) {
    m_target = Ref<Object>(target);
}

void TwoBoneIK::SetPole(Object* pole) {
    m_pole = Ref<Object>(pole);
}

void TwoBoneIK::OnLateUpdate() {
    Solve();
}

void TwoBoneIK::Solve() {
    if (Object* target = m_target.Get()) {
        SolveToward(target->Position());
        if (m_matchRotation && m_end)
            m_end->SetRotation(glm::slerp(m_end->Rotation(), target->Rotation(), Clamp01(m_weight)));
    }
}

void TwoBoneIK::SolveToward(Vec3 goal) {
    Object* upper = m_upper.Get();
    Object* lower = m_lower.Get();
    Object* end = m_end.Get();
    if (!upper || !lower || !end || m_weight <= 0.f) return;

    const Vec3 a = upper->Position(), b = lower->Position(), c = end->Position();
    const float upperLength = glm::distance(a, b), lowerLength = glm::distance(b, c);
    if (upperLength < EPSILON || lowerLength < EPSILON) return;

    const Vec3 target = glm::mix(c, goal, Clamp01(m_weight));
    Vec3 toTarget = target - a;
    const float distance = glm::length(toTarget);
    if (distance < EPSILON) return;
    const Vec3 dir = toTarget / distance;
    const float reach =
        std::clamp(distance, std::abs(upperLength - lowerLength) + EPSILON, (upperLength + lowerLength) * FULL_REACH);

    // The plane the arm bends in: toward the pole, else the way the elbow already points.
    Vec3 bend(0.f);
    for (Vec3 hint : {m_pole ? m_pole->Position() - a : Vec3(0.f), b - a, c - a}) {
        bend = hint - dir * glm::dot(hint, dir);
        if (glm::length(bend) > EPSILON) break;
    }
    if (glm::length(bend) <= EPSILON) bend = glm::cross(dir, std::abs(dir.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0));
    bend = glm::normalize(bend);

    // The law of cosines places the elbow; the hand goes on the line to the target.
    float cosShoulder =
        (upperLength * upperLength + reach * reach - lowerLength * lowerLength) / (2.f * upperLength * reach);
    cosShoulder = std::clamp(cosShoulder, -1.f, 1.f);
    const float sinShoulder = std::sqrt(1.f - cosShoulder * cosShoulder);
    const Vec3 elbow = a + dir * (upperLength * cosShoulder) + bend * (upperLength * sinShoulder);
    const Vec3 hand = a + dir * reach;

    Aim(*upper, b, elbow - a);
    Aim(*lower, end->Position(), hand - lower->Position());
}

} // namespace Engine
