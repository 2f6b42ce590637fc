#pragma once
/// The 2D physics of one scene, on Box2D: no gravity, the lawn's plane, z ignored.
///
///     scene.AddSystem<PhysicsWorld2D>();
///
/// It steps in the scene's fixed step (a step of zero does nothing). Each step: transforms written
/// since the last step reach the bodies and colliders, pending moves and forces are applied, the world
/// is simulated, the new poses are written back to the transforms, and then the contact events of the
/// step are delivered: for every touching pair in the order the colliders were first enabled, the
/// lower collider, its body, the higher collider, its body. Handlers may destroy or change anything;
/// what they change is seen by the next step.
///
/// Layers 0-31 collide with every layer unless the matrix says otherwise; triggers obey it too.
/// Queries sync transforms first, include triggers, skip disabled colliders and bodies that are not
/// simulated, and list results in the colliders' order.

#include "engine/base/Math.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/SceneSystem.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Collider2D;
class Rigidbody2D;
class FrameTime;

class PhysicsWorld2D final : public SceneSystem {
public:
    /// Box2D's usual iteration counts; the yard never stacks bodies deep.
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;

    PhysicsWorld2D();
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // Collision matrix
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    /// The layers that layer `layer` collides with.
    uint32_t CollisionMask(int layer) const;

    /// Brings transform changes into the simulation now. Queries and steps do it themselves.
    void SyncTransforms();

    /// Colliders containing the point (boundary included), at most results.size(); returns how many.
    size_t OverlapPoint(Vec2 point, uint32_t layerMask, std::span<Collider2D*> results);
    Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = ALL_LAYERS);
    /// Colliders overlapping the circle (touching included), at most results.size(); returns how many.
    size_t OverlapCircle(Vec2 center, float radius, uint32_t layerMask, std::span<Collider2D*> results);
    Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = ALL_LAYERS);

    /// How far the scene's time is from the last step towards the next, in [0, 1]: the weight of a
    /// body's current pose against its previous one when drawing.
    static float StepFraction(const FrameTime& time);

    void FixedStep(float dt) override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    struct Impl;

    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    bool AreTouching(const Collider2D& a, const Collider2D& b) const;
    /// Either a collider or a body: does it touch something on these layers?
    bool IsTouchingLayers(const Collider2D* collider, const Rigidbody2D* body, uint32_t layerMask) const;

    template <class Test>
    size_t Query(Vec2 lower, Vec2 upper, uint32_t layerMask, std::span<Collider2D*> results, Test&& test);

    std::unique_ptr<Impl> m_impl;
    std::array<uint32_t, MAX_LAYERS> m_collisionMasks;
};

} // namespace Engine
