/*
 * Drives a flying critter through two states, wandering and perching, and turns one wing angle
 * into mirrored rotations of two child objects. OnUpdate runs the state's handler first, since
 * that computes m_wingAngle, and only then poses the wings, so both belong to the same frame. Up
 * is negative z here: m_targetHeight is kept positive and subtracted. SetupStates has to register
 * the handlers before a state is set.
 */
#include "game/world/critters/CritterButterfly.h"

#include "framework/toolkit/ExtensionsFloat.h"
#include "game/world/critters/CritterHost.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace Game {

using Tarn::ExtensionsFloat;

namespace {
constexpr float FLAP_BASE = 7.f;
constexpr float REST_OPEN = 40.f;
constexpr float REST_SWING = 30.f;
constexpr float REST_RATE = 90.f;
constexpr float FLAP_OPEN = 80.f;
constexpr float PACE_MIN = 0.1f;
constexpr float PACE_MAX = 1.2f;
constexpr float SPEED_LERP = 0.2f;
constexpr float LIFT_PER_WING = 0.005f;
constexpr float RISE_LERP = 0.03f;
constexpr float SINK_LERP = 0.01f;
constexpr float SETTLED_Z = -0.01f;
constexpr float PERIOD_MIN = 0.5f;
constexpr float PERIOD_SPREAD = 5.f;
} // namespace

void CritterButterfly::Fields(Engine::FieldVisitor& v) {
    CritterWanderer::Fields(v);
    v.Field("m_speed", m_speed);
    v.Field("wing0", m_wing0Name);
    v.Field("wing1", m_wing1Name);
}

void CritterButterfly::FindWings() {
    // A wing that isn't found leaves its reference as it was; OnUpdate checks each wing
    // separately, so one can move without the other.
    if (Engine::Object* w = GetObject().FindDescendant(m_wing0Name)) m_wing0 = *w;
    if (Engine::Object* w = GetObject().FindDescendant(m_wing1Name)) m_wing1 = *w;
}

void CritterButterfly::SetupStates() {
    m_wander.Init(m_wanderProps);
    m_fsm.SetUpdateFunc(STATE_WANDER, [this] { UpdateWander(); });
    m_fsm.SetUpdateFunc(STATE_PERCH, [this] { UpdatePerch(); });
    FindWings();
}

void CritterButterfly::Init(Level* level, bool active) {
    CritterWanderer::Init(level, active);
    SetupStates();
    m_fsm.SetState(STATE_WANDER);
    // Larger butterflies beat more slowly: scale 2 gives 3.5, scale 0.5 gives 14. A scale of zero
    // or less counts as 1, which avoids dividing by zero.
    m_flapFrequency = FLAP_BASE / (m_inGameScale > 0.f ? m_inGameScale : 1.f);
}

void CritterButterfly::InitForOffscreenRender() {
    CritterWanderer::InitForOffscreenRender();
    SetupStates();
    m_fsm.SetState(STATE_PERCH);
    UpdatePerch();
    OnUpdate();
}

void CritterButterfly::RevealCritter(Engine::Vec3 position, bool isRare, bool onInitialize) {
    CritterWanderer::RevealCritter(position, isRare, onInitialize);
    m_targetHeight = HEIGHT_OVER_GRASS;
}

void CritterButterfly::OnUpdate() {
    m_time += Dt();
    m_fsm.Update(Dt());
    if (Engine::Object* w = m_wing0.Get()) w->SetLocalEuler({m_wingAngle, 0.f, 0.f});
    if (Engine::Object* w = m_wing1.Get()) w->SetLocalEuler({-m_wingAngle, 0.f, 0.f});
    UpdateBase();
}

void CritterButterfly::UpdatePerch() {
    m_wingAngle = REST_OPEN + REST_SWING * ExtensionsFloat::SinOfDegreesPositive(m_time * REST_RATE);
    // An offscreen render needs only the wing angle; leaving here keeps it perched.
    if (IsRenderMode()) return;
    // m_statePeriod was drawn on landing and lies between 0.5 and 5.5 seconds; a nearby mower cuts
    // the rest short.
    if (m_fsm.Time() > m_statePeriod || IsMowerNear()) {
        m_fsm.SetState(STATE_WANDER);
        m_targetHeight = HEIGHT_OVER_GRASS;
        m_statePeriod = PERIOD_MIN + Engine::SharedRandom().Range(0.f, PERIOD_SPREAD);
    }
}

void CritterButterfly::UpdateWander() {
    const CritterHost* host = CritterHost::Get();
    if (host && host->IsPaused()) return;
    const float dt = Dt();
    // One draw per frame drives both wing beat and pace, so faster flapping goes with faster
    // flight: r = 0.65 is halfway and maps to a pace of 1.0.
    const float r = Engine::SharedRandom().Range(PACE_MIN, PACE_MAX);
    m_flapProgress += r * dt;
    const float pace = ExtensionsFloat::Map(r, PACE_MIN, PACE_MAX, 0.6f, 1.4f);
    m_wingAngle = FLAP_OPEN * ExtensionsFloat::SinOfDegreesPositive(m_flapProgress * m_flapFrequency * 360.f);
    const float heading = Heading();
    m_currentSpeed = ExtensionsFloat::Lerp(m_currentSpeed, pace * m_speed, SPEED_LERP);
    // A paused critter keeps beating its wings on the spot, whereas a paused host returns above
    // and freezes the wings too.
    if (State() == CritterState::PAUSED) return;

    std::optional<Engine::Vec3> suggested;
    SteerHome(suggested);
    Engine::Object& self = GetObject();
    const bool overBlocker = IsPositionInBlocker(Engine::Vec2(self.Position()));
    // A blocker raises the target to 2.5 at once; afterwards it sinks by 0.1 a second, taking
    // about 10 seconds to return to 1.5.
    if (overBlocker)
        m_targetHeight = HEIGHT_SAFE;
    else if (m_targetHeight > HEIGHT_OVER_GRASS)
        m_targetHeight -= SINK_PER_SECOND * dt;

    Engine::Vec3 p = self.Position();
    // The wing beat bobs the body: at angle 80, speed 1 and target height 1.5 the goal is 0.4 -
    // 1.5 = -1.1.
    p.z = ExtensionsFloat::Lerp(p.z, m_wingAngle * LIFT_PER_WING * m_currentSpeed - m_targetHeight,
                                m_targetHeight > p.z ? RISE_LERP : SINK_LERP);
    self.SetPosition(p);

    m_wander.Update(Now());
    const Engine::Vec3 right = self.Right();
    const Engine::Vec2 v = m_wander.GetVector(Engine::Vec2(right.x, right.y));
    const float step = dt * pace * m_currentSpeed;
    if (m_fsm.Time() > SETTLE_AFTER && !overBlocker && !IsUncutGrassUnder()) {
        m_targetHeight = 0.f;
        if (p.z > SETTLED_Z) {
            m_statePeriod = PERIOD_MIN + Engine::SharedRandom().Range(0.f, PERIOD_SPREAD);
            m_fsm.SetState(STATE_PERCH);
            FaceAngle(heading);
            return;
        }
        // Steps shrink with height below 1, so it slows as it lands: at z = -0.4 it covers 0.4 of
        // a step. The perch check above has already returned for z over -0.01, which keeps this
        // factor positive.
        self.Translate(Engine::Vec3(v * step * -std::max(p.z, -1.f), 0.f), true);
    } else {
        self.Translate(Engine::Vec3(v * step, 0.f), true);
    }
    const float angle = std::atan2(v.y, v.x) * Engine::RAD_TO_DEG;
    FaceAngle(angle, ExtensionsFloat::DegreesShortestArcTo(heading, angle) * m_speed);
}

} // namespace Game
