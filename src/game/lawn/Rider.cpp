/*
 * Dresses and animates the character on a mower. SetupEthnicity chooses the body and face and
 * finds the eyes and arms that later steps use, so it has to run before AttachHat, which reads the
 * chosen base and face. AttachToMower supplies the mower whose motion drives the sway and hangs
 * the hand targets on its steering grips. Each update then leans the rider, turns head and eyes,
 * handles the blink and bends the arms to those targets. The nod is a spring started by AttachHat,
 * stepped with the sway and applied to the head by the look step.
 */
#include "game/lawn/Rider.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/lawn/Mower.h"
#include "game/lawn/MowerHost.h"
#include "game/lawn/MowerMath.h"
#include "game/lawn/MowerPartHat.h"
#include "game/lawn/MowerPartModel.h"

#include <cmath>

namespace Game {

using Engine::Object;
using Engine::Quat;
using Engine::Vec2;
using Engine::Vec3;
namespace M = MowerMath;

namespace {

// Indexed by the integer value of RiderCharacter, so the order here must follow that enum.
constexpr const char* CHARACTER_NAMES[6] = {"marv", "maisie", "mike", "maya", "manny", "maria"};
constexpr const char* MARV_BODY = "marv.body";
constexpr const char* MAISIE_BODY = "maisie.body";
constexpr const char* RANDOM_LOOK_TARGET = "randomLookTarget";
// The first index is the side, 0 for left and 1 for right, as in m_arms; the second runs from
// shoulder to hand.
constexpr const char* ARM_PARTS[2][3] = {{"arm_upper_l", "arm_lower_l", "hand_l"},
                                         {"arm_upper_r", "arm_lower_r", "hand_r"}};

// Ties a child of the face's root to the flags that must all be set for it to show.
struct FacePartName {
    int flags;
    const char* name;
};
// In the order the flags are listed; "all" and "hairfront" name combinations.
constexpr FacePartName FACE_PARTS[] = {
    {Rider::Face::Head, "head"},
    {Rider::Face::Beard, "beard"},
    {Rider::Face::Ears, "ears"},
    {Rider::Face::HairTop, "hairtop"},
    {Rider::Face::HairMain, "hairmain"},
    {Rider::Face::All, "all"},
    {Rider::Face::HairSides, "hairsides"},
    {Rider::Face::HairFringe, "hairfringe"},
    {Rider::Face::HairFront, "hairfront"},
    {Rider::Face::HairBack, "hairback"},
    {Rider::Face::HairScruff, "hairscruff"},
};

// Springs of the nod and the lean: stiffness and damping per second.
constexpr float NOD_STIFFNESS = 160.f;
// Well under 2 * sqrt(160), about 25, so the nod swings past its rest position a few times before
// it settles.
constexpr float NOD_DAMPING = 9.f;
constexpr float NOD_DEGREES_PER_IMPULSE = 90.f;
constexpr float LEAN_STIFFNESS = 90.f;
constexpr float LEAN_DAMPING = 10.f;
constexpr float LEAN_PER_ACCEL = 1.6f;
// With 1.6 per unit of acceleration, the limit is reached at 9 / 1.6 = 5.625 units per second
// squared.
constexpr float MAX_LEAN = 9.f;

// The shortest turn that takes one direction to the other; lengths don't matter. A vector of
// almost no length has no direction and gives the identity.
Quat RotationBetween(Vec3 from, Vec3 to) {
    float lf = glm::length(from), lt = glm::length(to);
    if (lf < 1e-6f || lt < 1e-6f) return Quat(1.f, 0.f, 0.f, 0.f);
    from /= lf;
    to /= lt;
    float d = std::clamp(glm::dot(from, to), -1.f, 1.f);
    Vec3 axis = glm::cross(from, to);
    if (glm::length(axis) < 1e-6f) {
        if (d > 0.f) return Quat(1.f, 0.f, 0.f, 0.f);
        // Opposite vectors have no cross product to turn about, so an axis at right angles to from
        // is made. The x axis serves unless from lies nearly along it, where that product would
        // vanish too.
        axis = std::fabs(from.x) < 0.9f ? glm::cross(from, Vec3(1, 0, 0)) : glm::cross(from, Vec3(0, 1, 0));
    }
    return glm::angleAxis(std::acos(d), glm::normalize(axis));
}

// True only when the whole combination is set, so a child named for several flags is hidden as
// soon as one of them is missing.
bool HasBits(int value, int bits) {
    return (value & bits) == bits;
}

} // namespace

// ---- faces ----

void Rider::Face::Fields(Engine::FieldVisitor& v) {
    v.Field("m_characterVariant", m_characterVariant);
    Engine::LinkRef(v, "m_parent", m_parent);
    Engine::LinkRefs(v, "m_eyeLids", m_eyeLids);
}

void Rider::Face::Init() {
    if (Object* root = m_parent.Get()) root->SetActive(true);
}

void Rider::Face::Disable() {
    if (Object* root = m_parent.Get()) root->SetActive(false);
}

void Rider::Face::SetActiveParts(int parts) {
    Object* root = m_parent.Get();
    if (!root) return;
    for (const FacePartName& p : FACE_PARTS)
        if (Object* child = root->FindChild(p.name)) child->SetActive(HasBits(parts, p.flags));
}

// Authored lids take precedence. Otherwise the first successful lookup by name is kept, and a
// failed one is tried again on the next call.
const std::vector<Engine::Ref<Object>>& Rider::Face::EyeLids() {
    if (m_eyeLids.empty())
        if (Object* root = m_parent.Get())
            if (Object* lids = root->FindDescendant("eyelids")) m_eyeLids.emplace_back(lids);
    return m_eyeLids;
}

// ---- rider ----

Rider::Rider() = default;
Rider::~Rider() = default;

void Rider::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_hatAttach", m_hatAttach);
    Engine::LinkRef(v, "m_head", m_head);
    Engine::LinkRef(v, "m_leftHandTarget", m_leftHandTarget);
    Engine::LinkRef(v, "m_rightHandTarget", m_rightHandTarget);
    Engine::LinkRef(v, "m_leftHandDefaultPos", m_leftHandDefaultPos);
    Engine::LinkRef(v, "m_rightHandDefaultPos", m_rightHandDefaultPos);
    Engine::LinkRef(v, "m_randomLookBase", m_randomLookBase);
    v.Field("m_faceVariants", m_faceVariants);
}

// A value outside the table gives an empty name, not a null pointer, so MaterialPath can append it
// without a check.
const char* Rider::CharacterName(RiderCharacter character) {
    int i = static_cast<int>(character);
    return i >= 0 && i < 6 ? CHARACTER_NAMES[i] : "";
}

std::string Rider::MaterialPath(RiderCharacter character) {
    return std::string("Rider/") + CharacterName(character);
}

void Rider::OnCreate() {
    // Created through the scene and not under the rider, so OnDestroy has to remove it.
    m_randomLookTarget = GetScene().CreateObject(RANDOM_LOOK_TARGET);
    // UpdateLook applies its turn on top of this rotation, so it must be read before the head is
    // first turned.
    if (Object* head = m_head.Get()) m_headRest = head->LocalRotation();
}

void Rider::OnDestroy() {
    if (Object* o = m_randomLookTarget.Get()) o->Destroy();
}

// Null when m_face is no valid index, as when the rider has no faces at all; callers check for it.
Rider::Face* Rider::ActiveFace() {
    return m_face >= 0 && m_face < static_cast<int>(m_faceVariants.size())
               ? &m_faceVariants[static_cast<size_t>(m_face)]
               : nullptr;
}

void Rider::SetupEthnicity(RiderCharacter character) {
    m_characterVariant = character;
    bool marvBase =
        character == RiderCharacter::MARV || character == RiderCharacter::MIKE || character == RiderCharacter::MANNY;
    // Six characters share two bodies. The base picks the body here, the arms in FindArms and the
    // face parts a hat leaves visible.
    m_characterBase = marvBase ? RiderCharacter::MARV : RiderCharacter::MAISIE;
    if (Object* body = GetObject().FindDescendant(MARV_BODY)) body->SetActive(marvBase);
    if (Object* body = GetObject().FindDescendant(MAISIE_BODY)) body->SetActive(!marvBase);

    m_face = -1;
    for (size_t i = 0; i < m_faceVariants.size(); ++i) {
        // The first match wins: a second face for the same character is disabled like the others,
        // so two never show together.
        if (m_faceVariants[i].CharacterVariant() == character && m_face < 0) {
            m_faceVariants[i].Init();
            m_face = static_cast<int>(i);
        } else {
            m_faceVariants[i].Disable();
        }
    }
    // A character without its own face borrows the first one. With an empty list m_face stays -1
    // and the steps that need a face are skipped.
    if (m_face < 0 && !m_faceVariants.empty()) {
        Engine::Log::Errorf("Rider: no face for {}", CharacterName(character));
        m_faceVariants[0].Init();
        m_face = 0;
    }
    // The character's colours on every part of the rider, hidden ones too.
    std::string palette = MaterialPath(character);
    for (MowerPartModel* model : GetObject().GetComponentsInChildren<MowerPartModel>(true))
        model->SetPalette(palette);

    // The eyes belong to the face just chosen; those of an earlier character must not be turned
    // any more.
    m_eyes.clear();
    if (Face* face = ActiveFace())
        if (Object* root = face->m_parent.Get())
            for (const char* name : {"eye_l", "eye_r"})
                if (Object* eye = root->FindDescendant(name)) m_eyes.emplace_back(eye);
    FindArms();
    // Starts with the new face's eyes open and ends a blink begun on the previous one.
    Blink(false);
}

void Rider::FindArms() {
    Object* body = GetObject().FindDescendant(m_characterBase == RiderCharacter::MARV ? MARV_BODY : MAISIE_BODY);
    for (int side = 0; side < 2; ++side) {
        Arm& arm = m_arms[side];
        // Cleared before the lookup so that a missing body or part leaves null refs, which
        // SolveArm skips, and not the other body's arm.
        arm = {};
        if (!body) continue;
        arm.upper = body->FindDescendant(ARM_PARTS[side][0]);
        arm.lower = body->FindDescendant(ARM_PARTS[side][1]);
        arm.hand = body->FindDescendant(ARM_PARTS[side][2]);
        if (arm.upper) arm.upperRest = arm.upper->LocalRotation();
        if (arm.lower) arm.lowerRest = arm.lower->LocalRotation();
    }
}

void Rider::AttachToMower(Mower& mower) {
    m_mower = mower;
    // Makes the next sway update only record the position; the jump to a new mower would otherwise
    // count as a huge acceleration.
    m_hasMowerPos = false;
    AttachArms(mower);
}

void Rider::AttachArms(Mower& mower) {
    Object* grips[2] = {mower.GetSteeringOffset(Mower::SteeringSide::LEFT),
                        mower.GetSteeringOffset(Mower::SteeringSide::RIGHT)};
    Object* defaults[2] = {m_leftHandDefaultPos.Get(), m_rightHandDefaultPos.Get()};
    Object* targets[2] = {m_leftHandTarget.Get(), m_rightHandTarget.Get()};
    for (int side = 0; side < 2; ++side) {
        Object* target = targets[side];
        // A mower without a grip on this side falls back to the rider's default hand position.
        // With neither, the target stays where it is.
        Object* grip = grips[side] ? grips[side] : defaults[side];
        if (!target || !grip) continue;
        target->SetParent(grip, true);
        target->SetLocalPosition(Vec3(0.f));
        target->SetLocalRotation(Quat(1.f, 0.f, 0.f, 0.f));
        target->SetLocalScale(Vec3(1.f));
    }
}

// Puts the hand targets back under the rider, so they no longer hang on the mower's objects.
// SolveArm goes on reaching for them there.
void Rider::UnlinkHands() {
    for (Object* target : {m_leftHandTarget.Get(), m_rightHandTarget.Get()})
        if (target) target->SetParent(&GetObject(), true);
}

Vec3 Rider::HandTarget(int side) const {
    Object* t = side == 0 ? m_leftHandTarget.Get() : m_rightHandTarget.Get();
    return t ? t->Position() : Vec3(0.f);
}

Vec3 Rider::HandPosition(int side) const {
    Object* hand = m_arms[side & 1].hand.Get();
    return hand ? hand->Position() : Vec3(0.f);
}

void Rider::AttachHat(const std::string& hatTemplate, bool animate) {
    Object* point = m_hatAttach.Get();
    if (!point) return;
    // Counted down so that removing a child can't shift those still to be visited.
    for (size_t i = point->ChildCount(); i-- > 0;)
        point->Child(i).DestroyImmediate();
    Object* hat =
        hatTemplate.empty() ? nullptr : Engine::Templates::Shared().Instantiate(GetScene(), hatTemplate, point);
    // No hat, or one without a MowerPartHat, leaves the whole face showing.
    int parts = Face::All;
    if (hat) {
        hat->SetLocalPosition(Vec3(0.f));
        hat->SetLocalRotation(Quat(1.f, 0.f, 0.f, 0.f));
        hat->SetLocalScale(Vec3(1.f));
        if (MowerPartHat* h = hat->GetComponent<MowerPartHat>())
            parts = h->GetActiveFaceParts(static_cast<int>(m_characterBase));
    }
    if (Face* face = ActiveFace()) face->SetActiveParts(parts);
    if (animate) {
        Engine::Random& r = Engine::SharedRandom();
        Vec3 push = Vec3(r.Value(), r.Value(), r.Value()) * HAT_NOD_IMPULSE;
        float sign = r.Value() < 0.5f ? -1.f : 1.f;
        // The kick goes into the velocity and not the angle, so the head swings out smoothly and
        // the spring in UpdateSway brings it back. One sign is shared by both axes.
        m_nodVelocity += Vec2(push.x + push.z, push.y) * sign * NOD_DEGREES_PER_IMPULSE;
    }
}

void Rider::SetPosition(float x, float y, float z) {
    GetObject().SetPosition({x, y, z});
}

// The lid objects are active while the eyes are closed. Closing also starts the timer after which
// UpdateBlink opens them again.
void Rider::Blink(bool closeEyes) {
    m_blinking = closeEyes;
    if (closeEyes) m_blinkTimer = BLINK_TIME;
    if (Face* face = ActiveFace())
        for (const Engine::Ref<Object>& lid : face->EyeLids())
            if (Object* o = lid.Get()) o->SetActive(closeEyes);
}

Object* Rider::LiveLookTarget() {
    // A target that was destroyed or put away (a critter cleared back to its pool) is nothing to look at.
    Object* target = m_lookTarget.Get();
    if (target && !target->IsActiveInHierarchy()) {
        // Forgetting the target here means that it isn't followed again by itself if it becomes
        // active later.
        m_lookTarget.Reset();
        target = nullptr;
    }
    return target;
}

// Without forceLook a live target is kept and the request is ignored. Accepting one restarts the
// timer, so a random glance can't replace it at once.
void Rider::SetLookAtTarget(Object* target, bool forceLook) {
    if (!forceLook && LiveLookTarget()) return;
    m_lookTimer = 0.f;
    m_lookTarget = target;
}

void Rider::StopLooking() {
    m_lookTarget.Reset();
    m_lookTimer = 0.f;
}

// ---- each frame ----

void Rider::OnUpdate() {
    float dt = GetScene().Time().DeltaTime();
    // Order matters: the sway turns the whole rider, the look step measures its angles in that
    // turned frame, and the arms come last so that the hands meet the grips after the body has
    // moved.
    UpdateSway(dt);
    UpdateLook(dt);
    UpdateBlink(dt);
    SolveArm(m_arms[0], m_leftHandTarget.Get(), 1.f);
    SolveArm(m_arms[1], m_rightHandTarget.Get(), -1.f);
}

void Rider::UpdateSway(float dt) {
    Mower* mower = m_mower.Get();
    // A step of zero would divide by zero below.
    if (!mower || dt <= 0.f) return;
    Vec2 pos = mower->Pos();
    // Motion is derived from the change of position between updates. The first sample after
    // attaching has nothing to compare with and counts as standing still.
    Vec2 velocity = m_hasMowerPos ? (pos - m_lastMowerPos) / dt : Vec2(0.f);
    Vec2 accel = m_hasMowerPos ? (velocity - m_lastMowerVelocity) / dt : Vec2(0.f);
    m_lastMowerPos = pos;
    m_lastMowerVelocity = velocity;
    m_hasMowerPos = true;
    // Thrown back when the mower speeds up and outward in a turn, as a body on a seat would be.
    Vec3 local = glm::inverse(mower->GetObject().Rotation()) * Vec3(accel, 0.f);
    // Speeding up ahead by 3 gives -3 * 1.6 = -4.8 on the second axis; 10 would give -16 and is
    // held at -9. The clamp also tames the spike of the second sample, whose previous velocity was
    // taken as zero.
    Vec2 target{std::clamp(local.y * LEAN_PER_ACCEL, -MAX_LEAN, MAX_LEAN),
                std::clamp(-local.x * LEAN_PER_ACCEL, -MAX_LEAN, MAX_LEAN)};
    // Velocity is stepped before the angle that uses it, which keeps such springs steadier than
    // stepping both from old values.
    m_leanVelocity += ((target - m_lean) * LEAN_STIFFNESS - m_leanVelocity * LEAN_DAMPING) * dt;
    m_lean += m_leanVelocity * dt;
    m_nodVelocity += (-m_nod * NOD_STIFFNESS - m_nodVelocity * NOD_DAMPING) * dt;
    m_nod += m_nodVelocity * dt;
    // Only the lean is applied here; UpdateLook adds the nod to the head.
    GetObject().SetLocalRotation(Engine::QuatFromEuler({m_lean.x, m_lean.y, 0.f}));
}

void Rider::UpdateLook(float dt) {
    Engine::Random& random = Engine::SharedRandom();
    // Nothing changes before the minimum time. After it each update has a small chance to trigger,
    // and passing the maximum forces it.
    if (m_lookTimer > LOOK_MIN_SECONDS && (random.Value() < LOOK_TRIGGER_CHANCE || m_lookTimer > LOOK_MAX_SECONDS)) {
        // One roll may let go of a live target, which sends the head back to centre. In all other
        // cases a new glance is chosen, and it replaces a target that is still live.
        if (LiveLookTarget() && random.Value() < (m_isMowing ? LOOK_AWAY_MOWING : LOOK_AWAY_IDLE)) {
            StopLooking();
        } else {
            Mower* mower = m_mower.Get();
            MowerHost* host = mower ? mower->Host() : nullptr;
            Vec3 glance;
            if (mower && mower->IsPausedToAdmireLevel() && host && random.Value() < 0.5f) {
                glance = host->CameraPosition();
            } else {
                Object* base = m_randomLookBase.Get();
                Vec3 at = base ? base->Position() : GetObject().Position();
                float x = random.Range(-GLANCE_RANGE, GLANCE_RANGE);
                float y = random.Range(-GLANCE_RANGE, GLANCE_RANGE);
                float z = random.Range(-GLANCE_HEIGHT, GLANCE_HEIGHT);
                glance = at + Vec3(x, y, z);
            }
            // The glance is a point, so the rider's own spare object is moved there and then
            // followed like other targets.
            if (Object* free = m_randomLookTarget.Get()) {
                free->SetPosition(glance);
                m_lookTarget = free;
            }
            m_lookTimer = 0.f;
            if (random.Value() < BLINK_WITH_GLANCE && !m_blinking) Blink(true);
        }
    }

    Object* head = m_head.Get();
    float targetYaw = 0.f, targetPitch = 0.f;
    float eyeYaw = 0.f, eyePitch = 0.f;
    if (Object* target = LiveLookTarget(); target && head) {
        // Directions in the rider's own frame: +x ahead, +y to the left, -z up.
        Vec3 d = glm::inverse(GetObject().Rotation()) * (target->Position() - head->Position());
        float flat = glm::length(Vec2(d.x, d.y));
        float yaw = std::atan2(d.y, d.x) * Engine::RAD_TO_DEG;
        // z points down, hence the sign: a target at (2, 0, 2) from the head has pitch -45, and
        // one at (1, 1, 0) has yaw 45 and pitch 0.
        float pitch = std::atan2(-d.z, flat) * Engine::RAD_TO_DEG;
        // Straight ahead is a little below the horizon, where a rider watches the lawn.
        float tilted = pitch + LOOK_TILT;
        // The product of the cosines is the cosine of the whole angle away from straight ahead:
        // yaw 60 with tilted pitch 60 gives acos(0.25), about 75.5 degrees. The clamp keeps
        // rounding errors out of acos.
        float angle = std::acos(std::clamp(std::cos(yaw * Engine::DEG_TO_RAD) * std::cos(tilted * Engine::DEG_TO_RAD),
                                           -1.f, 1.f)) *
                      Engine::RAD_TO_DEG;
        // A target too far round is dropped, not followed to the limit, and the head eases back to
        // centre. The second test catches a target at the head itself, which has no direction.
        if (angle > LOOK_LIMIT || flat + std::fabs(d.z) < 1e-4f) {
            StopLooking();
        } else {
            // The head follows only part of the way, more for larger angles; the eyes do the rest.
            float follow = M::Map(angle, 0.f, LOOK_LIMIT, 0.f, LOOK_FOLLOW);
            targetYaw = yaw * follow;
            targetPitch = pitch * follow;
            // The eyes take what the head leaves over: with yaw 40 and follow 0.5 the head aims
            // for 20 and the eyes get the other 20, within their limit.
            eyeYaw = std::clamp(M::Wrap180(yaw - targetYaw), -EYE_YAW_LIMIT, EYE_YAW_LIMIT);
            eyePitch = std::clamp(M::Wrap180(pitch - targetPitch), -EYE_PITCH_LIMIT, EYE_PITCH_LIMIT);
        }
    }
    // The head approaches its angles at a limited speed, while the eyes below are set in one go,
    // so the eyes arrive first.
    float step = HEAD_TURN_SPEED * dt;
    m_headYaw = M::MoveTowardsAngle(m_headYaw, targetYaw, step);
    m_headPitch = M::MoveTowardsAngle(m_headPitch, targetPitch, step);
    if (head) {
        // With z down, a turn about +z looks to the left and a turn about +y lifts the chin.
        Quat turn = glm::angleAxis((m_headYaw + m_nod.y) * Engine::DEG_TO_RAD, Vec3(0.f, 0.f, 1.f)) *
                    glm::angleAxis((m_headPitch - m_nod.x) * Engine::DEG_TO_RAD, Vec3(0.f, 1.f, 0.f));
        // Built anew from the rest rotation each time, so turns don't add up. The nod is part of
        // it with or without a target.
        head->SetLocalRotation(m_headRest * turn);
    }
    Quat eyes = glm::angleAxis(eyeYaw * Engine::DEG_TO_RAD, Vec3(0.f, 0.f, 1.f)) *
                glm::angleAxis(eyePitch * Engine::DEG_TO_RAD, Vec3(0.f, 1.f, 0.f));
    for (const Engine::Ref<Object>& eye : m_eyes)
        if (Object* e = eye.Get()) e->SetLocalRotation(eyes);
    m_lookTimer += dt;
}

void Rider::UpdateBlink(float dt) {
    if (m_blinking) {
        // The lids stay shut until the timer has run below zero; until then no new blink is
        // rolled.
        if (m_blinkTimer < 0.f)
            Blink(false);
        else
            m_blinkTimer -= dt;
    } else if (Engine::SharedRandom().Value() < BLINK_CHANCE) {
        Blink(true);
    }
}

// Bends a two-bone arm so that the hand reaches the target, by finding the elbow from the triangle
// of upper arm, lower arm and shoulder-to-target distance. outward is 1 for the left arm and -1
// for the right, as +y is the rider's left. With a part or the target missing, the arm is left
// alone.
void Rider::SolveArm(Arm& arm, Object* target, float outward) {
    Object* upper = arm.upper.Get();
    Object* lower = arm.lower.Get();
    Object* hand = arm.hand.Get();
    if (!upper || !lower || !hand || !target) return;
    // Each solve starts from the rest pose; building on the last result would let twist pile up in
    // the joints.
    upper->SetLocalRotation(arm.upperRest);
    lower->SetLocalRotation(arm.lowerRest);
    Vec3 s = upper->Position();
    Vec3 e0 = lower->Position();
    Vec3 h0 = hand->Position();
    Vec3 t = target->Position();
    float a = glm::length(e0 - s), b = glm::length(h0 - e0);
    Vec3 toTarget = t - s;
    float reach = glm::length(toTarget);
    // These lengths are divisors further down.
    if (a < 1e-4f || b < 1e-4f || reach < 1e-4f) return;
    Vec3 u = toTarget / reach;
    // Keeps the triangle possible: with bones of 0.3 and 0.25 the distance stays within 0.051 and
    // 0.549, so a target 0.7 away gets an almost straight arm pointing at it.
    float d = std::clamp(reach, std::fabs(a - b) + 1e-3f, a + b - 1e-3f);
    // Elbows bend down and out, away from the body.
    Vec3 side = GetObject().Rotation() * Vec3(0.f, outward, 0.f);
    Vec3 pole = side * 0.6f + Vec3(0.f, 0.f, 1.f);
    // Removes the part of the pole along the arm's line, leaving the direction in which the elbow
    // moves off that line. A pole lying along the line leaves nothing, so the sideways direction
    // stands in.
    Vec3 p = pole - u * glm::dot(pole, u);
    if (glm::length(p) < 1e-4f) p = side;
    p = glm::normalize(p);
    // The law of cosines for the angle at the shoulder: with a, b and d all 0.3 it is 0.5, or 60
    // degrees, which puts the elbow 0.15 along the line and about 0.26 off it.
    float cosA = std::clamp((a * a + d * d - b * b) / (2.f * a * d), -1.f, 1.f);
    Vec3 elbow = s + u * (a * cosA) + p * (a * std::sqrt(1.f - cosA * cosA));
    upper->SetRotation(RotationBetween(e0 - s, elbow - s) * upper->Rotation());
    // Turning the upper arm has carried the lower arm and hand along, so both positions must be
    // read again before the second turn.
    Vec3 e1 = lower->Position();
    Vec3 h1 = hand->Position();
    // Aims at the clamped point on the line, not at the target itself, so an out-of-reach target
    // still gives a valid pose.
    lower->SetRotation(RotationBetween(h1 - e1, s + u * d - e1) * lower->Rotation());
}

} // namespace Game
