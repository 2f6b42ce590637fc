/*
 * Keeps a collider's shape in two lazily built caches, local and world, and registers the collider
 * with the scene's physics world on enable. Setters only mark what is stale; the next shape query
 * rebuilds the local shape, then maps it through the object's matrix. Touching questions go to the
 * physics world instead.
 */
#include "engine/physics/Collider2D.h"

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace Engine {

void Collider2D::SetOffset(Vec2 offset) {
    m_offset = offset;
    MarkShapeChanged();
}

void Collider2D::SetTrigger(bool trigger) {
    if (m_isTrigger == trigger) return;
    m_isTrigger = trigger;
    // The outline does not depend on this flag, so both shape caches stay valid.
    m_needsRebuild = true;
}

void Collider2D::MarkShapeChanged() {
    m_localDirty = true;
    m_needsRebuild = true;
    // Makes WorldShape recompute even when the object has not moved.
    m_worldShapeVersion = 0; // transform versions start at 1
}

const Shape2D& Collider2D::LocalShape() const {
    if (m_localDirty) {
        m_localShape.Clear();
        BuildLocalShape(m_localShape);
        m_localDirty = false;
    }
    return m_localShape;
}

const Shape2D& Collider2D::WorldShape() const {
    const Shape2D& local = LocalShape();
    uint32_t version = GetObject().TransformVersion();
    if (version != m_worldShapeVersion) {
        m_worldShape = local.Transformed(Affine2D::FromMatrix(GetObject().LocalToWorld()));
        m_worldShapeVersion = version;
    }
    return m_worldShape;
}

Bounds2D Collider2D::Bounds() const {
    return WorldShape().Bounds();
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    return WorldShape().ContainsPoint(world);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    // Without a physics world the answer is false.
    return m_world && m_world->AreTouching(*this, other);
}

bool Collider2D::IsTouchingLayers(uint32_t layerMask) const {
    return m_world && m_world->IsTouchingLayers(this, nullptr, layerMask);
}

void Collider2D::OnEnable() {
    if (PhysicsWorld2D* world = GetScene().GetSystem<PhysicsWorld2D>())
        world->AddCollider(*this);
    else
        Log::Errorf("Collider2D on '{}': the scene has no PhysicsWorld2D", GetObject().Name());
}

void Collider2D::OnDisable() {
    if (m_world) m_world->RemoveCollider(*this);
}

void Collider2D::Fields(FieldVisitor& v) {
    v.Field("m_offset", m_offset);
    v.Field("m_isTrigger", m_isTrigger);
    // A visitor may write the fields directly, bypassing the setters. Subclasses visit their size
    // or radius after this call, which the flags still cover because rebuilding waits for the next
    // query.
    MarkShapeChanged();
}

} // namespace Engine
