/*
 * Flies the robot by splitting its motion in two: a base position that moves exactly along the
 * planned flight or hover point, and the object, which closes part of the gap to it at each step.
 * UpdateMowbotFixed moves and turns the robot, while UpdateMowbot cuts, sets spray, sound and
 * light, and decides where to go next. A search fills m_strayGrass with one clump, whose cells are
 * flown to from the back of the list; arrival switches the state to CuttingGrass, and an emptied
 * list sends the robot back to the mower. Self-destruction runs as a routine that advances any
 * flight still under way by itself. Up is negative z throughout, so -2.5 is higher than -0.4.
 */
#include "game/lawn/MowBot.h"

#include "engine/base/Easing.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "game/lawn/Mower.h"
#include "game/lawn/MowerHost.h"
#include "game/lawn/MowerMath.h"
#include "game/lawn/MowerSpray.h"

#include <cmath>

namespace Game {

using Engine::Vec2;
using Engine::Vec3;
namespace M = MowerMath;

namespace {

constexpr float SHAKE_MAGNITUDE = 0.1f;
constexpr float SHAKE_PERIOD = 0.1f;
constexpr float SHAKE_SECONDS = 1.f;
constexpr float DYING_PAUSE = 0.2f;
// Progress per second, so the rise takes 1 / 1.25 = 0.8 seconds.
constexpr float RISE_RATE = 1.25f;
constexpr float FLIP_SECONDS = 0.4f;
// Negative z is up: the puff appears slightly above the point of impact.
constexpr float EXPLODE_HEIGHT = -0.2f;
constexpr float EXPLODE_PAUSE = 0.1f;
constexpr int DEATH_SPARKS = 40;

// The whole part is dropped while the value is still a double, so a sine fed from a long-running
// clock keeps its precision as a float. Negative input wraps upward: -0.25 gives 0.75.
float Frac(double v) {
    return static_cast<float>(v - std::floor(v));
}

/// Turns an object a share of the way toward facing `direction` with `up` as up.
void TurnToward(Engine::Object& o, Vec3 direction, Vec3 up, float share) {
    // LookAt turns the object all the way, so it serves here just to find the goal rotation;
    // SetRotation then replaces it with the partial turn. With a share of 0.1 and a steady goal,
    // about 35% of the angle is left after ten calls.
    Engine::Quat from = o.Rotation();
    o.LookAt(o.Position() + direction, up);
    Engine::Quat to = o.Rotation();
    o.SetRotation(glm::slerp(from, to, share));
}

} // namespace

// Progress runs from 0 to 1 whatever the distance, because the speed was already divided by it. A
// target object is read again at each call, so the flight bends after a moving mower. The cosine
// makes a slow start and end across the lawn: at progress 0.25 about 15% of the way is covered.
Vec3 MowBot::Move::Update(float dt) {
    if (Engine::Object* target = m_targetTransform.Get()) m_moveTarget = target->Position() + m_targetOffset;
    m_moveProg += m_moveSpeed * dt;
    if (m_moveProg < 1.f) {
        float across = (1.f - std::cos(Engine::PI * m_moveProg)) * 0.5f;
        Vec2 xy = glm::mix(Vec2(m_moveOrigin), Vec2(m_moveTarget), across);
        // Climbs ease out and descents ease in, so the robot swoops up and settles down.
        float e = m_moveTarget.z < -2.f ? Engine::Easing::OutCirc(m_moveProg) : Engine::Easing::InCirc(m_moveProg);
        return {xy.x, xy.y, m_moveOrigin.z + (m_moveTarget.z - m_moveOrigin.z) * e};
    }
    // The callback may plan a new flight, which overwrites this very Move. The arrival point and
    // the callback are therefore taken out first, and the member is cleared before the call so it
    // cannot wipe out a callback set by the new flight.
    Vec3 arrived = m_moveTarget;
    std::function<void()> done = std::move(m_onComplete);
    m_onComplete = nullptr;
    if (done) done();
    return arrived;
}

MowBot::MowBot() = default;
MowBot::~MowBot() = default;

void MowBot::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_clippingsAir", m_clippingsAir);
    Engine::LinkRef(v, "m_deathElectricity", m_deathElectricity);
    Engine::LinkRef(v, "m_body", m_body);
}

// Falls back to the robot's own object when no separate body is linked, so callers can turn the
// result without a check.
Engine::Object& MowBot::Body() const {
    Engine::Object* body = m_body.Get();
    return body ? *body : GetObject();
}

// The order matters: the mower must be known and the object placed before ToFollowMower, which
// plans the flight from the current position. The start is 7.5 above the mower's position (2.5 of
// follow offset plus 5 of drop).
void MowBot::Init(Mower& mower) {
    m_grassSnipperCollider = GetObject().GetComponentInChildren<Engine::Collider2D>(true);
    m_targetMower = mower;
    m_grass.reset();
    Engine::Object& o = GetObject();
    Body().LookAt(Body().Position() + Vec3(0.f, -1.f, 0.f), GAME_UP);
    // It starts high above and drops in.
    o.SetPosition(mower.GetObject().Position() + FOLLOW_OFFSET + Vec3(0.f, 0.f, DROP_IN_HEIGHT));
    m_basePosition = o.Position();
    ToFollowMower();
    if (MowerHost* host = mower.Host()) m_cutterLoop = host->PlaySound("mowbotDrone", {.volume = 0.f});
    m_batteryLevel = 1.f;
    // The battery light is taken to be the first renderer with at least two materials, since
    // UpdateBatteryLight recolours material 1. If there is none, the reference stays unset and
    // just the stored colour changes.
    for (Engine::MeshRenderer* r : o.GetComponentsInChildren<Engine::MeshRenderer>(true))
        if (r->MaterialCount() >= 2) {
            m_batteryLight = r;
            break;
        }
    UpdateBatteryLight();
}

// Needs Init to have run, as the colours and the grass are reached through the mower. Without a
// mower, a host or new grass the robot keeps whatever grass it had.
void MowBot::StartSession() {
    Mower* mower = m_targetMower.Get();
    MowerHost* host = mower ? mower->Host() : nullptr;
    // A robot bought after the yard was built has not heard its grass colours yet.
    if (auto colors = mower ? mower->ClippingsColors() : std::nullopt) SetClippings(colors->first, colors->second);
    if (std::unique_ptr<MowBotGrass> grass = host ? host->CreateMowBotGrass() : nullptr) InitTracking(std::move(grass));
}

void MowBot::InitTracking(std::unique_ptr<MowBotGrass> grass) {
    if (m_grass) Engine::Log::Error("Mowbot: InitTracking already been called");
    m_grass = std::move(grass);
}

// Clears the clump together with the grass it refers to, so no cell of the old lawn is flown to on
// the next one. The new flight also replaces a pending one along with its arrival callback.
void MowBot::OnCompleteLevel() {
    m_strayGrass.clear();
    m_grass.reset();
    ToFollowMower();
}

void MowBot::InGameQuitToTitle() {
    OnCompleteLevel();
}

void MowBot::EndMowing() {
    OnCompleteLevel();
}

// The low colour lies a quarter of the way from a to b. The high colour lies halfway between b and
// b squared, which darkens it and deepens the hue: a channel of 0.6 squares to 0.36 and ends at
// 0.48.
void MowBot::SetClippings(Engine::Color a, Engine::Color b) {
    Engine::Color low{a.r + (b.r - a.r) * 0.25f, a.g + (b.g - a.g) * 0.25f, a.b + (b.b - a.b) * 0.25f, 1.f};
    Engine::Color high{b.r + (b.r * b.r - b.r) * 0.5f, b.g + (b.g * b.g - b.g) * 0.5f, b.b + (b.b * b.b - b.b) * 0.5f,
                       1.f};
    if (MowerSpray* spray = m_clippingsAir.Get()) spray->SetStartColors(low, high);
}

void MowBot::SetBatteryLevel(float level) {
    m_batteryLevel = Engine::Clamp01(level);
}

// The flight is planned after the jump, so that it starts from the new place.
void MowBot::SetPosition(float x, float y) {
    GetObject().SetPosition({x, y, HOVER_HEIGHT});
    ToFollowMower();
}

void MowBot::WorldShift(Vec3 shift) {
    GetObject().SetPosition(GetObject().Position() + shift);
    WorldShiftBasePos(shift);
    m_currentMove.m_moveOrigin += shift;
    // A flight to an object takes its target from that object at the next update, so shifting the
    // stored point is needed just for fixed points.
    if (!m_currentMove.m_targetTransform) m_currentMove.m_moveTarget += shift;
}

// The state changes at departure, not at arrival, so the callback has nothing to do. Searching
// still waits until the flight is over, because UpdateMowbot returns early while a move is active.
void MowBot::ToFollowMower() {
    m_state = BotState::FollowingMower;
    if (Mower* mower = m_targetMower.Get()) DoMoveToTarget(mower->GetObject(), FOLLOW_OFFSET, [] {});
}

void MowBot::DoMoveToTarget(Vec3 point, std::function<void()> onArrive) {
    Move move;
    move.m_moveOrigin = GetObject().Position();
    move.m_moveTarget = point;
    move.m_moveProg = 0.f;
    // Turns units per second into progress per second: 6 units at speed 3 give 0.5, a flight of 2
    // seconds. The floor of 0.01 avoids dividing by zero when the robot is already there.
    move.m_moveSpeed = FLIGHT_SPEED / std::max(glm::distance(move.m_moveOrigin, point), 0.01f);
    move.m_onComplete = std::move(onArrive);
    m_currentMove = std::move(move);
}

void MowBot::DoMoveToTarget(Engine::Object& target, Vec3 offset, std::function<void()> onArrive) {
    // The duration is worked out from the distance to the target itself, without the offset, and
    // is not changed if the target moves later. The target fields are set afterwards because the
    // call replaces the whole Move.
    DoMoveToTarget(target.Position(), std::move(onArrive));
    m_currentMove.m_targetTransform = target;
    m_currentMove.m_targetOffset = offset;
}

// ---- physics step ----

void MowBot::UpdateMove(float dt) {
    // The base follows the path exactly and the object closes a fifth of the gap per call, which
    // rounds off changes of direction. The object is thus still a little behind when the flight
    // ends.
    m_basePosition = m_currentMove.Update(dt);
    Engine::Object& o = GetObject();
    o.SetPosition(o.Position() + (m_basePosition - o.Position()) * FLIGHT_FOLLOW);
}

// An active flight takes precedence over hovering. The heading is worked out from the base
// position, not the object, so the sway added while hovering does not make the nose wobble.
void MowBot::UpdateMowbotFixed() {
    float dt = GetScene().Time().DeltaTime();
    Vec3 oldBase = m_basePosition;
    Engine::Object& o = GetObject();
    if (m_currentMove.IsActive()) {
        UpdateMove(dt);
    } else if (m_state == BotState::FollowingMower) {
        if (Mower* mower = m_targetMower.Get()) {
            Vec2 p = mower->Pos();
            m_basePosition = Vec3(p.x, p.y, 0.f) + FOLLOW_OFFSET;
        }
        double t = GetScene().Time().Time();
        // Sideways sway repeats every 5 seconds and the bob every second. The sway is added to the
        // goal alone and never stored in the base.
        Vec3 sway{0.1f * std::sin(TWO_PI * Frac(0.2 * t)), 0.f, 0.06f * std::sin(TWO_PI * Frac(t))};
        o.SetPosition(o.Position() + (m_basePosition + sway - o.Position()) * HOVER_FOLLOW);
    }
    if (m_state == BotState::SelfDestruct || m_state == BotState::Destroyed) return;
    Vec3 d = m_basePosition - oldBase;
    float h = glm::length(Vec2(d.x, d.y));
    // A move straight up or down has no heading of its own: keep the last one rather than divide by zero.
    if (glm::dot(d, d) > 0.0001f && h > 0.f) {
        // Positive z is down, so the nose dips with speed: at 3 units per second the direction
        // gets a z of 0.6 * 3 / 5 = 0.36, and from 5 upward it stays at 0.6.
        float s = std::min(h / dt, MAX_NOSE_SPEED);
        TurnToward(Body(), {d.x / h, d.y / h, NOSE_DIP * s / MAX_NOSE_SPEED}, GAME_UP, TURN_FOLLOW);
        m_lastDirection = M::AngleOf({d.x, d.y});
    } else {
        // Standing still levels the nose while keeping the last heading.
        Vec2 last = M::UnitAt(m_lastDirection);
        TurnToward(Body(), {last.x, last.y, 0.f}, GAME_UP, TURN_FOLLOW);
    }
}

// ---- frame ----

void MowBot::UpdateMowbot() {
    if (m_state == BotState::SelfDestruct || m_state == BotState::Destroyed) return;
    float dt = GetScene().Time().DeltaTime();
    Mower* mower = m_targetMower.Get();
    MowerHost* host = mower ? mower->Host() : nullptr;

    // Cutting continues on the way between the cells of a clump, since the state stays
    // CuttingGrass there, but not on the flight out to the first cell.
    if (m_state == BotState::CuttingGrass && host && m_grassSnipperCollider) {
        float volume = 0.f;
        int cut = host->CutGrass(*m_grassSnipperCollider, volume);
        // Two cells cut in one frame are enough to fill the rate to its limit of 1.
        if (cut > 0) m_clippingsRate = std::min(m_clippingsRate + CLIPPINGS_PER_CELL * cut, 1.f);
    }
    // Spray and sound use the rate from before this frame's fall, so a fresh cut shows at full
    // strength. A rate of 0.5 sprays 40, and a full rate dies away in 0.2 seconds.
    float r = m_clippingsRate;
    if (MowerSpray* spray = m_clippingsAir.Get())
        spray->SetRate(r != 0.f ? GRASS_CLIPPING_MIN + (GRASS_CLIPPING_MAX - GRASS_CLIPPING_MIN) * Engine::Clamp01(r)
                                : 0.f);
    m_clippingsRate = std::max(r - CLIPPINGS_FALL_RATE * dt, 0.f);
    if (m_cutterLoop) {
        if (r > 0.f) {
            float pitch = m_cutterLoop.Pitch();
            // The pitch closes a tenth of the gap per frame, sinking toward 1.2 as the cutting
            // gets heavier, while the volume follows the rate at once.
            m_cutterLoop.SetPitch(pitch + (M::Map(r, 0.f, 1.f, 1.4f, 1.2f) - pitch) * 0.1f);
            m_cutterLoop.SetVolume(M::Map(r, 0.f, 1.f, 0.2f, 0.26f));
        } else {
            m_cutterLoop.SetVolume(0.f);
        }
    }
    UpdateBatteryLight();

    m_timeSinceSound += dt;
    // Zero means that no interval has been drawn yet; this happens on the first update unless a
    // clump's departure chirp has drawn one.
    if (m_soundInterval <= 0.f) {
        DrawChirpInterval();
    } else if (m_timeSinceSound >= m_soundInterval) {
        PlaySound("mowbotIdle");
        m_timeSinceSound = 0.f;
        DrawChirpInterval();
    }

    if (m_currentMove.IsActive()) {
        // The player got to the cell first: re-plan at once.
        if (m_state != BotState::CuttingGrass || IsNextGrassOk()) return;
        // Cancelling does not run the arrival callback, so the state remains CuttingGrass and the
        // code below picks the next cell in the same frame.
        m_currentMove.CancelMove();
    }
    if (m_state == BotState::CuttingGrass) {
        // The chirp is armed again here, so it sounds once per clump and not for each cell.
        if (m_strayGrass.empty()) {
            m_canPlaySoundTowardGrass = true;
            ToFollowMower();
        } else {
            HeadToNextGrass();
        }
        return;
    }
    if (m_state == BotState::FollowingMower && host && host->CurrentStateId() == "mowing" && !host->IsLevelComplete())
        SearchGrassClumps();
}

// Walks the lawn's cells until it finds a clump or uses up its budget for this frame. A step costs
// 1 and a cell without a clump 50 more, so a frame ends after 200 cheap steps, or at the fourth
// rejected clump (51, 102, 153, then 203 against the limit of 198).
void MowBot::SearchGrassClumps() {
    Mower* mower = m_targetMower.Get();
    MowBotGrass* grass = m_grass.get();
    if (!mower || !grass) return;
    // Cells just ahead of the mower are the player's to cut.
    Vec2 ahead = mower->Pos() + Mower::UnitOf(mower->GetCurrentDirection());
    int budget = 0;
    while (true) {
        if (std::optional<Engine::Vec2i> cell = grass->NextCell()) {
            Vec2 w = grass->CellToWorld(*cell);
            Vec2 d = w - ahead;
            // The limit is a squared distance, so cells within about 1.22 units of the point ahead
            // are passed over.
            if (glm::dot(d, d) >= LEAVE_TO_PLAYER_SQR) {
                std::span<const Engine::Vec2i> clump = grass->FindClump(*cell);
                // The clump is copied because the span is valid just until the next FindClump.
                m_strayGrass.assign(clump.begin(), clump.end());
                if (!clump.empty()) {
                    HeadToNextGrass();
                    return;
                }
                budget += EMPTY_CLUMP_COST;
            }
        }
        if (budget > SEARCH_BUDGET - 1) return;
        budget += 1;
    }
}

// Returns false when no uncut cell is left; the list is then empty, which the next frame in
// CuttingGrass takes as the sign to go back.
bool MowBot::HeadToNextGrass() {
    if (m_canPlaySoundTowardGrass) {
        PlaySound("mowbotIdle");
        m_timeSinceSound = 0.f;
        DrawChirpInterval();
        m_canPlaySoundTowardGrass = false;
    }
    MowBotGrass* grass = m_grass.get();
    // An empty list also ends the loop below before it would use the missing grass.
    if (!grass) m_strayGrass.clear();
    while (!m_strayGrass.empty() && !grass->IsUncut(m_strayGrass.back()))
        m_strayGrass.pop_back();
    if (m_strayGrass.empty()) return false;
    Vec2 w = grass->CellToWorld(m_strayGrass.back());
    DoMoveToTarget(Vec3(w.x, w.y, SNIP_HEIGHT), [this] {
        m_state = BotState::CuttingGrass;
        // The reached cell leaves the list on arrival, so the next plan aims at the one after it.
        if (!m_strayGrass.empty()) m_strayGrass.pop_back();
    });
    return true;
}

bool MowBot::IsNextGrassOk() const {
    return m_grass && !m_strayGrass.empty() && m_grass->IsUncut(m_strayGrass.back());
}

// Green above 10%, steady red above 5%, then red and black in turn for a quarter of a second each.
// A level of 0.07 is steady red.
void MowBot::UpdateBatteryLight() {
    if (m_batteryLevel > 0.1f) {
        m_lightColor = {0.f, 1.f, 0.f, 1.f};
    } else if (m_batteryLevel > 0.05f) {
        m_lightColor = {1.f, 0.f, 0.f, 1.f};
    } else {
        double t = GetScene().Time().Time();
        m_lightColor = std::fmod(t, 0.5) > 0.25 ? Engine::Color(1.f, 0.f, 0.f, 1.f) : Engine::Color(0.f, 0.f, 0.f, 1.f);
    }
    if (Engine::MeshRenderer* light = m_batteryLight.Get()) light->MaterialInstance(1).SetColor("_Color", m_lightColor);
}

void MowBot::DrawChirpInterval() {
    m_soundInterval = Engine::SharedRandom().Range(CHIRP_MIN, CHIRP_MAX);
}

void MowBot::PlaySound(const char* group) {
    Mower* mower = m_targetMower.Get();
    if (MowerHost* host = mower ? mower->Host() : nullptr) host->PlaySound(group, {.volume = 1.f});
}

// ---- the end ----

void MowBot::SelfDestructMowbot() {
    if (m_cutterLoop) m_cutterLoop.Stop();
    StartRoutine(CoSelfDestruct());
}

// Finishes the current flight, shakes, rises, flips while falling and explodes. It steps the
// flight itself because the mower drops its reference in DeactivateMowbot and no longer updates
// the robot.
Engine::Routine MowBot::CoSelfDestruct() {
    m_state = BotState::SelfDestruct;
    Engine::Object& o = GetObject();
    while (m_currentMove.IsActive()) {
        UpdateMove(GetScene().Time().DeltaTime());
        co_await Engine::NextFrame{};
    }
    UpdateBatteryLight();
    PlaySound("mowbotDying");
    if (MowerSpray* sparks = m_deathElectricity.Get()) sparks->Burst(DEATH_SPARKS);
    // The object lags behind the base after a flight, so the shake is centred on where the robot
    // really is, to avoid a jump.
    m_basePosition = o.Position();

    // A stepped shake: a new random offset every period.
    Engine::Random& random = Engine::SharedRandom();
    Vec2 offset{0.f};
    float nextStep = 0.f;
    for (float t = 0.f; t < SHAKE_SECONDS; t += GetScene().Time().DeltaTime()) {
        if (t >= nextStep) {
            offset = {random.Range(-SHAKE_MAGNITUDE, SHAKE_MAGNITUDE), random.Range(-SHAKE_MAGNITUDE, SHAKE_MAGNITUDE)};
            nextStep += SHAKE_PERIOD;
        }
        o.SetPosition(m_basePosition + Vec3(offset, 0.f));
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitSeconds(DYING_PAUSE);

    for (float t = 0.f; t < 1.f; t += RISE_RATE * GetScene().Time().DeltaTime()) {
        // Subtracting moves the robot up, by one unit in all.
        o.SetPosition(m_basePosition - Vec3(0.f, 0.f, Engine::Easing::OutCubic(t)));
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitSeconds(DYING_PAUSE);

    // The flip takes 0.4 seconds and runs alongside the one-second fall, so the robot is upside
    // down well before it lands.
    Tweens().RotateBy(Body(), {0.f, 1.f, 0.f}, 180.f, FLIP_SECONDS);
    m_basePosition = o.Position();
    for (float t = 0.f; t < 1.f; t += GetScene().Time().DeltaTime()) {
        Vec3 ground{m_basePosition.x, m_basePosition.y, 0.f};
        o.SetPosition(glm::mix(m_basePosition, ground, Engine::Easing::InCubic(t)));
        co_await Engine::NextFrame{};
    }

    Mower* mower = m_targetMower.Get();
    MowerHost* host = mower ? mower->Host() : nullptr;
    if (host) {
        host->SpawnParticle("mowbotExplode", o.Position() + Vec3(0.f, 0.f, EXPLODE_HEIGHT));
        host->PlaySound("mowerImpact", {.volume = 1.f});
    }
    co_await Engine::WaitSeconds(EXPLODE_PAUSE);
    if (host) host->PlaySound("airExplosion", {.volume = 1.f});
    m_state = BotState::Destroyed;
    // Destroying the object comes last, since the steps above still use its position and
    // components.
    o.Destroy();
}

} // namespace Game
