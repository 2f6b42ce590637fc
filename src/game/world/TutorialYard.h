#pragma once
/// The scripted steps of the first, guided yard: the direction the player must take at each step and
/// the side the mower must turn to.

#include "engine/records/Record.h"

#include <vector>

namespace Game {

class TutorialYard : public Engine::Record {
public:
    /// Directions of the map: EAST 0, NORTH 1, WEST 2, SOUTH 3.
    enum class Direction : int32_t { EAST = 0, NORTH = 1, WEST = 2, SOUTH = 3 };
    /// NONE, LEFT (counter-clockwise), RIGHT (clockwise).
    enum class ForceTurn : int32_t { NONE = 0, LEFT = 1, RIGHT = 2 };

    struct Step : Engine::Record {
        Direction m_requiredDirection = Direction::NORTH;
        ForceTurn m_forceTurn = ForceTurn::NONE;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("m_requiredDirection", m_requiredDirection);
            v.Field("m_forceTurn", m_forceTurn);
        }
    };

    const std::vector<Step>& Steps() const { return m_steps; }
    bool IsValidStep(int index) const { return index >= 0 && index < static_cast<int>(m_steps.size()); }

    void Fields(Engine::FieldVisitor& v) override { v.Field("m_steps", m_steps); }

    std::vector<Step> m_steps;
};

} // namespace Game
