#pragma once
/// Steers a wandering critter: a point on a circle held ahead of it drifts by a random arc every period, and
/// the critter heads for it, so the path meanders without turning back on itself. Followers and walls can
/// force the heading for a while.

#include "engine/base/Math.h"
#include "engine/records/Record.h"

#include <optional>

namespace Game {

class BehaviourWander {
public:
    struct WanderProps : Engine::Record {
        float m_radius = 0.5f;
        float m_offset = 0.5f;
        float m_randomArc = 20.f;
        float m_arcUpdatePeriod = 0.2f;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("m_radius", m_radius);
            v.Field("m_offset", m_offset);
            v.Field("m_randomArc", m_randomArc);
            v.Field("m_arcUpdatePeriod", m_arcUpdatePeriod);
        }
    };
    static constexpr float DEFAULT_LERP = 0.9f;

    void Init(const WanderProps& props) { m_props = props; }
    /// Once a frame, with the game time.
    void Update(float now);
    Engine::Vec2 GetVector(Engine::Vec2 forward) const;
    void ForceTargetAngle(float degrees, float lerpFactor, float now);
    float Angle() const { return m_angle; }
    float TargetAngle() const { return m_targetAngle; }

private:
    std::optional<WanderProps> m_props;
    float m_angle = 0.f;
    float m_targetAngle = 0.f;
    float m_lastUpdate = 0.f;
    float m_lerpFactor = DEFAULT_LERP;
};

} // namespace Game
