#pragma once
/// A bird: it flies about the yard between air points and perches (raised ones in trees and on fences, and
/// the grass), hops and pecks on the ground, flaps or soars by its speed, banks into turns and chirps now and
/// then. A pet bird flies back to the rider's perch whenever the mowing state is not running. Small birds
/// are quick and flap fast; large ones glide and hop heavily.

#include "game/world/critters/CritterWanderer.h"

#include <string>

namespace Game {

class PerchPoint;

class CritterBird : public CritterWanderer {
public:
    static constexpr int MAX_HOPS = 4;
    static constexpr float MIN_SPEED = 1.f;
    static constexpr float SMALL_SCALE = 0.45f;
    static constexpr float LARGE_SCALE = 0.9f;
    static constexpr float AIR_Z = -3.f;

    struct BirdBehaviour : Engine::Record {
        float m_speed = 6.f;
        float m_maxTurnSpeedFar = 0.98f;
        float m_maxTurnSpeedClose = 0.9f;
        float m_retargetTime = 1.f;
        float m_bankAmount = 0.15f;
        bool m_canHover = false;
        float m_flapMinAngle = -70.f;
        float m_flapMaxAngle = 60.f;
        float m_flapPeakHeight = 0.05f;
        bool m_allowHighPerch = true;
        bool m_allowGroundPerch = true;
        float m_perchTime = 3.f;
        float m_chirpSeconds = 10.f;
        void Fields(Engine::FieldVisitor& v) override;
    };

    /// The values a bird takes from its in-game scale.
    struct ScaleValues {
        float speedSmoothing = 0.9f;
        float minSpeedDistance = 0.5f;
        float maxSpeedDistance = 2.f;
        float soarThreshold = 0.99f;
        float flapFrequency = 6.f;
        float hopScale = 0.5f;
    };
    static ScaleValues ValuesForScale(float scale);

    void Init(Level* level, bool active) override;
    void InitForOffscreenRender() override;
    void Vocalise(bool loud) override;
    void OnMowerHit() override;
    void Scare() override;
    /// Finds the model's parts by their names.
    void SetupParts();

    PerchPoint* TargetPerch() const;
    Engine::Vec3 TargetPosition() const { return m_targetPos; }
    int Hops() const { return m_numHops; }
    bool CanHopAgain() const { return static_cast<float>(m_numHops) < MAX_HOPS / m_values.hopScale; }
    const ScaleValues& Values() const { return m_values; }
    const BirdBehaviour& Behaviour() const { return m_behaviour; }
    bool IsHovering() const { return m_hovering; }
    /// Picks where to fly next; `forceAir` never picks a perch.
    void ChooseNewTarget(bool forceAir);
    /// One hop on the perch (public for the perch step and tests).
    void Hop();

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetupStates();
    void TakeOff();
    void Land();
    void UpdateFlight();
    bool SteerToTarget(const Engine::Vec3& d, float dist, float climb, float speedFactor, float dt);
    void PoseInFlight(const Engine::Vec2& prev, const Engine::Vec3& pos, float speedFactor, float dt);
    void UpdatePerch();
    void Flap(float dt);
    void SetPerchedPose();
    void SetFlyingPose();
    void SetTargetPerch(PerchPoint* perch);
    /// The perch on the rider's shoulder, found again when the rider has been made anew.
    PerchPoint* RiderPerch();
    bool IsPet() const { return State() == CritterState::ACTIVE; }
    Engine::Object* Part(const Engine::Ref<Engine::Object>& part) const { return part.Get(); }
    static void Show(const Engine::Ref<Engine::Object>& part, bool on);

    BirdBehaviour m_behaviour;
    ScaleValues m_values;
    Engine::Ref<Engine::Object> m_body;
    Engine::Ref<Engine::Object> m_wingUpL, m_wingUpR, m_wingDownL, m_wingDownR, m_wingClosedL, m_wingClosedR, m_legs;
    Engine::Ref<Engine::Object> m_tailPerched, m_tailFlying;
    Engine::Ref<PerchPoint> m_targetPerch;
    Engine::Ref<PerchPoint> m_riderPerch;
    Engine::Ref<Engine::Object> m_homeParent;
    Engine::Vec3 m_targetPos{0.f};
    Engine::Vec3 m_dir{1.f, 0.f, 0.f};
    Engine::Vec3 m_velocity{0.f};
    float m_timer = 0.f;
    float m_wingProgress = 0.f;
    float m_currentSpeed = 0.f;
    float m_prevWing = 0.f;
    float m_chirpTimer = 0.f;
    int m_numHops = 0;
    bool m_hovering = false;
};

} // namespace Game
