#pragma once
/// A sports ball lying in a yard: a 2D body in the lawn's plane with a visual child, the rotator, that rolls
/// with the ball's speed and lifts to show hops and flights. Bumped by the mower it bounces (a gridiron ball
/// hops high and wobbles), a baseball flies off as a home run and comes back later (or stays lost), and a
/// basketball or volleyball may fly into a goal of the yard. Everything runs from the engine's callbacks.

#include "engine/base/Math.h"
#include "engine/physics/Contact2D.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Engine {
class Collider2D;
class Rigidbody2D;
} // namespace Engine

namespace Game {

class Toy : public Engine::Component {
public:
    enum class ToyType : int32_t { BALL = 0, GRIDIRON = 1, BASEBALL = 2, BASKETBALL = 3, VOLLEYBALL = 4 };

    static constexpr const char* GOAL_NAME = "goal";
    static constexpr const char* PLAYER_TAG = "Player";
    static constexpr const char* TOY_TAG = "Toy";
    static constexpr const char* CELEBRATION = "critterSpottedRare";
    static constexpr float CELEBRATION_SCALE = 3.f;
    static constexpr float MIN_IMPULSE = 0.025f;
    static constexpr float LOST_DISTANCE = 12.f;
    static constexpr float ROLL_DEGREES = 5.f;
    static constexpr float RETURN_CHANCE = 0.8f;
    static constexpr float REST_Z = -0.5f;

    ToyType Type() const { return m_type; }
    bool IsHit() const { return m_hit; }
    bool IsIdle() const { return m_idle; }
    float LostTimer() const { return m_timer; }
    const std::vector<Engine::Ref<Engine::Object>>& Goals() const { return m_goals; }
    Engine::Object* Rotator() const { return m_rotator.Get(); }

    /// The first goal the ball may fly into when hit from the mower's side; null for none.
    Engine::Object* GetValidBasketballGoal(Engine::Vec2 mower) const;
    Engine::Object* GetValidVolleyballGoal(Engine::Vec2 mower) const;
    /// The mower bumped the ball (the collision handler calls it; tests may too).
    void OnMowerContact(const Engine::Contact2D& contact);

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void DoBounce(float impulse);
    void DoHomeRun(Engine::Vec2 mower);
    void WallCheck();
    void Celebrate();
    void SetLayerToDefault();
    void SetBodyActive(bool active);
    Engine::Routine SequenceBasketballShot(Engine::Vec3 goal);
    Engine::Routine SequenceVolleyballGoal(Engine::Vec3 goal, Engine::Vec2 mower);
    void OnTrigger(const Engine::Contact2D& contact);
    Engine::Vec2 LevelCentre() const;
    Engine::Vec2 Pos2() const { return Engine::Vec2(GetObject().Position()); }

    ToyType m_type = ToyType::BALL;
    Engine::Ref<Engine::Object> m_rotator;
    std::vector<Engine::Ref<Engine::Object>> m_objects;
    Engine::Ref<Engine::Collider2D> m_collider;
    Engine::Ref<Engine::Rigidbody2D> m_rigidbody;
    float m_timer = 0.f;
    bool m_hit = false;
    bool m_idle = false;
    std::vector<Engine::Ref<Engine::Object>> m_goals;
    Engine::Vec3 m_rotatorZPosLocal{0.f, 0.f, REST_Z};
};

} // namespace Game
