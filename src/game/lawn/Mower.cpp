// The mower's life: its authored fields, set-up at load and per lawn, the frame and physics loops, and the glue
// to its boost, robot and rider.

#include "game/lawn/Mower.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/lawn/MowBot.h"
#include "game/lawn/MowerHost.h"
#include "game/lawn/MowerSpray.h"
#include "game/lawn/NosFlames.h"
#include "game/lawn/Rider.h"

namespace Game {

using Engine::Vec2;
using Engine::Vec3;

Mower::Mower() = default;
Mower::~Mower() = default;

// This and the lookups below return null while their reference is unset, so callers check the
// result.
Engine::Collider2D* Mower::Cutter() const {
    return m_cutter.Get();
}
Engine::Collider2D* Mower::Blocker() const {
    return m_blocker.Get();
}
Engine::Rigidbody2D* Mower::Body() const {
    return m_rigidbody.Get();
}
Rider* Mower::GetRider() const {
    return m_rider.Get();
}
MowBot* Mower::GetMowBot() const {
    return m_mowbot.Get();
}

void Mower::Fields(Engine::FieldVisitor& v) {
    v.Field("m_maxSpeedDefault", m_maxSpeedDefault);
    v.Field("m_minSpeedDefault", m_minSpeedDefault);
    v.Field("m_turnSpeedDefault", m_turnSpeedDefault);
    v.Field("m_rumbleAmplitude", m_rumbleAmplitude);
    v.Field("m_engineDelayMin", m_engineDelayMin);
    v.Field("m_engineDelayMax", m_engineDelayMax);
    v.Field("m_engineMagMin", m_engineMagMin);
    v.Field("m_engineMagMax", m_engineMagMax);
    v.Field("m_clippingHit", m_clippingHit);
    v.Field("m_structureTemplate", m_structureTemplate);
    v.Field("m_riderTemplate", m_riderTemplate);
    Engine::LinkRef(v, "m_cutter", m_cutter);
    Engine::LinkRef(v, "m_blocker", m_blocker);
    Engine::LinkRef(v, "m_leftTurnTransform", m_leftTurnTransform);
    Engine::LinkRef(v, "m_rightTurnTransform", m_rightTurnTransform);
    Engine::LinkRef(v, "m_pushPos", m_pushPos);
    Engine::LinkRef(v, "m_riderAttach", m_riderAttach);
    Engine::LinkRef(v, "m_arrow", m_arrow);
    Engine::LinkRef(v, "m_clippingsAir", m_clippingsAir);
    Engine::LinkRef(v, "m_clippingsGround", m_clippingsGround);
}

// Sets the mower up once for its host. The host is stored first because sounds and equipment go
// through it, and the robot comes last because its own Init reads the mower's position and host.
void Mower::Init(MowerHost& host) {
    Engine::Log::Info("START OF MOWER INIT");
    m_host = &host;
    m_specialMode = SpecialMode::GAME;
    m_rigidbody = GetObject().GetComponent<Engine::Rigidbody2D>();
    if (Engine::Rigidbody2D* body = m_rigidbody.Get()) {
        body->CollisionEntered().Subscribe(*this, [this](const Engine::Contact2D& c) { OnCollisionEnter(c); });
        body->CollisionStayed().Subscribe(*this, [this](const Engine::Contact2D& c) { OnCollisionStay(c); });
        body->TriggerEntered().Subscribe(*this, [this](const Engine::Contact2D& c) { OnTriggerEnter(c); });
        body->TriggerStayed().Subscribe(*this, [this](const Engine::Contact2D& c) { OnTriggerStay(c); });
    }
    SetPosition(PARK_X, 0.f);
    // The arrow stays where a turn put it while the mower drives on.
    BuildArrow();
    if (Engine::Object* arrow = m_arrow.Get()) arrow->SetParent(nullptr, true);
    SetArrowAlpha(0.f);
    if (Engine::PointerInput* pointer = host.Pointer())
        pointer->FingerReleased().Subscribe(*this, [this](Vec2) { OnFingerUp(); });
    SetControlState(ControlStateType::PAUSED);
    InitStructure();

    // The rider hangs under this holder and not directly under the mower, so SetRider can swap
    // riders while the attach point stays put.
    Engine::Object& riderBody = GetScene().CreateObject("riderBody", &GetObject());
    if (Engine::Object* attach = m_riderAttach.Get()) riderBody.SetLocalPosition(attach->LocalPosition());
    m_riderBody = riderBody;

    m_clippingsRate = 0.f;
    UpdateClippings(0.f);
    InitEquippedItems();
    m_softenedSpeed = 0.f;
    SetupMowerSpeed();
    MowerOptions options = host.Options();
    m_arrowEnabled = options.turnArrows;
    // The drone starts silent and is kept for later volume changes. The check stops a repeated
    // Init from starting a second loop on top of the first.
    if (!m_cutterLoop) m_cutterLoop = host.PlaySound("mowerDrone", {.volume = 0.f});
    SetZeroTurn(options.zeroTurn);
    if (host.HasMowBotGadget()) CreateMowBot();
    Engine::Log::Info("END OF MOWER INIT");
}

// Clears what the last lawn left behind: motion, forced turns, steering input, spray and the
// leaving state. Rider, equipment, boost and robot are kept. The mower ends up paused, so
// something else must give it a control state before it drives.
void Mower::InitSession() {
    GetObject().SetActive(true);
    SetArrowAlpha(0.f);
    GetObject().SetLocalScale(Vec3(1.f));
    m_velocity = Vec2(0.f);
    if (Engine::Rigidbody2D* body = m_rigidbody.Get()) {
        body->SetVelocity(Vec2(0.f));
        body->SetAngularVelocity(0.f);
    }
    m_allowInput = true;
    m_setArrow = false;
    m_clippingsRate = 0.f;
    m_controlState = ControlStateType::PAUSED;
    m_currentSpeed = 0.f;
    m_controlVector = Vec2(0.f);
    m_forceTurn = ForceTurnType::NONE;
    SetRiderMowing(false);
    if (MowerSpray* air = m_clippingsAir.Get()) air->Clear();
    if (MowerSpray* ground = m_clippingsGround.Get()) ground->Clear();
    m_angleToTarget = 0.f;
    m_primaryTargetVector = Vec2(0.f);
    ResetWheels();
    m_mowerLeavingState = MowerLeavingState::NONE;
}

// Input and leaving are handled first, so that the arrow, cutting and sound of the same frame see
// the new control state. Paused and other states skip that step but still run the rest, which lets
// sounds and rumble keep updating.
void Mower::UpdateMower() {
    float dt = GetScene().Time().DeltaTime();
    switch (m_controlState) {
    case ControlStateType::PAUSED_WAITING_FOR_INPUT:
    case ControlStateType::PLAYER_CONTROL:
    case ControlStateType::NORTH:
    case ControlStateType::EAST:
    case ControlStateType::SOUTH:
    case ControlStateType::WEST:
        UpdateInput();
        break;
    case ControlStateType::LEAVING_LEVEL:
        UpdateLeavingLevel();
        break;
    default:
        break;
    }
    if (m_arrowEnabled) UpdateArrow();
    UpdateCutting(dt);
    UpdateRumble(dt);
    // Wheels and clippings freeze when forward movement is barred, while cutting and sound go on.
    if (m_allowForwardMovement) {
        UpdateWheels(dt);
        UpdateClippings(dt);
    }
    UpdateSound(dt);
    UpdateCutter(dt);
    m_grindTimer -= dt;
    // The flames count as driving just when the mower really moves, goes straight and is steered
    // by the player; a turn or a blocked mower turns that off.
    if (m_nosFlames)
        m_nosFlames->UpdateNos(
            m_softenedSpeed > 0.1f && !IsTurning() && m_controlState == ControlStateType::PLAYER_CONTROL, dt);
    if (MowBot* bot = m_mowbot.Get()) bot->UpdateMowbot();
}

// Drives or turns, never both in one step, so the mower turns on the spot. Afterwards it measures
// the speed it really reached and hands the planned step to the physics body.
void Mower::MowerUpdateFixed() {
    float dt = GetScene().Time().DeltaTime();
    if (m_allowForwardMovement) {
        if (!IsTurning()) {
            UpdatePosition(dt);
        } else if (m_controlState != ControlStateType::PAUSED) {
            UpdateRotation();
            // After a turn the mower picks up again from its minimum speed. The player gets the
            // current minimum, other control states the authored default.
            m_currentSpeed = m_controlState == ControlStateType::PLAYER_CONTROL ? m_minSpeed : m_minSpeedDefault;
        }
    }
    Vec3 p = GetObject().Position();
    Vec2 here{p.x, p.y};
    // Measured from the change in position since the last step, so a mower stuck against something
    // reads as slow whatever speed it asks for. Moving 0.06 in 0.02 seconds gives 3; a zero time
    // step gives 0 and avoids the division.
    m_actualSpeed = dt > 0.f ? glm::length(here - m_prevPos) / dt : 0.f;
    // Takes 30% of the difference per step to hide jitter: going from rest to 3 reads 0.9, then
    // 1.53.
    m_softenedSpeed += (m_actualSpeed - m_softenedSpeed) * 0.3f;
    m_prevPos = here;
    if (Engine::Rigidbody2D* body = m_rigidbody.Get()) {
        // The mower goes only where it drives: a bump must not leave it drifting.
        body->SetVelocity(Vec2(0.f));
        // The velocity is added without the time step, so it is a distance per physics step and
        // not per second.
        body->MovePosition(body->Position() + m_velocity);
        body->SetAngularVelocity(0.f);
    }
    if (MowBot* bot = m_mowbot.Get()) bot->UpdateMowbotFixed();
}

// ---- boost ----

void Mower::ActivateNos() {
    // A second activation keeps the flames that are already burning.
    if (!m_nosFlames) m_nosFlames = std::make_unique<NosFlames>(*this);
}

void Mower::DeactivateNos() {
    if (!m_nosFlames) return;
    // The speed drops at once; the flames sputter out on their own.
    std::shared_ptr<NosFlames> flames(std::move(m_nosFlames));
    StartRoutine(NosFlames::SequenceDestroyNosEffect(flames));
}

// ---- robot mower ----

void Mower::CreateMowBot() {
    // The purchase sound comes before the check, so it plays even if a robot is already there.
    PlaySound("mowbotPurchase", 1.f);
    if (m_mowbot) return;
    Engine::Object* o = Engine::Templates::Shared().Instantiate(GetScene(), MOWBOT_TEMPLATE);
    if (!o) return;
    MowBot* bot = o->GetComponent<MowBot>();
    // A template without the component is destroyed again, so that no idle object stays in the
    // scene.
    if (!bot) {
        Engine::Log::Errorf("{} has no MowBot", MOWBOT_TEMPLATE);
        o->Destroy();
        return;
    }
    m_mowbot = bot;
    bot->Init(*this);
}

// The reference is dropped at once: the mower no longer updates the robot, whose routine plays out
// the crash and destroys the object. A new robot can be created in the meantime.
void Mower::DeactivateMowbot() {
    if (MowBot* bot = m_mowbot.Get()) bot->SelfDestructMowbot();
    m_mowbot.Reset();
}

void Mower::PositionMowBot() {
    if (MowBot* bot = m_mowbot.Get()) {
        Vec2 p = Pos();
        bot->SetPosition(p.x, p.y);
    }
}

// ---- rider ----

void Mower::SetRider(int character) {
    // A number outside the range, such as -1, takes the present rider off and puts none in its
    // place.
    bool real = character >= 0 && character < static_cast<int>(Rider::RiderCharacter::TOTAL);
    if (Rider* old = m_rider.Get()) old->GetObject().Destroy();
    // The old rider is gone before the new one is loaded, so a template that fails to load leaves
    // the mower without a rider.
    m_rider.Reset();
    if (!real || m_riderTemplate.empty()) return;
    Engine::Object* body = m_riderBody.Get();
    Engine::Object* o = Engine::Templates::Shared().Instantiate(GetScene(), m_riderTemplate, body);
    if (!o) return;
    Rider* rider = o->GetComponent<Rider>();
    if (!rider) {
        Engine::Log::Errorf("{} has no Rider", m_riderTemplate);
        o->Destroy();
        return;
    }
    // Puts the rider exactly on the holder, whatever position and rotation the template was saved
    // with.
    o->SetLocalPosition(Vec3(0.f));
    o->SetLocalRotation(Engine::Quat(1.f, 0.f, 0.f, 0.f));
    // The reference is set before the hat goes on, so code reached from SetMowerPart can already
    // find the new rider.
    m_rider = rider;
    rider->SetupEthnicity(static_cast<Rider::RiderCharacter>(character));
    rider->AttachToMower(*this);
    std::string hat = m_host ? m_host->EquippedPartPath(PartName(MowerPartId::hat)) : std::string();
    if (!hat.empty()) Engine::Log::Infof("Attempting to equip item : {}", hat);
    // Without an equipped hat the slot's default goes on, and a new hat nods the head.
    SetMowerPart(MowerPartId::hat, hat, !hat.empty());
}

void Mower::SetLookAtTarget(Engine::Object* target, bool force) {
    if (Rider* rider = m_rider.Get()) rider->SetLookAtTarget(target, force);
}

// Silent when no host has been set, so it can be called before Init.
void Mower::PlaySound(std::string_view group, float volume) {
    if (m_host) m_host->PlaySound(group, {.volume = volume});
}

} // namespace Game
