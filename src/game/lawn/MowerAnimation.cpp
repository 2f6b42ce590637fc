// The mower's small motions and its engine: the rumble that grows in thick grass, wheels that steer into a turn
// and roll at their own rates, the spinning cutter, the putt-putt of the engine and the cutting loop.

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "game/lawn/MowBot.h"
#include "game/lawn/Mower.h"
#include "game/lawn/MowerHost.h"
#include "game/lawn/MowerMath.h"

#include <algorithm>
#include <cmath>

namespace Game {

using Engine::Object;
using Engine::QuatFromEuler;
using Engine::Vec3;
namespace M = MowerMath;

namespace {

// Turns what driving and steering leave behind (turn angle, speeds, cut volume, clippings rate)
// into local rotations and sound. The front wheels' steering angle is kept in their attach points,
// where UpdateWheels writes it and UpdateRumble reads it back to turn the steering wheel. Cutter
// speed, pop and loop values close a fixed share of their gap per step, so their pace depends on
// how often they are updated. The pops and the cutting loop stay silent until StartEngine's
// delayed call switches the engine on.
constexpr float RUMBLE_WAVE[8] = {0.f, 0.5f, 1.f, 0.5f, 0.f, -0.5f, -1.f, -0.5f};
constexpr float RUMBLE_DAMP = 0.9f;
constexpr float RUMBLE_QUIET = 0.2f;
constexpr float RUMBLE_THICK = 0.75f;
constexpr float RUMBLE_FULL_VOLUME = 30.f;

constexpr float ENGINE_NEAR = 8.f;
constexpr float ENGINE_FAR = 20.f;
constexpr float POP_SMOOTHING = 0.25f;
constexpr float LOOP_PITCH_SMOOTHING = 0.05f;
constexpr float LOOP_VOLUME_SMOOTHING = 0.3f;

float Lerp(float a, float b, float f) {
    return a + (b - a) * f;
}

// Gives a signed angle, so a rotation read back as 330 counts as -30 and fits the clamped range in
// UpdateWheels.
float LocalZAngle(const Object& o) {
    return M::Wrap180(o.LocalEuler().z);
}

void SetLocalZAngle(Object& o, float degrees) {
    Vec3 e = o.LocalEuler();
    o.SetLocalEuler({e.x, e.y, degrees});
}

} // namespace

// The left front wheel speaks for both, because UpdateWheels and ResetWheels give the pair the
// same angle; it is 0 while there is no wheel point.
float Mower::WheelSteerAngle() const {
    Object* left = m_frontWheelLeftAttach.Get();
    return left ? LocalZAngle(*left) : 0.f;
}

void Mower::UpdateRumble(float dt) {
    float w = RUMBLE_WAVE[m_rumbleCount];
    float strength = M::Map(m_grassVolumeCut, 0.f, RUMBLE_FULL_VOLUME, RUMBLE_QUIET, RUMBLE_THICK);
    // With the default amplitude of 0.03 this settles at 0.006 when nothing is cut and at 0.0225
    // for a volume of 30, so the wave peaks at about 1 and 4 degrees.
    m_rumbleAmount = M::DampToTarget(m_rumbleAmount, m_rumbleAmplitude * strength, RUMBLE_DAMP, dt);
    Engine::Random& r = Engine::SharedRandom();
    float x = r.Value() * w * m_rumbleAmount * 180.f;
    float y = w * m_rumbleAmount * 180.f * r.Range(-1.f, 1.f);

    if (Object* body = m_rumbleTransform.Get()) body->SetLocalRotation(QuatFromEuler({x, y, 0.f}));
    if (Object* seat = m_rumbleSeatTransform.Get()) seat->SetLocalRotation(QuatFromEuler({-x, -y, 0.f}));
    // The rider shakes twice as hard the other way.
    if (Object* riderBody = m_riderBody.Get()) {
        // The shake is laid over the attach point's rest pose; on its own it would drop that
        // angle.
        Engine::Quat rest = m_riderAttach ? m_riderAttach->LocalRotation() : Engine::Quat(1.f, 0.f, 0.f, 0.f);
        riderBody->SetLocalRotation(rest * QuatFromEuler({-2.f * x, -2.f * y, 0.f}));
    }
    // Rebuilt from the stored rest rotation on each call, so shakes do not add up. Wheels at 30
    // degrees turn the steering wheel by 45.
    if (Object* steering = m_steering.Get())
        steering->SetLocalRotation(m_steeringRotation * QuatFromEuler({3.f * x, 3.f * y, 0.f}) *
                                   QuatFromEuler({0.f, 0.f, STEERING_WHEEL_TURN * WheelSteerAngle()}));
    if (Object* cutter = m_cutterTransform.Get()) cutter->SetLocalRotation(QuatFromEuler({-x, -y, 0.f}));
    m_rumbleCount = (m_rumbleCount + 1) % 8;
}

void Mower::UpdateWheels(float dt) {
    float target = std::clamp(m_angleToTarget, -MAX_WHEEL_ANGLE, MAX_WHEEL_ANGLE);
    float steer = M::MoveTowardsAngle(WheelSteerAngle(), target, WHEEL_STEER_RATE * dt);
    if (Object* left = m_frontWheelLeftAttach.Get()) SetLocalZAngle(*left, steer);
    if (Object* right = m_frontWheelRightAttach.Get()) SetLocalZAngle(*right, steer);

    // The left side rolls by a, the right by b. In a turn, full left lock (30) gives 2 and 4 per
    // call, whatever the driving speed.
    float a, b;
    if (m_angleToTarget != 0.f) {
        // The inner wheels roll slower through a turn.
        a = std::fabs(M::Map(steer, -MAX_WHEEL_ANGLE, MAX_WHEEL_ANGLE, 4.f, 2.f));
        b = std::fabs(M::Map(steer, -MAX_WHEEL_ANGLE, MAX_WHEEL_ANGLE, 2.f, 4.f));
    } else {
        a = b = m_actualSpeed * GetScene().Time().FixedDeltaTime() * WHEEL_ROLL_PER_UNIT;
    }
    const Vec3 axle{0.f, 1.f, 0.f};
    if (Object* w = m_rearRightWheel.Get()) w->Rotate(axle, -b);
    if (Object* w = m_rearLeftWheel.Get()) w->Rotate(axle, a);
    if (Object* w = m_frontRightWheel.Get()) w->Rotate(axle, -FRONT_WHEEL_ROLL * b);
    if (Object* w = m_frontLeftWheel.Get()) w->Rotate(axle, FRONT_WHEEL_ROLL * a);
}

void Mower::ResetWheels() {
    if (Object* steering = m_steering.Get()) steering->SetLocalRotation(m_steeringRotation);
    if (Object* left = m_frontWheelLeftAttach.Get()) SetLocalZAngle(*left, 0.f);
    if (Object* right = m_frontWheelRightAttach.Get()) SetLocalZAngle(*right, 0.f);
}

void Mower::UpdateCutter(float dt) {
    // A multiplier of 0 freezes the blade where it is and leaves m_cutterSpeed as it was.
    if (m_cutterSpeedMult == 0.f) return;
    float target = 0.f;
    std::string_view state = m_host ? m_host->CurrentStateId() : std::string_view();
    if (state == "mowing")
        target = std::max(m_currentSpeed * CUTTER_SPEED_PER_UNIT, MIN_CUTTER_SPEED);
    else if (state == "home" && m_host->IsOnEquip())
        target = MIN_CUTTER_SPEED;
    // At speed 3.2 with a multiplier of 1 the target is 2304, and the first call from rest reaches
    // about 230.
    m_cutterSpeed += (target * m_cutterSpeedMult - m_cutterSpeed) * CUTTER_SPIN_UP;
    if (Object* point = GetAttachment(MowerPartId::cutter)) point->Rotate({0.f, 0.f, 1.f}, m_cutterSpeed * dt);
}

void Mower::StartEngine() {
    PlaySound("engineStart", 1.f);
    Tweens().DelayedCall(*this, ENGINE_START_SECONDS, [this] { m_engineOn = true; });
}

void Mower::UpdateSound(float /*dt*/) {
    if (!m_engineOn || !m_host) {
        if (m_cutterLoop) m_cutterLoop.SetVolume(0.f);
        return;
    }
    float near =
        M::Map(glm::distance(m_host->CameraPosition(), GetObject().Position()), ENGINE_NEAR, ENGINE_FAR, 1.f, 0.f);

    // Pops keep an even rhythm a tenth of a second ahead of the audio clock; after a long pause the timer is
    // pulled up, so one pop plays rather than a burst.
    double t = m_host->AudioClockSeconds();
    if (t > m_enginePopTimer) {
        double old = m_enginePopTimer;
        m_enginePopTimer = std::max(old, t - ENGINE_POP_LEAD);
        if (m_engineMagMin > 0.f && m_engineMagMax > 0.f) {
            m_enginePopVol =
                Lerp(m_enginePopVol, near * M::Map(m_clippingsRate, 0.f, 1.f, 0.15f, 0.25f), POP_SMOOTHING);
            m_enginePopPitch = Lerp(m_enginePopPitch, M::Map(m_clippingsRate, 0.f, 1.f, 0.95f, 0.9f), POP_SMOOTHING);
            // The lateness of this call is taken off the lead: a beat due at 9.98 and noticed at
            // 10.00 is delayed by 0.08 plus jitter, so it still sounds about 0.1 after its due
            // time.
            float delay =
                ENGINE_POP_LEAD - static_cast<float>(t - old) + Engine::SharedRandom().Range(0.f, ENGINE_POP_JITTER);
            m_host->PlaySound(ENGINE_POP, {.volume = m_enginePopVol, .pitch = m_enginePopPitch, .delay = delay});
            // With the default settings pops are 0.19 seconds apart at a softened speed of 0.5
            // without clippings, and 0.06 at 3.2 with a clippings rate of 1.
            float interval =
                M::Map(m_softenedSpeed, m_engineMagMin, m_engineMagMax, m_engineDelayMax, m_engineDelayMin) +
                M::Map(m_clippingsRate, 0.f, 1.f, m_clippingHit, 0.f);
            m_enginePopDelay = Lerp(m_enginePopDelay, interval, POP_SMOOTHING);
            m_enginePopTimer += m_enginePopDelay;
        }
    }

    if (m_cutterLoop) {
        float bot = 0.f;
        if (MowBot* mowbot = m_mowbot.Get()) bot = mowbot->ClippingsRate();
        float rate = m_clippingsRate + bot;
        m_cutterLoop.SetPitch(Lerp(m_cutterLoop.Pitch(), M::Map(rate, 0.f, 1.f, 1.f, 0.7f), LOOP_PITCH_SMOOTHING));
        // The robot's clippings alone keep the loop audible at the low end of the range; the
        // mower's own raise it further.
        float target = rate > 0.f ? near * M::Map(m_clippingsRate, 0.f, 1.f, 0.1f, 0.15f) : 0.f;
        m_cutterLoop.SetVolume(Lerp(m_cutterLoop.Volume(), target, LOOP_VOLUME_SMOOTHING));
    }
}

} // namespace Game
