/*
 * Runs the flame spray and the boost sound of one mower. The constructor prepares both in a silent
 * state, UpdateNos switches them when the boost state changes and advances the sound's fade on
 * each call, and DestroyNosFlames ends them. SequenceDestroyNosEffect drives the same UpdateNos
 * from a coroutine with a fixed on and off pattern, then destroys the effect.
 */
#include "game/lawn/NosFlames.h"

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/lawn/Mower.h"
#include "game/lawn/MowerHost.h"
#include "game/lawn/MowerSpray.h"

namespace Game {

namespace {

/// The flames sputter: on to 0.5 s, off to 0.65, on to 1.0, off to 1.15, on to 1.75, off to the end.
bool SputterOn(float t) {
    return t < 0.5f || (!(t >= 0.5f && t < 0.65f) && !(t >= 1.0f && t < 1.15f) && t < 1.75f);
}

} // namespace

NosFlames::NosFlames(Mower& mower) : m_mower(mower) {
    Engine::Object* o =
        Engine::Templates::Shared().Instantiate(mower.GetScene(), Mower::NOS_FLAMES_TEMPLATE, &mower.GetObject());
    if (o) {
        m_flamesObject = o;
        if (MowerSpray* spray = o->GetComponentInChildren<MowerSpray>(true)) {
            m_nosParticles = spray;
            // Keep the template's rate before zeroing it: SetEmitting has no other source for the
            // value it restores.
            m_emitRate = spray->Rate();
            spray->SetRate(0.f);
        }
    }
    if (MowerHost* host = mower.Host()) m_boostSound = host->PlaySound("boostStart", {.volume = 0.f});
}

void NosFlames::SetEmitting(bool on) {
    if (MowerSpray* spray = m_nosParticles.Get()) spray->SetRate(on ? m_emitRate : 0.f);
}

void NosFlames::UpdateNos(bool isBoosting, float /*deltaTime*/) {
    // Only a change of state restarts the fade and picks a new pitch, so repeated calls with the
    // same value just let the fade run on.
    if (isBoosting != m_isPlaying) {
        m_isPlaying = isBoosting;
        if (isBoosting) {
            if (m_boostSound) {
                m_boostLerpingUp = true;
                m_boostLerpTime = 0.f;
                m_boostSound.SetPitch(START_PITCH);
                m_boostPitchTarget = Engine::SharedRandom().Range(PITCH_MIN, PITCH_MAX);
            }
            SetEmitting(true);
        } else {
            if (m_boostSound) {
                m_boostLerpingUp = false;
                m_boostLerpTime = 0.f;
            }
            SetEmitting(false);
        }
    }
    // Without a voice the flames above have still been switched; only the fade is skipped.
    if (!m_boostSound) return;
    Mower* mower = m_mower.Get();
    // The step comes from the scene's clock, not from the argument, which is why the run-out can
    // pass 0.
    float dt = mower ? mower->GetScene().Time().DeltaTime() : 0.f;
    float t = m_boostLerpTime;
    float volume = m_boostSound.Volume();
    float pitch = m_boostSound.Pitch();
    if (m_boostLerpingUp && t < FADE_UP_SECONDS) {
        // Seconds since the fade began serve directly as the share of the remaining gap to close:
        // at 0.25 s and volume 0.2 the step is 0.25 * (0.6 - 0.2) = 0.1.
        m_boostSound.SetVolume(volume + Engine::Clamp01(t) * (m_boostVolumeTarget - volume));
        m_boostSound.SetPitch(pitch + Engine::Clamp01(t) * (m_boostPitchTarget - pitch));
        m_boostLerpTime += dt;
    } else if (!m_boostLerpingUp && t < FADE_DOWN_SECONDS) {
        // The fade runs all the way to silence: a whoosh that stalls part way drones on under the engine.
        float k = Engine::Clamp01(t / FADE_DOWN_SECONDS);
        m_boostSound.SetVolume(volume + (0.f - volume) * k);
        m_boostSound.SetPitch(pitch + (0.f - pitch) * k);
        m_boostLerpTime += dt;
        // k is taken before the time advances and so stays below 1; this sets the exact zero.
        if (m_boostLerpTime >= FADE_DOWN_SECONDS) m_boostSound.SetVolume(0.f);
    }
}

void NosFlames::DestroyNosFlames() {
    if (m_boostSound) {
        m_boostSound.SetVolume(0.f);
        m_boostSound.Stop();
    }
    if (Engine::Object* o = m_flamesObject.Get()) o->Destroy();
}

// Taking the shared_ptr by value keeps the effect alive in the coroutine while it is suspended.
Engine::Routine NosFlames::SequenceDestroyNosEffect(std::shared_ptr<NosFlames> flames) {
    Mower* mower = flames->m_mower.Get();
    if (!mower) co_return;
    if (MowerHost* host = mower->Host()) host->PlaySound("nosRunningOut", {.volume = 1.f});
    if (MowerSpray* spray = flames->m_nosParticles.Get())
        spray->SetColorOverLife({1.f, 0.2f, 0.f, 1.f}, {1.f, 1.f, 1.f, 0.f});
    float t = 0.f;
    flames->UpdateNos(true, 0.f);
    while (t < RUN_OUT_SECONDS) {
        co_await Engine::NextFrame{};
        // The mower may be destroyed during the wait, so it is fetched again after each one.
        mower = flames->m_mower.Get();
        if (!mower) co_return;
        t += mower->GetScene().Time().DeltaTime();
        if (t < RUN_OUT_SECONDS) flames->UpdateNos(SputterOn(t), 0.f);
    }
    if (MowerHost* host = mower->Host()) {
        Engine::Object& o = mower->GetObject();
        Engine::Vec3 behind = o.Position() + o.Rotation() * Engine::Vec3(-1.f, 0.f, 0.f);
        // With z pointing down, the negative height lifts the smoke 0.4 above the mower's
        // position.
        behind.z += EXPLODE_HEIGHT;
        host->SpawnParticle("mowbotExplode", behind);
    }
    flames->DestroyNosFlames();
}

} // namespace Game
