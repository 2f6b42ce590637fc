#pragma once
/// A mower cutter: how fast it spins against the mower's cutter speed (0 for a cutter that does not spin), and
/// the stripe pattern it is sold with.

#include "game/lawn/MowerPart.h"

namespace Game {

class MowerPartCutter : public MowerPart {
public:
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_patternType", m_patternType);
        v.Field("m_rotationMult", m_rotationMult);
    }

    float RotationMult() const { return m_rotationMult; }
    int PatternType() const { return m_patternType; }

private:
    int m_patternType = 0;
    float m_rotationMult = 1.f;
};

} // namespace Game
