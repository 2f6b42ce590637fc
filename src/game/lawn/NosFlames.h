#pragma once
/// The speed boost's show: flames from the mower's exhaust with a rising whoosh while it drives straight under the
/// player's control, and a sputtering run-out when the boost ends. A plain object owned by the mower while the
/// boost runs; its flames are a spray made from "NosFlames/nosFlames" under the mower. The boost's effect on speed
/// is the mower's own.

#include "engine/audio/Voice.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace Engine {
class Object;
}

namespace Game {

class Mower;
class MowerSpray;

class NosFlames {
public:
    static constexpr float VOLUME_TARGET = 0.6f;
    static constexpr float FADE_UP_SECONDS = 0.5f;
    static constexpr float FADE_DOWN_SECONDS = 0.25f;
    static constexpr float START_PITCH = 0.5f;
    static constexpr float PITCH_MIN = 1.f;
    static constexpr float PITCH_MAX = 1.2f;
    static constexpr float RUN_OUT_SECONDS = 2.f;
    static constexpr float EXPLODE_HEIGHT = -0.4f;

    explicit NosFlames(Mower& mower);
    ~NosFlames() = default;
    NosFlames(const NosFlames&) = delete;
    NosFlames& operator=(const NosFlames&) = delete;

    /// Each frame: flames and whoosh follow whether the mower is boosting.
    void UpdateNos(bool isBoosting, float deltaTime);
    /// Silences the whoosh and removes the flames.
    void DestroyNosFlames();
    /// The 2-second sputter after the boost ends, then a puff of smoke; runs on the mower.
    static Engine::Routine SequenceDestroyNosEffect(std::shared_ptr<NosFlames> flames);

    bool IsPlaying() const { return m_isPlaying; }
    MowerSpray* NOSParticles() const { return m_nosParticles.Get(); }
    const Engine::Voice& BoostSound() const { return m_boostSound; }

private:
    void SetEmitting(bool on);

    Engine::Ref<Mower> m_mower;
    Engine::Ref<MowerSpray> m_nosParticles;
    Engine::Ref<Engine::Object> m_flamesObject;
    bool m_isPlaying = false;
    Engine::Voice m_boostSound;
    bool m_boostLerpingUp = false;
    float m_boostLerpTime = 0.f;
    float m_boostPitchTarget = 1.f;
    float m_boostVolumeTarget = VOLUME_TARGET;
    float m_emitRate = 0.f;
};

} // namespace Game
