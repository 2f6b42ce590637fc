#pragma once
/// Shows a model from its resource path: each named part becomes a child object (at its pivot, so
/// an animator or game code turns "head" or "wheel_fl" about the right point) carrying one mesh
/// renderer with a submesh per material. Authored as
///
///     { "type": "ModelView", "m_model": "house", "m_castShadows": true }
///
/// Models are read through the game's resource roots. Meshes are shared between every view of the
/// same model. Material names map to the lit shaders: "glass" draws see-through, everything else
/// opaque.

#include "engine/render/Renderable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

#include <memory>
#include <string>

namespace Engine {

class Mesh;
class Material;
class MeshRenderer;
class Model;

class ModelView : public Component {
public:
    std::string m_model;
    bool m_castShadows = true;
    std::string m_sortingLayer;
    int m_sortingOrder = 0;

    void Fields(FieldVisitor& v) override;

    /// Replaces what is shown (empty: nothing). A missing model logs an error and shows nothing.
    void SetModel(const std::string& path);
    /// The object made for a part ("" is this object itself), or null.
    Object* PartObject(const std::string& partName) const;
    /// Every mesh renderer this view made, root part first.
    const std::vector<Ref<MeshRenderer>>& Renderers() const { return m_renderers; }
    /// Takes in a model read elsewhere (ahead of need, on a worker), so that the first view of it does not read
    /// it inside a frame. A path already shown keeps what it has.
    static void Adopt(const std::string& path, const Model& model);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Build();
    void ClearParts();

    std::vector<Ref<Object>> m_partObjects;
    std::vector<std::string> m_partNames;
    std::vector<Ref<MeshRenderer>> m_renderers;
};

/// The shared material for a model material name.
std::shared_ptr<Material> ModelMaterial(const std::string& name);

} // namespace Engine
