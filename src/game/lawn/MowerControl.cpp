// Steering: swipes become turn targets, and the physics step swings the mower onto them about a side pivot.

#include "engine/input/Gestures.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/lawn/Mower.h"
#include "game/lawn/MowerHost.h"
#include "game/lawn/MowerMath.h"
#include "game/lawn/Rider.h"

#include <cmath>

namespace Game {

using Engine::Vec2;
using Engine::Vec3;
namespace M = MowerMath;

namespace {

// A held drag passes from UpdateInput to AttemptTurn, which hands it to the handler for the
// current control state. An accepted swipe leaves a target axis in m_primaryTargetVector, where
// zero means no turn is pending, and may leave a side in m_forceTurn. UpdateRotation then swings
// the object about the left or right pivot step by step, keeps m_moveVector on the nearest axis
// and clears both on arrival. m_allowInput closes after an accepted normal swipe and reopens in
// OnFingerUp, so one drag gives one turn.
Vec2 DirectionVector(Mower::MowerDirection d) {
    switch (d) {
    case Mower::MowerDirection::NORTH:
        return {0.f, 1.f};
    case Mower::MowerDirection::EAST:
        return {1.f, 0.f};
    case Mower::MowerDirection::SOUTH:
        return {0.f, -1.f};
    case Mower::MowerDirection::WEST:
        return {-1.f, 0.f};
    case Mower::MowerDirection::NONE:
        break;
    }
    return {0.f, 0.f};
}

// Degrees run counter-clockwise from +x, the same measure as HeadingDegrees, so they can be set
// directly as the object's z angle.
float DirectionDegrees(Mower::MowerDirection d) {
    switch (d) {
    case Mower::MowerDirection::NORTH:
        return 90.f;
    case Mower::MowerDirection::SOUTH:
        return 270.f;
    case Mower::MowerDirection::WEST:
        return 180.f;
    default:
        return 0.f;
    }
}

// Zero counts as positive, so a new target in mid-turn is never the zero vector, which would read
// as no turn.
float Sign(float v) {
    return v < 0.f ? -1.f : 1.f;
}

constexpr float ARROW_RADIUS = 0.55f;
constexpr float ARROW_WIDTH = 0.09f;
constexpr float ARROW_HEAD = 0.16f;
constexpr float ARROW_LIFT = -0.03f;
/// The arrow is drawn this far ahead along the new heading, clear of the mower.
constexpr float ARROW_AHEAD = 0.7f;
constexpr int ARROW_STEPS = 14;
constexpr Engine::Color ARROW_COLOR{1.f, 0.97f, 0.89f, 1.f};

/// A flat quarter arc on the lawn that comes round from behind and to the right and ends in a head pointing along
/// +x, a little ahead of the origin: the way a right turn swings. A left turn mirrors it.
std::shared_ptr<Engine::Mesh> BuildArrowMesh() {
    auto mesh = std::make_shared<Engine::Mesh>();
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;
    Vec2 centre{ARROW_AHEAD, -ARROW_RADIUS};
    // Comes to about 106 degrees, so the band sweeps some 74 degrees from 180 and stops short of
    // the circle's top at 90, where the head sits.
    float end = 90.f - M::AngleOf({ARROW_HEAD, ARROW_RADIUS}) + 90.f;
    for (int i = 0; i <= ARROW_STEPS; ++i) {
        float a = (180.f - (180.f - end) * static_cast<float>(i) / ARROW_STEPS) * Engine::DEG_TO_RAD;
        Vec2 dir{std::cos(a), std::sin(a)};
        // The band swells toward the head.
        float w = ARROW_WIDTH * (0.35f + 0.65f * static_cast<float>(i) / ARROW_STEPS) * 0.5f;
        Vec2 inner = centre + dir * (ARROW_RADIUS - w), outer = centre + dir * (ARROW_RADIUS + w);
        positions.emplace_back(inner.x, inner.y, ARROW_LIFT);
        positions.emplace_back(outer.x, outer.y, ARROW_LIFT);
        if (i > 0) {
            // Each step adds an inner and an outer point, so the last four points form one quad
            // with the step before; b is the first of them.
            auto b = static_cast<uint32_t>(positions.size() - 4);
            indices.insert(indices.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
        }
    }
    // Taken before the head's points are added: the band has 15 pairs, so the head starts at index
    // 30.
    auto h = static_cast<uint32_t>(positions.size());
    positions.emplace_back(ARROW_AHEAD + ARROW_HEAD, 0.f, ARROW_LIFT);
    positions.emplace_back(ARROW_AHEAD - 0.06f, ARROW_HEAD, ARROW_LIFT);
    positions.emplace_back(ARROW_AHEAD - 0.06f, -ARROW_HEAD, ARROW_LIFT);
    indices.insert(indices.end(), {h, h + 1, h + 2});
    // Normals and colours are sized from the finished positions, so both must be built before the
    // positions are moved into the mesh.
    std::vector<Vec3> normals(positions.size(), Vec3(0.f, 0.f, -1.f));
    std::vector<Engine::Color> colors(positions.size(), ARROW_COLOR);
    mesh->SetPositions(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::span<const Engine::Color>(colors));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

} // namespace

// ---- input ----

void Mower::UpdateInput() {
    Engine::PointerInput* pointer = m_host ? m_host->Pointer() : nullptr;
    if (!pointer || !pointer->IsHeld()) return;
    if (!m_allowInput || pointer->IsOverInterface()) return;
    // The press only marks where the drag starts; movement is measured from that snapshot, so a
    // slow drag adds up over several frames.
    if (pointer->WentDown()) {
        pointer->RecordSnapshot();
        return;
    }
    Vec2 movement = pointer->MovementSinceSnapshot();
    // Dividing by the dots per inch makes the threshold a physical length: at 320 dpi a swipe must
    // exceed 16 pixels.
    if (glm::length(movement) / pointer->Dpi() > MIN_SWIPE_INCHES) AttemptTurn(movement);
}

void Mower::AttemptTurn(Vec2 swipe) {
    switch (m_controlState) {
    case ControlStateType::PAUSED_WAITING_FOR_INPUT:
        UpdateWaitForStartingInput(swipe);
        break;
    case ControlStateType::PLAYER_CONTROL:
        UpdateNormalControls(swipe);
        break;
    case ControlStateType::NORTH:
        UpdateForcedDirection(swipe, MowerDirection::NORTH);
        break;
    case ControlStateType::EAST:
        UpdateForcedDirection(swipe, MowerDirection::EAST);
        break;
    case ControlStateType::SOUTH:
        UpdateForcedDirection(swipe, MowerDirection::SOUTH);
        break;
    case ControlStateType::WEST:
        UpdateForcedDirection(swipe, MowerDirection::WEST);
        break;
    default:
        break;
    }
}

void Mower::UpdateWaitForStartingInput(Vec2 swipe) {
    if (!(std::fabs(swipe.y) > std::fabs(swipe.x) && swipe.y > 0.f)) return;
    if (!m_host || m_host->CurrentStateId() != "home") return;
    // The answer may come after the mower is gone, so the callback holds a Ref and tests it before
    // use.
    Engine::Ref<Mower> self(this);
    m_host->TryStartMowing([self](bool started) {
        if (!started || !self) return;
        // The heading is set to north before control is handed over, because UpdateNormalControls
        // derives its targets from m_moveVector.
        self->m_moveVector = {0.f, 1.f};
        self->SetControlState(ControlStateType::PLAYER_CONTROL);
    });
}

void Mower::UpdateNormalControls(Vec2 swipe) {
    float swipeAngle = M::AngleOf(swipe);
    float heading = HeadingDegrees();
    Vec2 target;
    if (!IsTurning()) {
        float a = M::Wrap180(swipeAngle - heading);
        // A swipe along the heading is ignored but input stays open, so a finger that bends further still turns.
        if (std::fabs(a) < UTURN_MINIMUM_SWIPE) return;
        // A positive angle lies to the left. Heading north (90), a swipe at 180 gives 90 and
        // targets west; one at 235 gives 145, past the U-turn limit, and targets south, still
        // swinging left.
        if (a > 0.f) {
            target = a > UTURN_SWIPE_ANGLE ? -m_moveVector : Vec2(-m_moveVector.y, m_moveVector.x);
            m_forceTurn = ForceTurnType::LEFT;
        } else {
            target = a < -UTURN_SWIPE_ANGLE ? -m_moveVector : Vec2(m_moveVector.y, -m_moveVector.x);
            m_forceTurn = ForceTurnType::RIGHT;
        }
    } else {
        if (std::fabs(M::Wrap180(swipeAngle - M::AngleOf(m_primaryTargetVector))) < UTURN_MINIMUM_SWIPE) return;
        target = std::fabs(swipe.x) > std::fabs(swipe.y) ? Vec2(Sign(swipe.x), 0.f) : Vec2(0.f, Sign(swipe.y));
        // The side follows where the new target lies from the heading; a raw swipe angle could send the mower
        // round the long way, nearly a full circle.
        float e = M::Wrap180(M::AngleOf(target) - heading);
        // Example: in a right turn with the heading at 45, a new target west gives e = 135 and
        // flips to a left turn. A target south gives -135 and drops the forced side, so
        // UpdateRotation takes the shorter way.
        if (m_forceTurn == ForceTurnType::RIGHT)
            m_forceTurn = (e > 0.f && e < RETARGET_FLIP_ANGLE) ? ForceTurnType::LEFT : ForceTurnType::NONE;
        else if (m_forceTurn == ForceTurnType::LEFT)
            m_forceTurn = (e > -RETARGET_FLIP_ANGLE && e < 0.f) ? ForceTurnType::RIGHT : ForceTurnType::NONE;
    }
    target = M::SnapAxis(target);
    // Returning here leaves input open, so the same drag can still bend into a different turn.
    if (Engine::NearlyEqual(target, m_primaryTargetVector)) return;
    if (m_host && !m_host->IsBottomGateClosed()) {
        // Never swing through south toward the open gate, not even on a U-turn.
        if (Engine::NearlyEqual(target, {0.f, -1.f})) return;
        // East by the right and west by the left both pass through north: from west the heading
        // runs 180, 90, 0.
        if (Engine::NearlyEqual(target, {1.f, 0.f})) m_forceTurn = ForceTurnType::RIGHT;
        if (Engine::NearlyEqual(target, {-1.f, 0.f})) m_forceTurn = ForceTurnType::LEFT;
    }
    // The arrow waits for UpdateRotation, because its side comes from the sign of m_angleToTarget,
    // which is worked out there.
    if (m_arrowEnabled) m_setArrow = true;
    m_primaryTargetVector = target;
    m_allowInput = false;
}

// A swipe in another direction changes nothing, so the mower keeps waiting. The right one starts
// it and moves to NO_INPUT, where AttemptTurn ignores swipes until another control state is set.
void Mower::UpdateForcedDirection(Vec2 swipe, MowerDirection direction) {
    MowerDirection swiped;
    if (std::fabs(swipe.x) >= std::fabs(swipe.y))
        swiped = swipe.x >= 0.f ? MowerDirection::EAST : MowerDirection::WEST;
    else
        swiped = swipe.y >= 0.f ? MowerDirection::NORTH : MowerDirection::SOUTH;
    if (swiped != direction) return;
    TurnToward(direction);
    StartMower();
    SetControlState(ControlStateType::NO_INPUT);
    PlaySound("turnClick", 1.f);
}

// Clearing the snapshots keeps the next drag from being measured from an old starting point.
void Mower::OnFingerUp() {
    m_allowInput = true;
    m_controlVector = Vec2(0.f);
    if (m_host)
        if (Engine::PointerInput* pointer = m_host->Pointer()) pointer->ClearSnapshots();
}

void Mower::CancelDrag() {
    m_allowInput = false;
}

bool Mower::HasControlVector() const {
    return !Engine::NearlyEqual(m_controlVector, Vec2(0.f));
}

// ---- states ----

void Mower::SetControlState(ControlStateType state) {
    // PAUSED keeps m_primaryTargetVector, so a pending turn survives the pause, while
    // PAUSED_WAITING_FOR_INPUT drops it. Both clear the forced side, so a resumed turn takes the
    // shorter way.
    m_controlState = state;
    switch (state) {
    case ControlStateType::PAUSED:
        m_currentSpeed = 0.f;
        m_forceTurn = ForceTurnType::NONE;
        SetRiderMowing(false);
        break;
    case ControlStateType::PAUSED_WAITING_FOR_INPUT:
        SetBlockerEnabled(false);
        SetRiderMowing(false);
        m_forceTurn = ForceTurnType::NONE;
        m_primaryTargetVector = Vec2(0.f);
        break;
    case ControlStateType::PLAYER_CONTROL:
    case ControlStateType::NO_INPUT:
        SetRiderMowing(true);
        SetBlockerEnabled(true);
        break;
    case ControlStateType::LEAVING_LEVEL:
        m_mowerLeavingState = MowerLeavingState::HEADING_DOWN;
        m_allowTransitionPause = true;
        SetBlockerEnabled(false);
        SetRiderMowing(true);
        m_forceTurn = ForceTurnType::NONE;
        m_pauseLeavingLevel = false;
        // Runs last, when the leaving state, the blocker and the pause flags are already set for
        // the drive out.
        FindLevelPath();
        break;
    case ControlStateType::NORTH:
    case ControlStateType::EAST:
    case ControlStateType::SOUTH:
    case ControlStateType::WEST:
        m_currentSpeed = 0.f;
        m_forceTurn = ForceTurnType::NONE;
        SetRiderMowing(false);
        break;
    }
}

void Mower::PauseMowing(bool pause) {
    if (!pause) {
        // Resuming gives PLAYER_CONTROL whatever the state was before the pause, and goes through
        // SetControlState to bring back the rider's mowing pose and the blocker.
        SetControlState(ControlStateType::PLAYER_CONTROL);
        return;
    }
    m_controlState = ControlStateType::PAUSED;
    m_currentSpeed = 0.f;
    m_forceTurn = ForceTurnType::NONE;
    SetRiderMowing(false);
}

void Mower::SetRiderMowing(bool mowing) {
    // Before the first rider exists (loading, the first-run intro) there is nobody to tell.
    if (Rider* rider = m_rider.Get()) rider->SetMowing(mowing);
}

void Mower::SetBlockerEnabled(bool enabled) {
    if (Engine::Collider2D* blocker = m_blocker.Get()) blocker->SetEnabled(enabled);
}

// ---- turning ----

void Mower::TurnToward(MowerDirection direction) {
    if (direction == MowerDirection::NONE || static_cast<int>(direction) > 4 || static_cast<int>(direction) < 0) return;
    Vec2 v = DirectionVector(direction);
    // Already on this axis and not turning, so no turn is started. In mid-turn the same axis is
    // still accepted, since the body may be partway off it.
    if (!IsTurning() && Engine::NearlyEqual(m_moveVector, v)) return;
    m_primaryTargetVector = v;
}

// Left and right count from m_moveVector, the nearest axis, not from the exact angle in mid-turn.
void Mower::Turn(MowerTurn turn) {
    m_primaryTargetVector =
        turn == MowerTurn::RIGHT ? Vec2(m_moveVector.y, -m_moveVector.x) : Vec2(-m_moveVector.y, m_moveVector.x);
}

// Turns on the spot without a pivot. It cancels any pending turn, even for NONE, and leaves
// m_moveVector as it was.
void Mower::SetDirectionImmidiate(MowerDirection direction) {
    int d = static_cast<int>(direction);
    if (d >= 0 && d < 4) {
        Vec3 euler = GetObject().Euler();
        GetObject().SetEuler({euler.x, euler.y, DirectionDegrees(direction)});
    }
    m_primaryTargetVector = Vec2(0.f);
}

void Mower::SetRotation(float degrees) {
    Vec3 euler = GetObject().LocalEuler();
    GetObject().SetLocalEuler({euler.x, euler.y, degrees});
}

// The pivots sit at +r and -r on the local y axis, so their offset is the radius of the arc.
// GetTurnRadius relies on the left one being positive.
void Mower::SetZeroTurn(bool on) {
    float r = on ? ZERO_TURN_RADIUS : TURN_RADIUS;
    if (Engine::Object* left = m_leftTurnTransform.Get()) {
        Vec3 p = left->LocalPosition();
        left->SetLocalPosition({p.x, r, p.z});
    }
    if (Engine::Object* right = m_rightTurnTransform.Get()) {
        Vec3 p = right->LocalPosition();
        right->SetLocalPosition({p.x, -r, p.z});
    }
}

float Mower::GetTurnRadius() const {
    Engine::Object* left = m_leftTurnTransform.Get();
    return left ? left->LocalPosition().y : TURN_RADIUS;
}

bool Mower::IsTurning() const {
    return !Engine::NearlyEqual(m_primaryTargetVector, Vec2(0.f));
}

float Mower::HeadingDegrees() const {
    Vec3 right = GetObject().Right();
    return M::Wrap(std::atan2(right.y, right.x) * Engine::RAD_TO_DEG, 0.f, 360.f);
}

Mower::MowerDirection Mower::GetCurrentDirection() const {
    if (IsTurning()) {
        Vec2 t = m_primaryTargetVector;
        if (t.x > 0.f) return MowerDirection::EAST;
        if (t.x < 0.f) return MowerDirection::WEST;
        return t.y > 0.f ? MowerDirection::NORTH : MowerDirection::SOUTH;
    }
    // The bounds agree with the rounding in UpdateRotation: exactly 45 is north and exactly 315 is
    // east.
    float r = HeadingDegrees();
    if (r >= 315.f || r < 45.f) return MowerDirection::EAST;
    if (r < 135.f) return MowerDirection::NORTH;
    if (r < 225.f) return MowerDirection::WEST;
    return MowerDirection::SOUTH;
}

void Mower::UpdateRotation() {
    // Drops the driving velocity, so that the pivot swing alone moves the mower during this step.
    m_velocity = Vec2(0.f);
    Engine::Rigidbody2D* body = m_rigidbody.Get();
    float heading = M::Wrap(body ? body->Rotation() : HeadingDegrees(), 0.f, 360.f);
    float a = M::AngleOf(m_primaryTargetVector) - heading;
    switch (m_forceTurn) {
    case ForceTurnType::LEFT:
        // A forced side may take the long way: from north (90) to east (0), LEFT gives 270 where
        // RIGHT gives -90.
        a = M::Wrap(a, 0.f, 360.f);
        break;
    case ForceTurnType::RIGHT:
        a = M::Wrap(a, -360.f, 0.f);
        // No gap left can wrap to -360, which would send the mower round a full circle.
        if (a == -360.f) a = 0.f;
        break;
    case ForceTurnType::NONE:
        a = M::Wrap180(a);
        break;
    }
    m_angleToTarget = a;

    float turnSpeed = m_controlState == ControlStateType::PLAYER_CONTROL ? m_turningSpeed : m_turnSpeedDefault;
    float step = turnSpeed * GetScene().Time().DeltaTime();
    bool left = a > 0.f;
    Engine::Object* pivot = left ? m_leftTurnTransform.Get() : m_rightTurnTransform.Get();
    // The last step is cut to the exact remainder. Overshooting a forced left turn by 1 degree
    // would wrap to 359 and start another round.
    bool ends = left ? a < step : a > -step;
    float degrees = ends ? a : (left ? step : -step);
    Vec3 pivotWorld = pivot ? pivot->Position() : GetObject().Position();
    GetObject().RotateAround(pivotWorld, {0.f, 0.f, 1.f}, degrees);
    if (ends) {
        m_forceTurn = ForceTurnType::NONE;
        m_angleToTarget = 0.f;
        m_primaryTargetVector = Vec2(0.f);
    }

    // The nearest axis; exactly 45 degrees past one goes on to the next, counter-clockwise.
    int k = static_cast<int>(std::floor(M::Wrap(HeadingDegrees() + 45.f, 0.f, 360.f) / 90.f)) % 4;
    // The driving axis changes halfway through the arc: from north to east it becomes east once
    // the heading drops below 45.
    m_moveVector = M::SnapAxis(M::UnitAt(k * 90.f));

    if (m_setArrow) {
        SetArrow(m_angleToTarget);
        m_setArrow = false;
    }
}

// ---- the turn arrow ----

Engine::MeshRenderer* Mower::ArrowRenderer() const {
    Engine::Object* arrow = m_arrow.Get();
    return arrow ? arrow->GetComponentInChildren<Engine::MeshRenderer>(true) : nullptr;
}

void Mower::BuildArrow() {
    Engine::Object* arrow = m_arrow.Get();
    // An arrow that already has a renderer is kept, so repeated calls do not add a second one.
    if (!arrow || ArrowRenderer()) return;
    auto material = Engine::Material::Make(Engine::Shader::Unlit());
    material->State() = Engine::RenderState::Transparent();
    auto& renderer = arrow->AddComponent<Engine::MeshRenderer>(BuildArrowMesh(), material);
    renderer.SetSortingLayerName("AboveMower");
}

void Mower::SetArrow(float angle) {
    Engine::Object* arrow = m_arrow.Get();
    if (!arrow) return;
    bool left = angle > 0.f;
    Engine::Object* pivot = left ? m_leftTurnTransform.Get() : m_rightTurnTransform.Get();
    Engine::Object& o = *arrow;
    o.SetLocalScale(Vec3(1.f));
    o.SetEuler({0.f, 0.f, M::AngleOf(m_primaryTargetVector)});
    if (pivot) {
        // Places the arrow where the turn will end. Facing north at the origin with the right
        // pivot at (0.33, 0), a turn to east puts it at (0.33, 0.33).
        Vec3 at = pivot->Position() - o.Up() * pivot->LocalPosition().y;
        o.SetPosition({at.x, at.y, o.Position().z});
    }
    o.SetLocalScale(left ? Vec3(1.f, -1.f, 1.f) : Vec3(1.f));
    SetArrowAlpha(1.f);
    PlaySound("turnClick", 1.f);
}

void Mower::UpdateArrow() {
    // The arrow stays solid during the turn and fades afterwards: about 0.36 is left after 25
    // calls, and it is hidden after 136.
    if (!IsTurning() && m_arrowAlpha > 0.f) SetArrowAlpha(m_arrowAlpha * ARROW_FADE_PER_FRAME);
}

void Mower::SetArrowAlpha(float alpha) {
    m_arrowAlpha = alpha;
    Engine::MeshRenderer* arrow = ArrowRenderer();
    if (!arrow) return;
    // The tint is plain white because the arrow's own colour is in its vertices; only alpha
    // changes.
    arrow->MaterialInstance().SetColor("_Color", {1.f, 1.f, 1.f, alpha});
    // A fully faded arrow costs no draw.
    arrow->SetEnabled(alpha > 0.004f);
}

} // namespace Game
