#pragma once
/// A butterfly: it flutters over the cut grass in lazy arcs, rises over houses and hedges, and settles on
/// cut grass to open and close its wings until the mower comes near or it has rested long enough.

#include "game/world/critters/CritterWanderer.h"

namespace Game {

class CritterButterfly : public CritterWanderer {
public:
    static constexpr float HEIGHT_SAFE = 2.5f;
    static constexpr float HEIGHT_OVER_GRASS = 1.5f;
    static constexpr float SINK_PER_SECOND = 0.1f;
    static constexpr float SETTLE_AFTER = 3.f;

    void Init(Level* level, bool active) override;
    void InitForOffscreenRender() override;
    void RevealCritter(Engine::Vec3 position, bool isRare, bool onInitialize) override;

    float TargetHeight() const { return m_targetHeight; }
    float WingAngle() const { return m_wingAngle; }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    void SetupStates();
    void UpdatePerch();
    void UpdateWander();
    void FindWings();

    Engine::Ref<Engine::Object> m_wing0;
    Engine::Ref<Engine::Object> m_wing1;
    std::string m_wing0Name = "wing_l";
    std::string m_wing1Name = "wing_r";
    float m_speed = 1.f;
    float m_targetHeight = HEIGHT_OVER_GRASS;
    float m_currentSpeed = 0.f;
    float m_statePeriod = 2.f;
    float m_flapProgress = 0.f;
    float m_wingAngle = 0.f;
    float m_flapFrequency = 7.f;
};

} // namespace Game
