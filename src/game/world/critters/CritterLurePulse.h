#pragma once
/// The critter lure's effect: rings pulse out from the mower while a spark sweeps across the yard and homes
/// in on the lured critter, which appears where it lands.

#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <array>

namespace Engine {
class MeshRenderer;
class ParticleSystem;
} // namespace Engine

namespace Game {

class CritterBase;

class CritterLurePulse : public Engine::Component {
public:
    static constexpr float WAVE_MAX_TIME = 0.75f;
    static constexpr Engine::Vec3 SCALE_INCREASE{40.f, 0.f, 40.f};
    static constexpr Engine::Vec3 RING_START{0.1f, 3.f, 0.1f};
    static constexpr float SPARK_Z = -3.f;

    /// Sweeps the spark through three points of the yard for `time` less half a second, then homes it in.
    Engine::Routine SequenceRevealCritter(Engine::Ref<CritterBase> critter, float time);
    const std::array<Engine::Vec3, 4>& Path() const { return m_path; }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    Engine::Ref<Engine::MeshRenderer> m_pulse;
    Engine::Ref<Engine::ParticleSystem> m_particleSystem;
    std::array<Engine::Vec3, 4> m_path{};
    float m_waveTime = 0.f;
};

} // namespace Game
