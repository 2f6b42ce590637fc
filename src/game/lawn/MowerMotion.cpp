// Driving and mowing: speeds, the soft start and the slow-down in thick grass, cutting, clippings, bumps and
// grinds, trigger contacts, and the drive out of a finished yard.

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/lawn/Destructible.h"
#include "game/lawn/MowBot.h"
#include "game/lawn/Mower.h"
#include "game/lawn/MowerHost.h"
#include "game/lawn/MowerMath.h"
#include "game/lawn/MowerSpray.h"
#include "game/lawn/Rider.h"
#include "game/world/critters/CritterBase.h"

#include <cmath>

namespace Game {

using Engine::Vec2;
using Engine::Vec3;
namespace M = MowerMath;

namespace {

// Physics layer of the solid parts of chunks, which the mower bumps against.
constexpr int BLOCKER_LAYER = 11;
constexpr const char* TAG_DESTRUCTIBLE = "Destructible";
constexpr const char* TAG_TUTORIAL = "Tutorial";
constexpr const char* TAG_FAUNA = "Fauna";

// A tie goes to the horizontal axis and a zero component counts as positive, so (3, -3) gives EAST
// and a zero vector gives EAST as well.
Mower::MowerDirection DominantDirection(Vec2 d) {
    if (std::fabs(d.x) >= std::fabs(d.y)) return d.x >= 0.f ? Mower::MowerDirection::EAST : Mower::MowerDirection::WEST;
    return d.y >= 0.f ? Mower::MowerDirection::NORTH : Mower::MowerDirection::SOUTH;
}

// Zero counts as positive, so the result is 1 or -1 and two results can be compared directly.
float SignOrPositive(float v) {
    return v < 0.f ? -1.f : 1.f;
}

} // namespace

// ---- speeds ----

float Mower::GetMowerSpeed() const {
    // Without a host the speed is 1, and a value that is neither slow nor fast also drives at
    // normal speed.
    int speed = m_host ? m_host->Options().speed : 1;
    if (speed == static_cast<int>(MowerSpeed::SLOW)) return SLOW_SPEED;
    if (speed == static_cast<int>(MowerSpeed::FAST)) return FAST_SPEED;
    return NORMAL_SPEED;
}

// Scales from the stored defaults, not from the current values, so calling it again after an
// option change does not compound the factor.
void Mower::SetupMowerSpeed() {
    float factor = GetMowerSpeed();
    m_turningSpeed = m_turnSpeedDefault * factor;
    m_maxSpeed = m_maxSpeedDefault * factor;
    m_minSpeed = m_minSpeedDefault * factor;
}

void Mower::UpdatePosition(float dt) {
    // The soft start scales only the final velocity; m_currentSpeed settles on its own beside it.
    m_softAccel = std::min(m_softAccel + SOFT_START_RATE * dt, 1.f);
    float max = 0.f, min = 0.f;
    switch (m_controlState) {
    case ControlStateType::PLAYER_CONTROL:
        // The boost ignores the player's speed option.
        if (m_nosFlames) {
            max = m_maxSpeedDefault * NOS_MAX_SPEED;
            min = m_minSpeedDefault * NOS_SPEED;
        } else {
            max = m_maxSpeed;
            min = m_minSpeed;
        }
        break;
    // Drives without player steering use the unscaled defaults, so the speed option does not
    // change how long they take.
    case ControlStateType::LEAVING_LEVEL:
    case ControlStateType::NO_INPUT:
        max = m_maxSpeedDefault;
        min = m_minSpeedDefault;
        break;
    default:
        // The last velocity is scaled down and m_currentSpeed is left alone, so driving resumes
        // from the speed it had before.
        m_velocity *= COAST_DECAY;
        return;
    }
    // Recently cut volume pulls the target from max toward min. With max 4 and min 2, half of
    // FULL_SLOWDOWN_VOLUME gives 3, and anything at or above the full volume gives 2.
    float target = max + Engine::Clamp01(m_grassVolumeCut / FULL_SLOWDOWN_VOLUME) * (min - max);
    float keep = target > m_currentSpeed ? SPEED_UP_DAMP : SLOW_DOWN_DAMP;
    m_currentSpeed = M::DampToTarget(m_currentSpeed, target, keep, dt);
    Vec3 forward = GetObject().Right();
    // With dt already multiplied in, m_velocity is the distance for this step, not a speed per
    // second.
    m_velocity = Vec2(forward.x, forward.y) * m_currentSpeed * dt * m_softAccel;
}

void Mower::StartMower() {
    m_allowForwardMovement = true;
    m_allowTransitionPause = false;
    // Restarts the ramp in UpdatePosition, so the mower pulls away from standstill.
    m_softAccel = 0.f;
    // The loop starts silent, and only when none is held, so repeated starts do not stack drones.
    if (!m_cutterLoop && m_host) m_cutterLoop = m_host->PlaySound("mowerDrone", {.volume = 0.f});
}

void Mower::StopForHomeState() {
    BringPetAlong();
    m_controlState = ControlStateType::PAUSED;
    m_currentSpeed = 0.f;
    m_forceTurn = ForceTurnType::NONE;
    SetRiderMowing(false);
    m_allowForwardMovement = false;
    m_moveVector = Vec2(0.f);
    m_velocity = Vec2(0.f);
}

// Control state and m_currentSpeed stay as they are, unlike in StopForHomeState, so this is a hold
// and not a reset.
void Mower::StopForAdvertisingBanner() {
    m_allowForwardMovement = false;
    m_moveVector = Vec2(0.f);
    m_velocity = Vec2(0.f);
}

// ---- placement ----

void Mower::SetPosition(float x, float y) {
    Vec3 p = GetObject().Position();
    GetObject().SetPosition({x, y, p.z});
    // The previous position jumps along, so the placement leaves no difference between the two.
    m_prevPos = {x, y};
    // The pet keeps its place beside the mower; one sitting on the rider moves with it anyway.
    if (CritterBase* pet = m_critterFollowing.Get(); pet && !pet->GetObject().Parent())
        pet->GetObject().SetPosition(pet->GetObject().Position() + Vec3(x - p.x, y - p.y, 0.f));
}

Vec2 Mower::Pos() const {
    Vec3 p = GetObject().Position();
    return {p.x, p.y};
}

Vec3 Mower::GetPushPos() const {
    Engine::Object* push = m_pushPos.Get();
    return push ? push->Position() : GetObject().Position();
}

// Starts from the body's position but keeps the object's z. Without a body the mower does not
// move.
void Mower::Translate(Vec2 delta) {
    if (Engine::Rigidbody2D* body = m_rigidbody.Get()) {
        Vec2 p = body->Position() + delta;
        Vec3 at = GetObject().Position();
        GetObject().SetPosition({p.x, p.y, at.z});
    }
}

// Mower and pet take only the x of the shift, while the robot receives the whole vector. m_prevPos
// shifts by the same x, so the distance covered since the last position is unchanged.
void Mower::WorldShift(Vec3 shift) {
    Vec3 p = GetObject().Position();
    GetObject().SetPosition({p.x + shift.x, p.y, p.z});
    m_prevPos.x += shift.x;
    if (CritterBase* pet = m_critterFollowing.Get(); pet && !pet->GetObject().Parent())
        pet->GetObject().SetPosition(pet->GetObject().Position() + Vec3(shift.x, 0.f, 0.f));
    BringPetAlong();
    if (MowBot* bot = m_mowbot.Get()) bot->WorldShift(shift);
}

void Mower::StartSession() {
    if (MowBot* bot = m_mowbot.Get()) bot->StartSession();
}

void Mower::OnLevelComplete() {
    if (MowBot* bot = m_mowbot.Get()) bot->OnCompleteLevel();
}

void Mower::InGameQuitToTitle() {
    if (MowBot* bot = m_mowbot.Get()) bot->InGameQuitToTitle();
}

// ---- cutting and clippings ----

void Mower::UpdateCutting(float dt) {
    // Grass is cut only in these two states; the drive out of the yard leaves it standing.
    if ((m_controlState == ControlStateType::PLAYER_CONTROL || m_controlState == ControlStateType::NO_INPUT) &&
        m_host && m_cutter) {
        float volume = 0.f;
        int cut = m_host->CutGrass(*m_cutter, volume);
        AddCut(cut, volume);
    }
    // Runs in every state, so the slow-down wears off once no more grass is cut.
    m_grassVolumeCut = M::DampToZero(m_grassVolumeCut, CUT_VOLUME_DECAY, dt);
}

// The two inputs feed different things: volume slows the mower in UpdatePosition, while the cell
// count drives the spray, capped at 1.
void Mower::AddCut(int cells, float volume) {
    m_grassVolumeCut += volume;
    if (cells >= 1) m_clippingsRate = std::min(m_clippingsRate + CLIPPINGS_PER_CELL * cells, 1.f);
}

void Mower::UpdateClippings(float dt) {
    float r = m_clippingsRate;
    // Exactly zero shuts the spray off, but the smallest positive rate already gives
    // GRASS_CLIPPING_MIN. A rate of 0.5 lands midway between minimum and maximum.
    float rate = r == 0.f ? 0.f : GRASS_CLIPPING_MIN + (GRASS_CLIPPING_MAX - GRASS_CLIPPING_MIN) * Engine::Clamp01(r);
    if (MowerSpray* air = m_clippingsAir.Get()) air->SetRate(rate);
    if (MowerSpray* ground = m_clippingsGround.Get()) ground->SetRate(rate * GROUND_SPRAY_SHARE);
    m_clippingsRate = std::max(r - CLIPPINGS_FALL_RATE * dt, 0.f);
}

// The low colour lies a quarter of the way from a to b; the high one lies halfway from b to its
// own square, which darkens channels below 1. With red 0.2 in a and 0.6 in b, low is 0.3 and high
// is 0.48. The robot gets the unmixed pair.
void Mower::SetClippings(Engine::Color a, Engine::Color b) {
    m_clippingsColors = std::make_pair(a, b);
    Engine::Color low{a.r + (b.r - a.r) * 0.25f, a.g + (b.g - a.g) * 0.25f, a.b + (b.b - a.b) * 0.25f, 1.f};
    Engine::Color high{b.r + (b.r * b.r - b.r) * 0.5f, b.g + (b.g * b.g - b.g) * 0.5f, b.b + (b.b * b.b - b.b) * 0.5f,
                       1.f};
    if (MowerSpray* air = m_clippingsAir.Get()) air->SetStartColors(low, high);
    if (MowerSpray* ground = m_clippingsGround.Get()) ground->SetStartColors(low, high);
    if (MowBot* bot = m_mowbot.Get()) bot->SetClippings(a, b);
}

// ---- contacts ----

void Mower::OnCollisionEnter(const Engine::Contact2D& contact) {
    if (m_actualSpeed > IMPACT_MIN_SPEED) Bump(contact, false);
}

void Mower::OnCollisionStay(const Engine::Contact2D& contact) {
    // A grind waits until the timer has dropped below zero; the random length set afterwards keeps
    // the bursts from falling into a steady beat.
    if (m_grindTimer >= 0.f) return;
    Bump(contact, true);
    m_grindTimer = GRIND_TIME * Engine::SharedRandom().Range(0.8f, 1.2f);
}

void Mower::Bump(const Engine::Contact2D& contact, bool grind) {
    Engine::Rigidbody2D* body = m_rigidbody.Get();
    Engine::Collider2D* other = contact.other.Get();
    if (!body || !other || !m_host) return;
    if (!body->IsTouchingLayers(Engine::LayerMask(BLOCKER_LAYER))) return;
    // Tutorial colliders still block, but without sound or effect.
    if (other->GetObject().Name() == TUTORIAL_COLLIDERS_NAME) return;
    Vec3 point{contact.point.x, contact.point.y, EFFECT_HEIGHT};
    if (grind) {
        m_host->SpawnParticle("dust", point);
        return;
    }
    Vec3 otherPos = other->GetObject().Position();
    Vec2 u = body->Position() - Vec2(otherPos.x, otherPos.y);
    float len = glm::length(u);
    // Coinciding centres give a zero direction instead of a division by zero, and the impact then
    // comes out as 0.
    u = len < 0.00001f ? Vec2(0.f) : u / len;
    Vec3 f3 = GetObject().Right();
    Vec2 f = glm::length(Vec2(f3.x, f3.y)) > 0.f ? glm::normalize(Vec2(f3.x, f3.y)) : Vec2(1.f, 0.f);
    // Only the share of the speed along the line between the two centres counts. At speed 4, a
    // heading 60 degrees off that line gives 2, and one at right angles gives 0. The absolute
    // value makes reversing into something count too.
    float impact = m_actualSpeed * std::fabs(glm::dot(u, f));
    float volume = M::Map(impact, 0.f, IMPACT_FULL_SPEED, 0.f, IMPACT_MAX_VOLUME);
    Engine::Random& r = Engine::SharedRandom();
    m_host->PlaySound("mowerImpact", {.volume = volume, .pitch = r.Range(0.8f, 1.2f)});
    m_host->PlaySound("mowerGrind", {.volume = volume, .pitch = r.Range(0.8f, 1.2f)});
    m_host->SpawnParticle("impact", point);
}

void Mower::OnTriggerEnter(const Engine::Contact2D& contact) {
    Engine::Collider2D* other = contact.other.Get();
    if (!other || !m_host) return;
    Engine::Object& o = other->GetObject();
    if (o.CompareTag(TAG_DESTRUCTIBLE)) {
        if (Destructible* prop = o.GetComponent<Destructible>()) BreakProp(*prop);
    } else if (o.CompareTag(TAG_TUTORIAL)) {
        // The host gets the live object first; destroying it afterwards keeps the mark from
        // triggering again.
        m_host->OnTutorialTrigger(o);
        o.Destroy();
    }
}

void Mower::OnTriggerStay(const Engine::Contact2D& contact) {
    Engine::Collider2D* other = contact.other.Get();
    if (!other) return;
    if (!other->GetObject().CompareTag(TAG_FAUNA)) return;
    // The collider may sit on a child of the critter, so the search goes up through the parents.
    // The critter is told on every stay contact, not just the first.
    if (CritterBase* critter = other->GetObject().GetComponentInParent<CritterBase>()) critter->OnMowerHit();
}

void Mower::BreakProp(Destructible& prop) {
    // Position, effect and sound are read before Break, which comes last because it may change the
    // prop.
    Vec3 at = prop.GetObject().Position();
    if (!prop.Particle().empty()) m_host->SpawnParticle(prop.Particle(), at);
    if (!prop.Sound().empty()) m_host->PlaySound(prop.Sound(), {.volume = 1.f});
    prop.Break();
}

// ---- the drive out of a finished yard ----

void Mower::MoveToNextLawn() {
    SetControlState(ControlStateType::LEAVING_LEVEL);
    SetArrowAlpha(0.f);
}

void Mower::FindLevelPath() {
    std::vector<Vec2> waypoints = m_host ? m_host->CalcExitPath(Pos()) : std::vector<Vec2>{};
    // The earlier routine must end first, or two would steer the mower at once. With no waypoints
    // the new one simply turns south.
    m_leavingRoutine.Kill();
    m_leavingRoutine = StartRoutine(CoFindPathOutOfLevel(std::move(waypoints)));
}

// The waypoints are taken by value because the routine runs on over many frames after its caller
// has returned.
Engine::Routine Mower::CoFindPathOutOfLevel(std::vector<Vec2> waypoints) {
    for (size_t i = 0; i <= waypoints.size(); ++i) {
        if (i == waypoints.size()) {
            TurnToward(MowerDirection::SOUTH);
            co_return;
        }
        Vec2 p = waypoints[i];
        // The direction is taken from where the mower is now, not from the previous waypoint. From
        // (0, 0) to (1, -5) it is SOUTH, and only y is then compared.
        MowerDirection dir = DominantDirection(p - Pos());
        TurnToward(dir);
        Vec2 v = Mower::UnitOf(dir);
        int axis = (dir == MowerDirection::EAST || dir == MowerDirection::WEST) ? 0 : 1;
        // A waypoint counts as reached one turn radius early, so that the next turn's arc ends on the path.
        while (true) {
            Vec2 ahead = Pos() + v * GetTurnRadius();
            // The leg ends when the point ahead reaches or passes the waypoint. Heading south to y
            // 4 with a radius of 1, that happens at y 5.
            if (SignOrPositive(p[axis] - ahead[axis]) != SignOrPositive(v[axis])) break;
            co_await Engine::NextFrame{};
        }
        // The pause holds only on a southward leg, after its waypoint is reached; the line below
        // the loop sets the mower driving again.
        while (m_pauseLeavingLevel && dir == MowerDirection::SOUTH) {
            m_controlState = ControlStateType::PAUSED;
            co_await Engine::NextFrame{};
        }
        m_controlState = ControlStateType::LEAVING_LEVEL;
    }
}

// Steps from HEADING_DOWN through HEADING_RIGHT to COMPLETED, and takes over steering from the
// waypoint routine at the road.
void Mower::UpdateLeavingLevel() {
    float roadY = m_host ? m_host->MowerPathY() : 0.f;
    float r = GetTurnRadius();
    switch (m_mowerLeavingState) {
    case MowerLeavingState::HEADING_DOWN: {
        Engine::Object* left = m_leftTurnTransform.Get();
        float leftY = left ? left->Position().y : Pos().y;
        if (leftY <= roadY + r) {
            // Stops the waypoint routine so that it cannot turn the mower south again.
            m_leavingRoutine.Kill();
            Vec3 p = GetObject().Position();
            // Snapping to one radius above the road makes the left turn end exactly on it: with
            // the road at -10 and a radius of 1.5, the turn starts at -8.5.
            GetObject().SetPosition({p.x, roadY + r, p.z});
            m_primaryTargetVector = {1.f, 0.f};
            m_mowerLeavingState = MowerLeavingState::HEADING_RIGHT;
        }
        break;
    }
    case MowerLeavingState::HEADING_RIGHT:
        // Both must hold, so a mower already past the centre still finishes its arc first.
        if (Pos().x >= (m_host ? m_host->LevelCenterX() : 0.f) && !IsTurning()) {
            // StartMower clears this flag, so a pause has to be allowed after the start; otherwise
            // the mower rolls on.
            if (m_allowTransitionPause) {
                m_allowForwardMovement = false;
                m_velocity = Vec2(0.f);
            }
            m_mowerLeavingState = MowerLeavingState::COMPLETED;
        }
        break;
    case MowerLeavingState::COMPLETED:
        break;
    default:
        Engine::Log::Errorf("UpdateLeavingLevel: Mower in bad ExitState {}", static_cast<int>(m_mowerLeavingState));
        break;
    }
}

} // namespace Game
