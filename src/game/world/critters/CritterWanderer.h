#pragma once
/// The part the moving species share: a "wander" and "perch" state machine, a wander steering, and the yard
/// they move in. A pet may exist before any yard does; then bounds and grass are simply not consulted.

#include "game/world/critters/BehaviourWander.h"
#include "game/world/critters/CritterBase.h"

#include "framework/toolkit/FunctionalFSM.h"

#include <optional>

namespace Game {

class CritterWanderer : public CritterBase {
public:
    static constexpr const char* STATE_WANDER = "wander";
    static constexpr const char* STATE_PERCH = "perch";
    static constexpr float MOWER_NEAR = 2.f;

    const Tarn::FunctionalFSM& StateMachine() const { return m_fsm; }
    Tarn::FunctionalFSM& StateMachine() { return m_fsm; }
    bool IsWandering() const { return m_fsm.GetState() == STATE_WANDER; }
    bool IsPerched() const { return m_fsm.GetState() == STATE_PERCH; }
    const BehaviourWander& Wander() const { return m_wander; }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    /// The critter's own yard, else the one in play; null before any exists.
    Level* YardLevel() const;
    /// Outside the yard's lawn (false without a yard).
    bool IsOutsideLevelBounds() const;
    /// The centre of the yard's lawn in the world; the critter's own place without a yard.
    Engine::Vec2 LevelBoundsCentre() const;
    bool IsUncutGrassUnder() const;
    bool IsMowerNear() const;
    float Now() const;
    float Dt() const;
    /// The planar heading of the critter's facing axis (+x), in degrees.
    float Heading() const;
    void FaceAngle(float degrees, float bankDegrees = 0.f);
    /// Following first, then the way back into the yard; lerp factor 0.2 for both.
    void SteerHome(std::optional<Engine::Vec3>& suggested);

    Tarn::FunctionalFSM m_fsm;
    BehaviourWander m_wander;
    BehaviourWander::WanderProps m_wanderProps;
    float m_time = 0.f;
};

} // namespace Game
