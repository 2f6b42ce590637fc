#pragma once
/// Draws a mesh with one material per submesh (the last material serves any submesh beyond the
/// list). Materials are shared between renderers until one asks for its own copy with
/// MaterialInstance(); the mesh likewise with MeshInstance() (to recolour its vertices alone).
///
/// A static renderer promises that its object will seldom move; static renderers sharing a material
/// and layer are merged into one draw.

#include "engine/render/Renderable.h"

#include <memory>
#include <vector>

namespace Engine {

class Material;
class Mesh;

class MeshRenderer : public Renderable {
public:
    MeshRenderer();
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    const std::shared_ptr<Mesh>& SharedMesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh);
    /// This renderer's own copy of the mesh, made on the first call.
    Mesh& MeshInstance();

    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    size_t MaterialCount() const { return m_materials.size(); }
    /// This renderer's own copy of material `index`, made on the first call; the shared one is untouched.
    Material& MaterialInstance(size_t index = 0);

    bool IsStatic() const { return m_static; }
    void SetStatic(bool isStatic) { m_static = isStatic; }

    Bounds WorldBounds() const override;

protected:
    void CollectDraws(std::vector<DrawItem>& out) override;

private:
    std::shared_ptr<Mesh> m_mesh;
    bool m_meshOwned = false;
    std::vector<std::shared_ptr<Material>> m_materials;
    std::vector<bool> m_materialOwned;
    bool m_static = false;
};

} // namespace Engine
