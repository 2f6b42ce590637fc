#pragma once
/// Movement made of waves: each wave turns time into an offset, along a line (cartesian) or round a
/// circle (polar), and applies to a position or a rotation. A wave steps through its period in
/// `m_steps` eased steps, so one wave can glide, tick or hop. GetOffset sums the waves per kind.

#include "engine/base/Math.h"
#include "engine/records/Record.h"
#include "framework/ui/AnimationUtils.h"

#include <optional>
#include <vector>

namespace Tarn {

class PeriodicMovement final : public Engine::Record {
public:
    class Wave final : public Engine::Record {
    public:
        enum class ApplyToType : int32_t { POSITION = 0, ROTATION = 1 };
        enum class CoordinateSystem : int32_t { CARTESIAN = 0, POLAR = 1 };

        ApplyToType m_applyTo = ApplyToType::POSITION;
        CoordinateSystem m_coordinates = CoordinateSystem::CARTESIAN;
        /// Cartesian: the offset at full progress. Polar: radius and the degrees turned at full progress.
        Engine::Vec2 m_offset{6.f, 0.f};
        float m_period = 4.f;
        float m_periodOffset = 0.f;
        int32_t m_steps = 1;
        float m_stepTransition = 1.f;
        AnimationUtils::TweenType m_ease = AnimationUtils::TweenType::EaseInOutSine;
        float m_easeOvershoot = 1.f;
        int32_t m_optionsFlags = AnimationUtils::CENTERED | AnimationUtils::FLIP_FLOP;

        /// Stepped progress at time t with an extra offset in periods; 0 for a wave without a period.
        float GetProgress(float t, float periodOffset) const;
        Engine::Vec2 GetOffset(float t, float periodOffset) const;
        float GetOffsetMag() const { return glm::length(m_offset); }
        bool IsCircularMoving() const {
            return m_applyTo == ApplyToType::POSITION && m_coordinates == CoordinateSystem::POLAR;
        }
        bool IsLinearMoving() const {
            return m_applyTo == ApplyToType::POSITION && m_coordinates == CoordinateSystem::CARTESIAN;
        }
        /// A polar wave's turn in degrees at time t; 0 for a cartesian wave.
        float GetPolarRot(float t, float periodOffset) const;

        void Fields(Engine::FieldVisitor& v) override;
    };

    struct Offsets {
        Engine::Vec2 position{0.f};
        Engine::Vec2 rotation{0.f};
    };

    Offsets GetOffset(float t, float periodOffset = 0.f) const;
    bool HasMovement() const { return !m_waves.empty(); }
    bool HasCircularMovement() const;
    bool HasPositionalMovement() const;
    const Wave* GetMovement(size_t index) const { return index < m_waves.size() ? &m_waves[index] : nullptr; }

    std::vector<Wave> m_waves;

    void Fields(Engine::FieldVisitor& v) override { v.Field("m_waves", m_waves); }
};

/// A settings asset holding one periodic movement, shared by whatever moves that way.
class PeriodicMovementAsset final : public Engine::Record {
public:
    PeriodicMovement::Offsets GetMovement(float t, float periodOffset = 0.f) const {
        return m_movement.GetOffset(t, periodOffset);
    }
    const PeriodicMovement& Movement() const { return m_movement; }

    void Fields(Engine::FieldVisitor& v) override { v.Field("m_movement", m_movement); }

private:
    PeriodicMovement m_movement;
};

} // namespace Tarn
