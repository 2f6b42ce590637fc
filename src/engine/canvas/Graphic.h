#pragma once
/// The base of everything that draws in a canvas and can be hit by the pointer: images, raw images, texts and
/// the invisible touch area. It has a colour (channels may go above 1 to brighten), a ray-target flag, and
/// optionally its own material. Its triangles are built in its rectangle's space and kept until something
/// changes: a setter, or a new size of the rectangle.
///
/// A graphic needs a RectTransform on its object; one is added if it has none.

#include "engine/base/Color.h"
#include "engine/canvas/CanvasMeshSource.h"
#include "engine/canvas/LayoutSource.h"
#include "engine/canvas/UIMesh.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class Material;
class RectTransform;

class Graphic : public Component, public CanvasMeshSource, public LayoutSource {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color);
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }

    /// Whether the pointer can hit it.
    bool IsRaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }

    /// Its own material, or the shared default for its kind when it has none.
    std::shared_ptr<Material> GetMaterial() const;
    void SetMaterial(std::shared_ptr<Material> material);
    bool HasOwnMaterial() const { return m_material != nullptr; }

    RectTransform& Rect() const;
    /// Rebuilds the triangles before they are next drawn.
    void SetVerticesDirty() { m_dirty = true; }

    const UIMesh& CanvasMesh() override;

    /// Whether a point of its rectangle's space counts as a hit; the rectangle has been tested already.
    virtual bool HitTest(Vec2 /*local*/) const { return true; }

    void Fields(FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnEnable() override { SetVerticesDirty(); }

    /// Fills `mesh` (empty) in the space of `rect`.
    virtual void Populate(UIMesh& mesh, const Engine::Rect& rect) = 0;
    virtual std::shared_ptr<Material> DefaultMaterial() const;

private:
    Color m_color = Colors::WHITE;
    bool m_raycastTarget = true;
    std::shared_ptr<Material> m_material;
    UIMesh m_mesh;
    Engine::Rect m_builtRect;
    bool m_dirty = true;
};

} // namespace Engine
