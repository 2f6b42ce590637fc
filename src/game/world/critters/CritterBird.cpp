/*
 * Runs a bird as a two-state machine: OnUpdate ticks it, wandering runs UpdateFlight and perching
 * runs UpdatePerch, while entering those states runs TakeOff or Land. ChooseNewTarget supplies
 * either a perch or a bare air point, SteerToTarget turns m_dir toward it, and arriving at a perch
 * switches the state. One countdown, m_timer, serves both states: time left for the current
 * target, the hover or the sit, so whatever starts one of these must set it. Up is negative z
 * throughout, which is why air points, climbs and hops use negative values. The parts and the
 * scale values have to be filled in before the first state is entered.
 */
#include "game/world/critters/CritterBird.h"

#include "framework/toolkit/ExtensionsFloat.h"
#include "framework/toolkit/ExtensionsInt.h"
#include "framework/toolkit/ExtensionsVector.h"
#include "game/flow/Layers.h"
#include "game/lawn/Level.h"
#include "game/world/critters/CritterCries.h"
#include "game/world/critters/CritterHost.h"
#include "game/world/critters/PerchPoint.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"

#include <cmath>

namespace Game {

using Tarn::ExtensionsFloat;

namespace {
constexpr float RETARGET_SPREAD = 0.8f;
constexpr float AIR_RETARGET_SPREAD = 0.5f;
constexpr float PERCH_RETARGET = 4.f;
constexpr float GROUND_SCATTER = 0.5f;
constexpr float SCARE_DISTANCE = 0.5f;
constexpr int SCARE_CHANCE = 66;
constexpr int HOP_CHANCE = 66;
constexpr float ARRIVE_AIR = 2.f;
constexpr float HOVER_DECAY = 0.8f;
constexpr float CLIMB_NEAR = 2.f;
constexpr float CLIMB_FAR = 10.f;
constexpr float CLIMB_MAX = 5.f;
constexpr float TURN_DIST = 3.f;
// Up is negative, so this lets a bird soar while level, sinking or climbing very slightly; a
// steeper climb makes it flap.
constexpr float SOAR_DIR_Z = -0.1f;
constexpr float SOAR_PROGRESS = 3.14f;
constexpr float DIVE_DAMP = 0.8f;
constexpr float BANK_LERP = 0.2f;
// Degrees per second. With the default m_bankAmount of 0.15 it limits the bank to 27 degrees
// either way, however sharp the turn.
constexpr float MAX_BANK_RATE = 180.f;
constexpr float PERCHED_FLAP = 0.5f;
constexpr float HOP_WOBBLE = 0.6f;
constexpr float HOP_MIN = 0.8f;
constexpr float HOP_MAX = 1.3f;
constexpr float HOP_TIME = 0.12f;
constexpr float HOP_LIFT = 0.2f;
constexpr float HOP_STRIDE = 0.25f;
constexpr float PET_AIR_RANGE = 3.f;

// Brings an angle into the range from -180 up to but not including 180. 270 gives fmod(450, 360) =
// 90 and so -90; for -190 the remainder is -10, which the negative case lifts to 350, giving 170.
float WrapDegrees(float a) {
    a = std::fmod(a + 180.f, 360.f);
    if (a < 0.f) a += 360.f;
    return a - 180.f;
}

float PlusMinus(float value, float share) {
    return value + Engine::SharedRandom().Range(-share, share) * value;
}
} // namespace

void CritterBird::BirdBehaviour::Fields(Engine::FieldVisitor& v) {
    v.Field("m_speed", m_speed);
    v.Field("m_maxTurnSpeedFar", m_maxTurnSpeedFar);
    v.Field("m_maxTurnSpeedClose", m_maxTurnSpeedClose);
    v.Field("m_retargetTime", m_retargetTime);
    v.Field("m_bankAmount", m_bankAmount);
    v.Field("m_canHover", m_canHover);
    v.Field("m_flapMinAngle", m_flapMinAngle);
    v.Field("m_flapMaxAngle", m_flapMaxAngle);
    v.Field("m_flapPeakHeight", m_flapPeakHeight);
    v.Field("m_allowHighPerch", m_allowHighPerch);
    v.Field("m_allowGroundPerch", m_allowGroundPerch);
    v.Field("m_perchTime", m_perchTime);
    v.Field("m_chirpSeconds", m_chirpSeconds);
}

void CritterBird::Fields(Engine::FieldVisitor& v) {
    CritterWanderer::Fields(v);
    v.Field("m_behaviour", m_behaviour);
}

// Blends each value between its small-bird and large-bird end. A scale of 0.675 lies halfway
// between 0.45 and 0.9, so t is 0.5, flapFrequency 4 and hopScale 0.85. Scales outside the range
// are clamped, so tiny or huge birds take the end values and nothing is extrapolated.
CritterBird::ScaleValues CritterBird::ValuesForScale(float scale) {
    const float t = (std::clamp(scale, SMALL_SCALE, LARGE_SCALE) - SMALL_SCALE) / (LARGE_SCALE - SMALL_SCALE);
    ScaleValues v;
    v.speedSmoothing = Engine::Lerp(0.9f, 0.97f, t);
    v.minSpeedDistance = Engine::Lerp(0.5f, 1.f, t);
    v.maxSpeedDistance = Engine::Lerp(2.f, 5.f, t);
    v.soarThreshold = Engine::Lerp(0.99f, 0.9f, t);
    v.flapFrequency = Engine::Lerp(6.f, 2.f, t);
    v.hopScale = Engine::Lerp(0.5f, 1.2f, t);
    return v;
}

// Looks every part up afresh, so it may be called again. A part the model lacks leaves an empty
// reference, which Show and the pose code skip; a model need not have them all.
void CritterBird::SetupParts() {
    Engine::Object& self = GetObject();
    auto find = [&self](Engine::Ref<Engine::Object>& ref, const char* name) {
        Engine::Object* o = self.FindDescendant(name);
        ref = o ? Engine::Ref<Engine::Object>(*o) : Engine::Ref<Engine::Object>();
    };
    find(m_body, "body");
    find(m_wingUpL, "wing_up_l");
    find(m_wingUpR, "wing_up_r");
    find(m_wingDownL, "wing_down_l");
    find(m_wingDownR, "wing_down_r");
    find(m_wingClosedL, "wing_l");
    find(m_wingClosedR, "wing_r");
    find(m_legs, "legs");
    find(m_tailPerched, "tail");
    find(m_tailFlying, "tail_fly");
}

void CritterBird::Show(const Engine::Ref<Engine::Object>& part, bool on) {
    if (Engine::Object* o = part.Get()) o->SetActive(on);
}

// Caches the perch and searches again only while the reference is empty. The result is null when
// there is no host, no rider or no perch on the rider, so callers must test it before comparing it
// with a target.
PerchPoint* CritterBird::RiderPerch() {
    // The rider is made again whenever the player's character is set, which may come after the bird.
    if (!m_riderPerch) {
        const CritterHost* host = CritterHost::Get();
        if (Engine::Object* rider = host ? host->RiderObject() : nullptr)
            if (PerchPoint* perch = rider->GetComponentInChildren<PerchPoint>(true)) m_riderPerch = *perch;
    }
    return m_riderPerch.Get();
}

PerchPoint* CritterBird::TargetPerch() const {
    return m_targetPerch.Get();
}

void CritterBird::SetTargetPerch(PerchPoint* perch) {
    m_targetPerch = perch ? Engine::Ref<PerchPoint>(*perch) : Engine::Ref<PerchPoint>();
}

// The other methods only ask for a state; parenting, pose, layer and timer changes belong to
// TakeOff and Land, so a new way of leaving or reaching a perch should go through the state
// machine too.
void CritterBird::SetupStates() {
    m_fsm.SetUpdateFunc(STATE_WANDER, [this] { UpdateFlight(); });
    m_fsm.SetEnterFunc(STATE_WANDER, [this](const Tarn::FunctionalFSM::State&) { TakeOff(); });
    m_fsm.SetUpdateFunc(STATE_PERCH, [this] { UpdatePerch(); });
    m_fsm.SetEnterFunc(STATE_PERCH, [this](const Tarn::FunctionalFSM::State&) { Land(); });
}

void CritterBird::Init(Level* level, bool active) {
    CritterWanderer::Init(level, active);
    SetupParts();
    // Read once here: a later SetInGameScale changes the size at the next TakeOff but leaves the
    // flight and hop values as they were.
    m_values = ValuesForScale(m_inGameScale);
    // Remembered before the first TakeOff, which puts a pet back under this parent.
    m_homeParent =
        GetObject().Parent() ? Engine::Ref<Engine::Object>(*GetObject().Parent()) : Engine::Ref<Engine::Object>();
    // The result is dropped on purpose; the call only fills the cache if the rider already exists.
    RiderPerch();
    // Drawn here too: birds seated silently while the yard is built would otherwise all chirp on their first frame.
    m_chirpTimer = CritterCries::NextChirp(m_behaviour.m_chirpSeconds);
    SetupStates();
    m_fsm.SetState(STATE_WANDER);
}

void CritterBird::InitForOffscreenRender() {
    CritterWanderer::InitForOffscreenRender();
    SetupParts();
    m_values = ValuesForScale(m_inGameScale);
    // Only the update function is registered, not Land, so a rendered bird goes through no perch
    // parenting, occupancy or sitting time; the pose is set directly below.
    m_fsm.SetUpdateFunc(STATE_PERCH, [this] { UpdatePerch(); });
    m_fsm.SetState(STATE_PERCH);
    if (GetObject().ChildCount() > 0) {
        GetObject().Child(0).SetLocalPosition(Engine::Vec3(0.f));
        GetObject().Child(0).SetLocalRotation(Engine::Quat(1.f, 0.f, 0.f, 0.f));
    }
    SetPerchedPose();
    UpdatePerch();
    OnUpdate();
}

void CritterBird::SetPerchedPose() {
    Show(m_wingClosedL, true);
    Show(m_wingClosedR, true);
    Show(m_legs, true);
    Show(m_wingUpL, false);
    Show(m_wingUpR, false);
    Show(m_wingDownL, false);
    Show(m_wingDownR, false);
    // The tails are swapped only when the model has both. A model with a single tail keeps it
    // visible in either pose.
    if (m_tailPerched && m_tailFlying) {
        Show(m_tailPerched, true);
        Show(m_tailFlying, false);
    }
    // Flapping shifts the body and banking rolls it, so both are cleared or the bird would sit
    // crooked.
    if (Engine::Object* body = m_body.Get()) {
        body->SetLocalPosition(Engine::Vec3(0.f));
        body->SetLocalRotation(Engine::Quat(1.f, 0.f, 0.f, 0.f));
    }
}

void CritterBird::SetFlyingPose() {
    Show(m_wingClosedL, false);
    Show(m_wingClosedR, false);
    Show(m_legs, false);
    Show(m_wingDownL, true);
    Show(m_wingDownR, true);
    Show(m_wingUpL, false);
    Show(m_wingUpR, false);
    if (m_tailPerched && m_tailFlying) {
        Show(m_tailFlying, true);
        Show(m_tailPerched, false);
    }
}

void CritterBird::TakeOff() {
    Engine::Object& self = GetObject();
    // A pet keeps to its own home: parented to a yard it would go with the yard.
    if (IsPet()) {
        self.SetParent(m_homeParent.Get(), true);
    } else if (Level* level = YardLevel()) {
        self.SetParent(&level->GetObject(), true);
    }
    // Land may have shrunk the bird to nothing on a perch whose OnPerch answered true, so the size
    // is restored on every take-off.
    self.SetLocalScale(Engine::Vec3(m_inGameScale));
    SetFlyingPose();
    SetSortingLayer(Layers::ToInt(Layers::SortingLayerIds::UncutGrass));
    m_timer = PlusMinus(m_behaviour.m_retargetTime, RETARGET_SPREAD);
    // An air point is forced so that the bird really leaves: this path also gives up its place on
    // the old perch and empties m_targetPerch.
    ChooseNewTarget(true);
}

void CritterBird::Land() {
    Engine::Object& self = GetObject();
    FaceAngle(std::atan2(m_dir.y, m_dir.x) * Engine::RAD_TO_DEG);
    PerchPoint* perch = m_targetPerch.Get();
    const bool riderPerch = perch && perch == RiderPerch();
    // A pet is attached only to the rider's perch, so that it travels along; on any other perch it
    // stays under its home parent.
    if (perch && (!IsPet() || riderPerch)) self.SetParent(&perch->GetObject(), true);
    // Only raised perches pull the bird to their exact point. On the ground it stays where it came
    // down, which keeps the scatter ChooseNewTarget added.
    if (perch && !perch->IsOnGround()) self.SetPosition(perch->GetPosition(true));
    SetPerchedPose();
    const float perchTime = m_behaviour.m_perchTime;
    if (perch && perch->IsOnGround()) {
        m_timer = perchTime - Engine::SharedRandom().Range(0.f, RETARGET_SPREAD * perchTime);
        SetSortingLayer(Layers::ToInt(Layers::SortingLayerIds::BelowGrass));
    } else {
        m_timer = PlusMinus(perchTime, RETARGET_SPREAD);
    }
    if (perch && perch->OnPerch(*this, true)) self.SetLocalScale(Engine::Vec3(0.f));
    m_currentSpeed = 0.f;
    m_numHops = 0;
}

// Decides between a perch and the air, then between raised and ground. With three raised perches
// the chance maps to 50: half the calls go for a perch, and if ground perches are allowed and
// present too, half of those pick a raised one. That makes about a quarter raised, a quarter
// ground and half air.
void CritterBird::ChooseNewTarget(bool forceAir) {
    const int raised = PerchPoint::GetNumActivePerchPoints(false, true, CritterPerches::bird);
    const int ground = PerchPoint::GetNumActivePerchPoints(true, std::nullopt, CritterPerches::bird);
    const bool canHigh = raised > 0 && m_behaviour.m_allowHighPerch;
    const bool canGround = ground > 0 && m_behaviour.m_allowGroundPerch;
    const int chance = static_cast<int>(Tarn::ExtensionsFloat::Map(static_cast<float>(raised), 1.f, 5.f, 25.f, 75.f));
    const bool draw =
        canHigh ? Tarn::ExtensionsInt::PercentChance(chance) : (Tarn::ExtensionsInt::PercentChance(50) && canGround);
    if (draw && !forceAir) {
        bool useRaised = canHigh;
        if (canHigh && canGround) useRaised = Tarn::ExtensionsInt::PercentChance(chance);
        // Drawing the perch that is already the target counts as no match, so the bird goes for an
        // air point rather than the same spot again.
        if (PerchPoint* perch = PerchPoint::GetRandomPerchPoint(!useRaised, CritterSets::bird);
            perch && perch != m_targetPerch.Get()) {
            SetTargetPerch(perch);
            m_targetPos = perch->GetPosition(true);
            if (!useRaised)
                m_targetPos += Engine::Vec3(Engine::SharedRandom().Range(-GROUND_SCATTER, GROUND_SCATTER),
                                            Engine::SharedRandom().Range(-GROUND_SCATTER, GROUND_SCATTER), 0.f);
            // A perch may be far off, so it gets four times the plain retarget time before
            // UpdateFlight gives up on it; air points get 0.5 to 1.5 times.
            m_timer = PERCH_RETARGET * m_behaviour.m_retargetTime;
            return;
        }
        // No perch matched: an air point below.
    }
    if (const Level* level = YardLevel()) {
        const Engine::Vec2 area = level->GetLevelArea();
        const Engine::Vec3 origin = level->Pos();
        m_targetPos = {origin.x + Engine::SharedRandom().Range(0.f, area.x),
                       origin.y + Engine::SharedRandom().Range(0.f, area.y), AIR_Z};
    } else {
        const CritterHost* host = CritterHost::Get();
        const Engine::Vec3 around = host && host->HasMower() ? host->MowerPosition() : GetObject().Position();
        m_targetPos = {around.x + Engine::SharedRandom().Range(-PET_AIR_RANGE, PET_AIR_RANGE),
                       around.y + Engine::SharedRandom().Range(-PET_AIR_RANGE, PET_AIR_RANGE), AIR_Z};
    }
    m_timer = PlusMinus(m_behaviour.m_retargetTime, AIR_RETARGET_SPREAD);
    // The place is cleared only if this bird still holds it, since another critter may have become
    // the occupant.
    if (PerchPoint* old = m_targetPerch.Get())
        if (old->Occupant() == this) old->ClearOccupant();
    m_targetPerch = {};
}

void CritterBird::OnStart() {
    CritterWanderer::OnStart();
    // A bird nobody set flying (a preview, a render) sits with its wings folded.
    if (!m_fsm.GetState()) {
        SetupParts();
        SetPerchedPose();
    }
}

void CritterBird::OnUpdate() {
    const float dt = Dt();
    m_time += dt;
    m_fsm.Update(dt);
    const CritterHost* host = CritterHost::Get();
    PerchPoint* riderPerch = IsPet() ? RiderPerch() : nullptr;
    // Calls a pet back when mowing is not running. The last test stops this from restarting the
    // flight every frame once the rider's perch is the target.
    if (riderPerch && !(host && host->IsMowing()) && m_targetPerch.Get() != riderPerch) {
        m_fsm.SetState(STATE_WANDER);
        // Assigned after the state change because TakeOff ends by emptying the target perch.
        // UpdateFlight then refreshes the target position from it.
        m_targetPerch = *riderPerch;
    }
    UpdateBase();
    if (!IsRenderMode() && m_chirpTimer < 0.f) Vocalise(false);
    m_timer -= dt;
    m_chirpTimer -= dt;
}

void CritterBird::Vocalise(bool loud) {
    if (CritterHost* host = CritterHost::Get()) host->PlaySound(Id(), CritterCries::Volume(loud));
    m_chirpTimer = CritterCries::NextChirp(m_behaviour.m_chirpSeconds);
}

void CritterBird::Scare() {
    Vocalise(false);
    m_fsm.SetState(STATE_WANDER);
}

// Only a bird sitting on the ground is in the mower's way; one in flight or on a raised perch is
// left alone.
void CritterBird::OnMowerHit() {
    const PerchPoint* perch = m_targetPerch.Get();
    if (IsPerched() && perch && perch->IsOnGround()) Scare();
}

void CritterBird::UpdatePerch() {
    if (!GetObject().IsActiveInHierarchy() || IsRenderMode()) return;
    const CritterHost* host = CritterHost::Get();
    // Outside mowing a perched bird neither hops nor leaves by itself, which also keeps a recalled
    // pet on the rider. The timer still counts down in OnUpdate, so a bird that has sat long
    // enough may act as soon as mowing runs.
    if (!host || !host->IsMowing() || m_timer > 0.f) return;
    if (Tarn::ExtensionsInt::PercentChance(HOP_CHANCE) && CanHopAgain())
        Hop();
    else
        m_fsm.SetState(STATE_WANDER);
}

// On the ground the bird turns and moves a short stride; on a raised perch it turns on the spot
// with a flutter, takes twice as long, and counts as two hops. CanHopAgain allows fewer than 4 /
// hopScale: a small bird at 0.5 stops at 8, so eight ground hops or four raised ones.
void CritterBird::Hop() {
    Engine::Vec3 dir = m_dir + Engine::Vec3(Engine::SharedRandom().Range(-HOP_WOBBLE, HOP_WOBBLE),
                                            Engine::SharedRandom().Range(-HOP_WOBBLE, HOP_WOBBLE), 0.f);
    dir.z = 0.f;
    // The wobble could cancel the heading exactly, and normalizing a zero vector would give NaN,
    // so a fixed direction stands in.
    dir = glm::dot(dir, dir) > 0.f ? glm::normalize(dir) : Engine::Vec3(1.f, 0.f, 0.f);
    const float r = Engine::SharedRandom().Range(HOP_MIN, HOP_MAX);
    const PerchPoint* perch = m_targetPerch.Get();
    const bool raised = !perch || !perch->IsOnGround();
    // Time for one half of the hop. A small bird with r at 1 takes 0.5 * 0.12 = 0.06 seconds up
    // and the same down on the ground.
    float t = m_values.hopScale * HOP_TIME * r;
    if (raised) t *= 2.f;
    const float total = 2.f * t;
    Engine::Object& self = GetObject();
    const float fromYaw = Heading();
    const float toYaw = std::atan2(dir.y, dir.x) * Engine::RAD_TO_DEG;
    const float turn = ExtensionsFloat::DegreesShortestArcTo(fromYaw, toYaw);
    Tweens().Value(*this, 0.f, 1.f, total, [this, fromYaw, turn, raised](float step) {
        FaceAngle(fromYaw + turn * step);
        if (raised) Flap(Dt() * PERCHED_FLAP);
    });
    const float lift = -HOP_LIFT * m_values.hopScale;
    Tweens().MoveLocalAxis(self, 2, self.LocalPosition().z + lift, t).Ease(Engine::Ease::OutSine);
    // Waits for the rise to finish, then returns to the height read here at the start of the hop.
    Tweens().MoveLocalAxis(self, 2, self.LocalPosition().z, t).Delay(t).Ease(Engine::Ease::InSine);
    if (!raised) {
        const Engine::Vec3 stride = dir * HOP_STRIDE * m_values.hopScale;
        const Engine::Vec3 p = self.LocalPosition();
        Tweens().MoveLocalAxis(self, 0, p.x + stride.x, total);
        Tweens().MoveLocalAxis(self, 1, p.y + stride.y, total);
        m_numHops += 1;
        m_timer = (0.3f + Engine::SharedRandom().Range(0.f, 1.f)) * m_values.hopScale;
    } else {
        m_numHops += 2;
        m_timer = m_behaviour.m_perchTime * Engine::SharedRandom().Range(0.2f, 1.f);
    }
    m_dir = dir;
    Tweens().DelayedCall(*this, total, [this] {
        // The flutter opened the wings and moved the body, so the pose is reset. The bird may have
        // been scared off during the hop, and folding the wings then would spoil its flight, hence
        // the test.
        if (IsPerched()) SetPerchedPose();
    });
}

// One frame of flight: steer, adjust speed, move, then pose. The early return on a zero dt also
// protects PoseInFlight, which divides by it.
void CritterBird::UpdateFlight() {
    Engine::Object& self = GetObject();
    const float dt = Dt();
    if (!self.IsActiveInHierarchy() || dt <= 0.f) return;
    // Taken before steering changes m_dir, because the bank is worked out from the difference
    // between the two headings.
    const Engine::Vec2 prev(m_dir.x, m_dir.y);
    const Engine::Vec3 pos = self.Position();
    // The rider's perch travels with the mower, through the world's shift too: fly to where it is now.
    if (PerchPoint* rider = RiderPerch(); rider && m_targetPerch.Get() == rider) m_targetPos = rider->GetPosition(true);
    const Engine::Vec3 d = m_targetPos - pos;
    const float dist = glm::length(d);
    const float flat = glm::length(Engine::Vec2(d.x, d.y));
    // Aim this much above the target while it is far away, so the bird rises first and comes down
    // as it closes in. At a flat distance of 6 the extra height is 2.5.
    const float climb = ExtensionsFloat::Map(flat, CLIMB_NEAR, CLIMB_FAR, 0.f, CLIMB_MAX);
    const float speed = m_behaviour.m_speed;
    const float speedFactor = ExtensionsFloat::Map(m_currentSpeed, MIN_SPEED, speed, 0.f, 1.f);

    // Land has already placed and posed the bird, so moving it further this frame would push it
    // off the perch.
    if (!SteerToTarget(d, dist, climb, speedFactor, dt)) return;
    // During the discovery show the bird still steers but is neither moved nor posed.
    if (State() == CritterState::PAUSED) return;

    // The wanted speed falls as the target nears: for a small bird with speed 6, a distance of
    // 1.25 is halfway between 0.5 and 2 and gives 3.5. A hovering bird is skipped because
    // SteerToTarget is already slowing it.
    if (!m_hovering)
        m_currentSpeed = ExtensionsFloat::DampToTarget(
            m_currentSpeed,
            ExtensionsFloat::Map(dist, m_values.minSpeedDistance, m_values.maxSpeedDistance, 1.f, speed),
            m_values.speedSmoothing, dt);
    // When the last step went up but the target lies below, or the other way round, part of the
    // vertical heading is shed each frame to curb the overshoot.
    if (ExtensionsFloat::Sign(m_targetPos.z - pos.z) != ExtensionsFloat::Sign(m_velocity.z)) m_dir.z *= DIVE_DAMP;
    // This is the step for the frame, already multiplied by dt, not a speed per second.
    m_velocity = m_dir * m_currentSpeed * dt;
    self.SetPosition(pos + m_velocity);

    PoseInFlight(prev, pos, speedFactor, dt);
    Flap(dt);
}

// Hovering winds down; otherwise the bird turns toward its target and, near it, lands, hovers or picks another.
// Answers false once it has landed.
bool CritterBird::SteerToTarget(const Engine::Vec3& d, float dist, float climb, float speedFactor, float dt) {
    if (m_hovering) {
        if (m_timer <= 0.f) {
            ChooseNewTarget(false);
            m_hovering = false;
        } else {
            m_currentSpeed *= HOVER_DECAY;
        }
    } else {
        if (m_timer <= 0.f) ChooseNewTarget(false);
        // Speed and distance each give half of the blend. At full speed and a distance of 1.5 it
        // is 0.5 + 0.25 = 0.75, three quarters of the way from the close value to the far one.
        const float turn = Engine::Lerp(
            m_behaviour.m_maxTurnSpeedClose, m_behaviour.m_maxTurnSpeedFar,
            Engine::Clamp01(0.5f * speedFactor + 0.5f * ExtensionsFloat::Map(dist, 0.f, TURN_DIST, 0.f, 1.f)));
        Engine::Vec3 wanted(d.x, d.y, d.z - climb);
        if (glm::dot(wanted, wanted) > 0.f) wanted = glm::normalize(wanted);
        m_dir = Tarn::ExtensionsVector::DampToTarget(m_dir, wanted, turn, dt);
        if (glm::dot(m_dir, m_dir) > 0.f) m_dir = glm::normalize(m_dir);
        if (PerchPoint* perch = m_targetPerch.Get()) {
            CritterBase* occupant = perch->Occupant();
            // Someone else is on the perch: two times in three they are scared and this bird keeps
            // its target, otherwise it gives way and flies to an air point.
            if (dist < SCARE_DISTANCE && occupant && occupant != this) {
                if (Tarn::ExtensionsInt::PercentChance(SCARE_CHANCE))
                    occupant->Scare();
                else
                    ChooseNewTarget(true);
            } else if (dist < perch->Size()) {
                m_fsm.SetState(STATE_PERCH);
                return false;
            }
        } else if (dist < ARRIVE_AIR) {
            if (!(m_behaviour.m_canHover && Tarn::ExtensionsInt::PercentChance(50))) {
                ChooseNewTarget(false);
            } else if (!m_hovering) {
                m_timer = m_behaviour.m_perchTime -
                          Engine::SharedRandom().Range(0.f, RETARGET_SPREAD * m_behaviour.m_perchTime);
                m_hovering = true;
            }
        }
    }
    return true;
}

// Nose up or down by the climb, then the bank into the turn.
void CritterBird::PoseInFlight(const Engine::Vec2& prev, const Engine::Vec3& pos, float speedFactor, float dt) {
    Engine::Object& self = GetObject();
    // The tilt is scaled by the speed factor, so a bird at MIN_SPEED or slower flies level.
    const float lookZ = Engine::Clamp01(speedFactor) * ((pos.z + m_dir.z) * 0.5f - pos.z);
    const float pitch = std::atan2(-lookZ, glm::length(Engine::Vec2(m_dir.x, m_dir.y))) * Engine::RAD_TO_DEG;
    self.SetEuler({0.f, pitch, std::atan2(m_dir.y, m_dir.x) * Engine::RAD_TO_DEG});
    if (Engine::Object* body = m_body.Get()) {
        const float a0 = std::atan2(prev.y, prev.x) * Engine::RAD_TO_DEG;
        const float a1 = std::atan2(m_dir.y, m_dir.x) * Engine::RAD_TO_DEG;
        // Clockwise seen from above (z down) is a positive turn.
        const float rate =
            std::clamp(-ExtensionsFloat::DegreesShortestArcTo(a0, a1) / dt, -MAX_BANK_RATE, MAX_BANK_RATE);
        Engine::Vec3 e = body->LocalEuler();
        // The stored angle may come back as 350 rather than -10; without wrapping, the blend
        // toward the new bank would roll the bird the long way round.
        const float r = WrapDegrees(e.x);
        e.x = r + (-m_behaviour.m_bankAmount * rate - r) * BANK_LERP;
        body->SetLocalEuler(e);
    }
}

// Either holds the wings level to soar or moves them one step through the beat. A large bird with
// speed 6 soars above 5.4, a small one only above 5.94, and birds that can hover always flap.
void CritterBird::Flap(float dt) {
    const float speed = m_behaviour.m_speed;
    if (!m_behaviour.m_canHover && m_dir.z > SOAR_DIR_Z && m_currentSpeed > speed * m_values.soarThreshold) {
        Show(m_wingUpL, true);
        Show(m_wingUpR, true);
        Show(m_wingDownL, false);
        Show(m_wingDownR, false);
        if (Engine::Object* w = m_wingUpL.Get()) w->SetLocalEuler(Engine::Vec3(0.f));
        if (Engine::Object* w = m_wingUpR.Get()) w->SetLocalEuler(Engine::Vec3(0.f));
        m_prevWing = 0.f;
        m_wingProgress = SOAR_PROGRESS;
        return;
    }
    const float w = ExtensionsFloat::SinOfDegreesPositive(m_wingProgress);
    // The wing models are swapped by the direction of the beat, so only the pair now showing is
    // rotated below, mirrored left to right.
    const bool rising = w > m_prevWing;
    m_prevWing = w;
    Show(m_wingUpL, rising);
    Show(m_wingUpR, rising);
    Show(m_wingDownL, !rising);
    Show(m_wingDownR, !rising);
    const float angle =
        m_behaviour.m_flapMinAngle + (m_behaviour.m_flapMaxAngle - m_behaviour.m_flapMinAngle) * Engine::Clamp01(w);
    Engine::Object* right = (rising ? m_wingUpR : m_wingDownR).Get();
    Engine::Object* left = (rising ? m_wingUpL : m_wingDownL).Get();
    if (right) right->SetLocalEuler({-angle, 0.f, 0.f});
    if (left) left->SetLocalEuler({angle, 0.f, 0.f});
    if (Engine::Object* body = m_body.Get()) {
        Engine::Vec3 p = body->LocalPosition();
        // The body bobs against its rest height: with the default peak of 0.05 it goes from 0.025
        // below at w = 0 to 0.025 above at w = 1.
        p.z = (0.5f - Engine::Clamp01(w)) * m_behaviour.m_flapPeakHeight;
        body->SetLocalPosition(p);
    }
    // Hop has already halved the dt it passes in, so a flutter on a perch runs at a quarter of the
    // flying pace. As Land sets the speed to zero, that is a quarter of the fastest beat, since
    // slow birds flap up to four times as fast as those at full speed.
    const float pace = IsWandering() ? 1.f : PERCHED_FLAP;
    m_wingProgress +=
        pace * dt * m_values.flapFrequency * ExtensionsFloat::Map(m_currentSpeed, 0.f, speed, 720.f, 180.f);
}

} // namespace Game
