/*
 * Turns one mesh and a list of materials into draw items, one per submesh. The setters install
 * shared data and clear the owned flags; the instance getters copy shared data the first time, set
 * the flag, and hand back that same copy from then on. m_materialOwned runs parallel to
 * m_materials, so both must change length together.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace Engine {

MeshRenderer::MeshRenderer() {
    SetShadow(ShadowCasting::Blob);
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : MeshRenderer() {
    SetMesh(std::move(mesh));
    SetSharedMaterial(std::move(material));
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    m_mesh = std::move(mesh);
    // Even a mesh that nobody else uses counts as shared here, so the next MeshInstance() copies
    // it.
    m_meshOwned = false;
}

Mesh& MeshRenderer::MeshInstance() {
    if (!m_mesh) {
        m_mesh = std::make_shared<Mesh>();
        m_meshOwned = true;
    } else if (!m_meshOwned) {
        if (m_mesh->IsReleased()) Log::Error("A sealed mesh was copied after its streams went; the copy is empty");
        m_mesh = std::make_shared<Mesh>(*m_mesh);
        m_meshOwned = true;
    }
    return *m_mesh;
}

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial() const {
    // Returned by reference, so the empty case needs a pointer that outlives the call.
    static const std::shared_ptr<Material> none;
    return m_materials.empty() ? none : m_materials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterials({std::move(material)});
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_materials = std::move(materials);
    m_materialOwned.assign(m_materials.size(), false);
}

Material& MeshRenderer::MaterialInstance(size_t index) {
    if (index >= m_materials.size()) {
        // Asking past the list is a content mistake; give a copy of the last so drawing goes on.
        Log::Errorf("Object \"{}\" has {} materials; material {} asked for", GetObject().Name(), m_materials.size(),
                    index);
        if (m_materials.empty()) {
            m_materials.push_back(nullptr);
            m_materialOwned.push_back(false);
        }
        // With 2 materials, index 5 becomes 1; with none, the null slot just added makes it 0 and
        // a fresh material is made below.
        index = m_materials.size() - 1;
    }
    if (!m_materialOwned[index]) {
        m_materials[index] =
            m_materials[index] ? std::make_shared<Material>(*m_materials[index]) : Material::Make(nullptr);
        m_materialOwned[index] = true;
    }
    return *m_materials[index];
}

Bounds MeshRenderer::WorldBounds() const {
    if (!m_mesh) return {};
    return m_mesh->LocalBounds().Transformed(GetObject().LocalToWorld());
}

void MeshRenderer::CollectDraws(std::vector<DrawItem>& out) {
    if (!m_mesh || m_materials.empty() || m_mesh->IndexCount() == 0) return;
    const Mat4& model = GetObject().LocalToWorld();
    for (uint32_t i = 0; i < m_mesh->SubmeshCount(); ++i) {
        // Three submeshes with two materials use materials 0, 1, 1. The subtraction cannot wrap,
        // since an empty list returned above.
        const Material* material = m_materials[std::min<size_t>(i, m_materials.size() - 1)].get();
        if (!material || !material->GetShader()) continue;
        DrawItem item;
        // The item holds plain pointers, so the mesh and material must stay alive until the list
        // has been drawn.
        item.mesh = m_mesh.get();
        item.submesh = i;
        item.material = material;
        item.model = model;
        item.shadow = Shadow();
        item.isStatic = m_static;
        out.push_back(item);
    }
}

} // namespace Engine
