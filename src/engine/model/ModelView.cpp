#include "engine/model/ModelView.h"

#include "engine/base/Log.h"
#include "engine/model/Model.h"
#include "engine/model/ModelLoader.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <map>

namespace Engine {

namespace {
struct MeshKey {
    const Model* model;
    size_t part;
    auto operator<=>(const MeshKey&) const = default;
};
std::map<MeshKey, std::shared_ptr<Mesh>>& MeshCache() {
    static std::map<MeshKey, std::shared_ptr<Mesh>> cache;
    return cache;
}
} // namespace

ModelLoader& ModelView::Loader() {
    static ModelLoader loader = ModelLoader::FromResources(Resources::Shared());
    return loader;
}

std::shared_ptr<Mesh> ModelPartMesh(const Model& model, size_t partIndex) {
    auto& cache = MeshCache();
    MeshKey key{&model, partIndex};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const ModelPart& part = model.Parts()[partIndex];
    std::vector<Vec3> positions, normals;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;
    std::vector<Mesh::Submesh> submeshes;
    for (const ModelMesh& m : part.meshes) {
        uint32_t base = static_cast<uint32_t>(positions.size());
        Mesh::Submesh sub{static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(m.mesh.indices.size())};
        positions.insert(positions.end(), m.mesh.positions.begin(), m.mesh.positions.end());
        normals.insert(normals.end(), m.mesh.normals.begin(), m.mesh.normals.end());
        colors.insert(colors.end(), m.mesh.colors.begin(), m.mesh.colors.end());
        for (uint32_t i : m.mesh.indices)
            indices.push_back(base + i);
        submeshes.push_back(sub);
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(colors);
    mesh->SetIndices(std::move(indices));
    mesh->SetSubmeshes(std::move(submeshes));
    cache[key] = mesh;
    return mesh;
}

std::shared_ptr<Material> ModelMaterial(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Material>> materials;
    if (auto it = materials.find(name); it != materials.end()) return it->second;
    auto material = Material::Make(name == "glass" ? Shader::LitTransparent() : Shader::Lit());
    materials[name] = material;
    return material;
}

void ModelView::Fields(FieldVisitor& v) {
    v.Field("m_model", m_model);
    v.Field("m_castShadows", m_castShadows);
    v.Field("m_sortingLayer", m_sortingLayer);
    v.Field("m_sortingOrder", m_sortingOrder);
}

void ModelView::OnCreate() {
    Build();
}

void ModelView::OnDestroy() {
    ClearParts();
}

void ModelView::SetModel(const std::string& path) {
    m_model = path;
    if (IsAlive()) Build();
}

Object* ModelView::PartObject(const std::string& partName) const {
    for (size_t i = 0; i < m_partNames.size(); ++i)
        if (m_partNames[i] == partName) return m_partObjects[i].Get();
    return nullptr;
}

void ModelView::ClearParts() {
    // The root part's renderer sits on this object; the others have objects of their own.
    for (size_t i = 0; i < m_partObjects.size(); ++i) {
        Object* o = m_partObjects[i].Get();
        if (!o) continue;
        if (o == &GetObject()) {
            if (i < m_renderers.size() && m_renderers[i]) m_renderers[i]->Destroy();
        } else {
            o->Destroy();
        }
    }
    m_partObjects.clear();
    m_partNames.clear();
    m_renderers.clear();
}

void ModelView::Build() {
    ClearParts();
    if (m_model.empty()) return;
    const Model* model = nullptr;
    try {
        model = &Loader().Load(m_model);
    } catch (const std::exception& e) {
        Log::Errorf("{}", e.what());
        return;
    }
    Scene& scene = GetScene();
    const auto& parts = model->Parts();
    for (size_t i = 0; i < parts.size(); ++i) {
        const ModelPart& part = parts[i];
        Object* node = &GetObject();
        if (part.parent >= 0) {
            Object* parent = m_partObjects[static_cast<size_t>(part.parent)].Get();
            node = &scene.CreateObject(part.name, parent);
            node->SetLocalPosition(part.localPosition);
            node->SetLayer(GetObject().Layer());
        }
        m_partObjects.emplace_back(node);
        m_partNames.push_back(part.name);
        std::vector<std::shared_ptr<Material>> materials;
        for (const ModelMesh& m : part.meshes)
            materials.push_back(ModelMaterial(m.material));
        if (materials.empty()) {
            m_renderers.emplace_back();
            continue;
        }
        auto& renderer = node->AddComponent<MeshRenderer>(ModelPartMesh(*model, i), materials[0]);
        renderer.SetSharedMaterials(std::move(materials));
        renderer.SetShadow(m_castShadows ? ShadowCasting::Blob : ShadowCasting::Off);
        if (!m_sortingLayer.empty()) renderer.SetSortingLayerName(m_sortingLayer);
        renderer.SetSortingOrder(m_sortingOrder);
        m_renderers.emplace_back(renderer);
    }
}

} // namespace Engine
