/*
 * Caches a graphic's triangles and rebuilds them through the subclass's Populate when the dirty
 * flag is set or the rectangle has changed. Setters only mark the mesh; the work waits until
 * CanvasMesh is called.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIMaterials.h"
#include "engine/scene/Object.h"

namespace Engine {

void Graphic::Fields(FieldVisitor& v) {
    v.Field("m_color", m_color);
    v.Field("m_raycastTarget", m_raycastTarget);
    // Visiting may write new values straight into the members, bypassing SetColor, so the mesh is
    // marked here.
    SetVerticesDirty();
}

void Graphic::OnCreate() {
    if (!RectTransform::Of(GetObject())) GetObject().AddComponent<RectTransform>();
}

void Graphic::SetColor(Color color) {
    if (color == m_color) return;
    m_color = color;
    SetVerticesDirty();
}

std::shared_ptr<Material> Graphic::GetMaterial() const {
    return m_material ? m_material : DefaultMaterial();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    m_material = std::move(material);
    SetVerticesDirty();
}

std::shared_ptr<Material> Graphic::DefaultMaterial() const {
    return UIMaterials::DefaultTinted();
}

// Needs the RectTransform that OnCreate ensures; unlike CanvasMesh, it has no fallback for null.
RectTransform& Graphic::Rect() const {
    return *RectTransform::Of(GetObject());
}

const UIMesh& Graphic::CanvasMesh() {
    RectTransform* rt = RectTransform::Of(GetObject());
    Engine::Rect rect = rt ? rt->GetRect() : Engine::Rect{};
    if (m_dirty || !(rect == m_builtRect)) {
        // Cleared before Populate, so a change marked during the build causes another one on the
        // next call.
        m_dirty = false;
        m_builtRect = rect;
        m_mesh.Clear();
        Populate(m_mesh, rect);
    }
    return m_mesh;
}

} // namespace Engine
