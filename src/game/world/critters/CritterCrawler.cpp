/*
 * Moves a walking critter by alternating a wander handler with a timed rest. UpdateWander gathers
 * a follow suggestion, overrides the steering while the ground is blocked, then moves and faces
 * along the resulting vector. The side chosen for a turn is held in m_useTargetAngle and
 * m_angleSpeed from one frame to the next until the ground is free again.
 */
#include "game/world/critters/CritterCrawler.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace Game {

void CritterCrawler::Fields(Engine::FieldVisitor& v) {
    CritterWanderer::Fields(v);
    v.Field("m_wanderSpeed", m_wanderSpeed);
    v.Field("m_chaseSpeed", m_chaseSpeed);
    v.Field("m_perchTime", m_perchTime);
    v.Field("m_wanderTime", m_wanderTime);
    v.Field("m_avoidUncutGrass", m_avoidUncutGrass);
}

void CritterCrawler::SetupStates() {
    m_wander.Init(m_wanderProps);
    m_fsm.SetUpdateFunc(STATE_WANDER, [this] { UpdateWander(); });
    m_fsm.SetUpdateFunc(STATE_PERCH, [this] { UpdatePerch(); });
}

void CritterCrawler::Init(Level* level, bool active) {
    CritterWanderer::Init(level, active);
    SetupStates();
    m_fsm.SetState(STATE_WANDER);
}

void CritterCrawler::InitForOffscreenRender() {
    CritterWanderer::InitForOffscreenRender();
    SetupStates();
    m_fsm.SetState(STATE_PERCH);
    UpdatePerch();
    OnUpdate();
}

void CritterCrawler::OnUpdate() {
    m_time += Dt();
    // Pausing stops both walking and the state handlers, while m_time and UpdateBase carry on.
    if (State() != CritterState::PAUSED) m_fsm.Update(Dt());
    UpdateBase();
}

void CritterCrawler::UpdatePerch() {
    if (IsRenderMode()) return;
    if (m_fsm.Time() > m_perchTime || IsMowerNear()) m_fsm.SetState(STATE_WANDER);
}

void CritterCrawler::UpdateWander() {
    std::optional<Engine::Vec3> suggested;
    const FollowState follow = GetFollowState(suggested);
    // The suggestion is a direction, turned into degrees for the steering: (0, 1) becomes 90.
    if (suggested) m_wander.ForceTargetAngle(std::atan2(suggested->y, suggested->x) * Engine::RAD_TO_DEG, 0.2f, Now());
    Engine::Object& self = GetObject();
    const bool blocked = IsUncutGrassUnder() || IsPositionInBlocker(Engine::Vec2(self.Position()));
    if (blocked) {
        // The side is picked only on the first blocked frame. Picking again each frame could flip
        // the sign and leave the critter jittering at the edge.
        if (!m_useTargetAngle) {
            m_useTargetAngle = true;
            if (suggested) {
                const Engine::Vec3 r = self.Right();
                const float cross = r.x * suggested->y - r.y * suggested->x;
                m_angleSpeed = cross < 0.f ? TURN_RATE : -TURN_RATE;
            } else {
                m_angleSpeed = Engine::SharedRandom().Value() < 0.5f ? TURN_RATE : -TURN_RATE;
            }
        }
        // The target is set 20 degrees from the current heading on each blocked frame, so it keeps
        // moving ahead and the turn goes on until the way is free.
        m_wander.ForceTargetAngle(Heading() + m_angleSpeed, TURN_LERP, Now());
    } else {
        m_useTargetAngle = false;
        m_angleSpeed = 0.f;
    }
    m_wander.Update(Now());
    const Engine::Vec3 r = self.Right();
    const Engine::Vec2 v = m_wander.GetVector(Engine::Vec2(r.x, r.y));
    const float speed = follow == FollowState::TOO_FAR ? m_chaseSpeed : m_wanderSpeed;
    self.Translate(Engine::Vec3(v * speed * Dt(), 0.f), true);
    FaceAngle(std::atan2(v.y, v.x) * Engine::RAD_TO_DEG);
    // It rests only on free ground and never while it is too far behind, since resting would widen
    // the gap.
    if (!blocked && m_fsm.Time() > m_wanderTime && follow != FollowState::TOO_FAR) m_fsm.SetState(STATE_PERCH);
}

} // namespace Game
