#pragma once
/// A mower body: where its wheels sit, as offsets from the structure's default front and rear wheel points.

#include "engine/base/Math.h"
#include "game/lawn/MowerPart.h"

namespace Game {

class MowerPartBody : public MowerPart {
public:
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_frontWheelOffset", m_frontWheelOffset);
        v.Field("m_rearWheelOffset", m_rearWheelOffset);
    }

    Engine::Vec3 FrontWheelOffset() const { return m_frontWheelOffset; }
    Engine::Vec3 RearWheelOffset() const { return m_rearWheelOffset; }

private:
    Engine::Vec3 m_frontWheelOffset{0.f};
    Engine::Vec3 m_rearWheelOffset{0.f};
};

} // namespace Game
