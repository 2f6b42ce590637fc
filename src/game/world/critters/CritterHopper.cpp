/*
 * Moves a critter in tweened jumps that chain themselves. Entering the wander state starts Hop,
 * and each finished hop either starts another or enters the perch state, whose enter handler
 * cancels the tweens. UpdatePerch leads back to wandering, which starts a new run. The enter
 * handlers must therefore be registered before the first SetState.
 */
#include "game/world/critters/CritterHopper.h"

#include "game/world/critters/CritterHost.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace Game {

namespace {
constexpr float LAND_SECONDS = 0.1f;
}

void CritterHopper::OnCreate() {
    CritterWanderer::OnCreate();
    // Bumping into anything ends the run of hops.
    for (Engine::Collider2D* c : GetObject().GetComponentsInChildren<Engine::Collider2D>(true))
        c->CollisionEntered().Subscribe(*this, [this](const Engine::Contact2D&) {
            // Further contacts while resting would only restart the landing.
            if (m_fsm.GetState() == STATE_PERCH) return;
            // Perching first cancels the hop, which would otherwise go on writing the position
            // while the landing tween brings z to 0.
            m_fsm.SetState(STATE_PERCH);
            Tweens().MoveLocalAxis(GetObject(), 2, 0.f, LAND_SECONDS).Ease(Engine::Ease::InCubic);
        });
}

void CritterHopper::SetupStates() {
    m_wander.Init(m_wanderProps);
    // Nothing to do per frame: the tween moves the critter and its completion picks the next
    // state. Stopping m_fsm.Update on pause therefore does not itself stop a hop under way.
    m_fsm.SetUpdateFunc(STATE_WANDER, [] {});
    m_fsm.SetEnterFunc(STATE_WANDER, [this](const Tarn::FunctionalFSM::State&) { Hop(); });
    m_fsm.SetUpdateFunc(STATE_PERCH, [this] { UpdatePerch(); });
    m_fsm.SetEnterFunc(STATE_PERCH, [this](const Tarn::FunctionalFSM::State&) {
        m_hop.Cancel();
        Tweens().Cancel(*this);
    });
}

void CritterHopper::Init(Level* level, bool active) {
    CritterWanderer::Init(level, active);
    SetupStates();
    m_fsm.SetState(STATE_WANDER);
}

void CritterHopper::InitForOffscreenRender() {
    CritterWanderer::InitForOffscreenRender();
    SetupStates();
    m_fsm.SetState(STATE_PERCH);
}

void CritterHopper::Hop() {
    const CritterHost* host = CritterHost::Get();
    const bool mowing = host && host->IsMowing();
    // The new direction strays up to 80 degrees either way: from a heading of 90 it falls between
    // 10 and 170.
    float direction = Heading() + static_cast<float>(Engine::SharedRandom().Range(-HOP_SPREAD, HOP_SPREAD));
    if (mowing && IsOutsideLevelBounds()) {
        const Engine::Vec2 to = LevelBoundsCentre() - Engine::Vec2(GetObject().Position());
        direction = std::atan2(to.y, to.x) * Engine::RAD_TO_DEG;
    }
    FaceAngle(direction);
    Engine::Object& self = GetObject();
    const Engine::Vec3 from = self.LocalPosition();
    // The direction is a world heading; turned into the parent's frame so a rotated parent hops true.
    Engine::Vec3 dir{std::cos(direction * Engine::DEG_TO_RAD), std::sin(direction * Engine::DEG_TO_RAD), 0.f};
    if (const Engine::Object* parent = self.Parent()) dir = parent->InverseTransformDirection(dir);
    dir.z = 0.f;
    // Dropping z can shorten the vector, so it is normalised again to keep the full hop length. A
    // zero vector is left alone, as normalising it would divide by zero; the hop then goes
    // straight up and down.
    if (glm::dot(dir, dir) > 0.f) dir = glm::normalize(dir);
    const Engine::Vec3 to{from.x + dir.x * HOP_DISTANCE, from.y + dir.y * HOP_DISTANCE, 0.f};
    ++m_hops;
    m_hop = Tweens()
                .Value(*this, 0.f, 1.f, HOP_SECONDS,
                       [this, from, to](float p) {
                           Engine::Vec3 at = from + (to - from) * p;
                           // The arc peaks at z = -0.3 when p is 0.5 and is back at about 0 at the
                           // end, whatever height it started from.
                           at.z = -HOP_HEIGHT * std::sin(Engine::PI * p);
                           GetObject().SetLocalPosition(at);
                       })
                .Ease(Engine::Ease::InOutCubic)
                .OnComplete([this] {
                    // With a 0.4 chance of resting after each hop, an undisturbed run averages 2.5
                    // hops.
                    if (Engine::SharedRandom().Value() < REST_CHANCE)
                        m_fsm.SetState(STATE_PERCH);
                    else
                        Hop();
                });
}

void CritterHopper::UpdatePerch() {
    if (IsRenderMode()) return;
    if (m_fsm.Time() > REST_SECONDS || IsMowerNear()) m_fsm.SetState(STATE_WANDER);
}

void CritterHopper::OnUpdate() {
    m_time += Dt();
    if (State() != CritterState::PAUSED) m_fsm.Update(Dt());
    UpdateBase();
}

void CritterHopper::OnDestroy() {
    // The tween callbacks capture this, so they are cancelled before the base class tears down.
    m_hop.Cancel();
    Tweens().Cancel(*this);
    CritterWanderer::OnDestroy();
}

} // namespace Game
