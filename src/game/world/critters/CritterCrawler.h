#pragma once
/// A critter that walks the cut lawn (a ladybird, a snail): it meanders, keeps off long grass and blockers by
/// turning away steadily, rests a little, and hurries when what it follows gets too far ahead.

#include "game/world/critters/CritterWanderer.h"

namespace Game {

class CritterCrawler : public CritterWanderer {
public:
    static constexpr float TURN_RATE = 20.f;
    static constexpr float TURN_LERP = 0.3f;

    void Init(Level* level, bool active) override;
    void InitForOffscreenRender() override;
    /// The turn chosen while blocked (0 when free).
    float TurnRate() const { return m_angleSpeed; }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    void SetupStates();
    void UpdatePerch();
    void UpdateWander();

    float m_wanderSpeed = 1.f;
    float m_chaseSpeed = 3.f;
    float m_perchTime = 2.f;
    float m_wanderTime = 2.f;
    bool m_avoidUncutGrass = true;
    bool m_useTargetAngle = false;
    float m_angleSpeed = 0.f;
};

} // namespace Game
