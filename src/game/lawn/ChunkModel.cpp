#include "game/lawn/ChunkModel.h"

#include "game/lawn/ChunkShaders.h"

#include "engine/base/Log.h"
#include "engine/model/FlatShape.h"
#include "engine/model/ModelError.h"
#include "engine/model/ModelLoader.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"

#include <map>

namespace Game {

namespace {

/// A model's meshes joined into one mesh with a submesh per material, made once per path.
struct BuiltModel {
    std::shared_ptr<Engine::Mesh> mesh;
    std::vector<std::string> materials;
};

/// A flat shape (".shape.json") lying on the ground, as one mesh.
std::optional<BuiltModel> BuildShape(std::string_view path) {
    const Engine::Resources& resources = Engine::Resources::Shared();
    auto file = resources.Find(path, Engine::FlatShape::EXTENSION);
    auto text = resources.LoadText(path, Engine::FlatShape::EXTENSION);
    if (!file || !text) return std::nullopt;
    const Engine::MeshData data = Engine::FlatShape::Read(*text, file->string()).Build();
    BuiltModel b;
    b.mesh = std::make_shared<Engine::Mesh>();
    b.mesh->SetPositions(data.positions);
    b.mesh->SetNormals(data.normals);
    b.mesh->SetColors(std::span<const Engine::Color>(data.colors));
    b.mesh->SetIndices(data.indices);
    b.mesh->Seal();
    b.materials.emplace_back("standard");
    return b;
}

const BuiltModel* Built(std::string_view path) {
    static std::map<std::string, std::optional<BuiltModel>, std::less<>> s_built;
    if (auto it = s_built.find(path); it != s_built.end()) return it->second ? &*it->second : nullptr;
    std::optional<BuiltModel> built;
    try {
        if ((built = BuildShape(path))) {
            auto [it, added] = s_built.emplace(std::string(path), std::move(built));
            return &*it->second;
        }
        // A loader of its own, gone once the parts are merged: kept, it would hold every model's parts as well
        // as the merged mesh made from them.
        Engine::ModelLoader loader = Engine::ModelLoader::FromResources(Engine::Resources::Shared());
        const Engine::Model& model = loader.Load(path);
        std::map<std::string, Engine::MeshData> byMaterial;
        for (const Engine::ModelPart& part : model.Parts())
            for (const Engine::ModelMesh& m : part.meshes) {
                Engine::MeshData placed = m.mesh;
                placed.Transform(glm::translate(Engine::Mat4(1.f), part.pivot));
                byMaterial[m.material].Append(placed);
            }
        std::vector<Engine::Vec3> positions, normals;
        std::vector<Engine::Color> colors;
        std::vector<uint32_t> indices;
        std::vector<Engine::Mesh::Submesh> submeshes;
        BuiltModel b;
        for (auto& [material, data] : byMaterial) {
            const auto base = static_cast<uint32_t>(positions.size());
            submeshes.push_back({static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(data.indices.size())});
            positions.insert(positions.end(), data.positions.begin(), data.positions.end());
            normals.insert(normals.end(), data.normals.begin(), data.normals.end());
            colors.insert(colors.end(), data.colors.begin(), data.colors.end());
            for (uint32_t i : data.indices)
                indices.push_back(base + i);
            b.materials.push_back(material);
        }
        b.mesh = std::make_shared<Engine::Mesh>();
        b.mesh->SetPositions(std::move(positions));
        b.mesh->SetNormals(std::move(normals));
        b.mesh->SetColors(std::span<const Engine::Color>(colors));
        b.mesh->SetIndices(std::move(indices));
        b.mesh->SetSubmeshes(std::move(submeshes));
        b.mesh->Seal();
        built = std::move(b);
    } catch (const Engine::ModelError& error) {
        Engine::Log::Errorf("{}", error.what());
    }
    auto [it, added] = s_built.emplace(std::string(path), std::move(built));
    return it->second ? &*it->second : nullptr;
}

} // namespace

void ChunkModel::Fields(Engine::FieldVisitor& v) {
    v.Field("m_model", m_model);
    v.Field("m_castShadows", m_castShadows);
    v.Field("m_sortingLayer", m_sortingLayer);
}

std::shared_ptr<Engine::Material> ChunkModel::MaterialFor(std::string_view name) {
    static const std::map<std::string, std::shared_ptr<Engine::Material>, std::less<>> s_materials = [] {
        std::map<std::string, std::shared_ptr<Engine::Material>, std::less<>> m;
        m["standard"] = Engine::Material::Make(ChunkShaders::Prop());
        auto glass = Engine::Material::Make(ChunkShaders::Prop());
        glass->SetFloat("_Gloss", 1.f);
        m["glass"] = glass;
        m["roof"] = Engine::Material::Make(ChunkShaders::Tinted());
        return m;
    }();
    auto it = s_materials.find(name);
    if (it != s_materials.end()) return it->second;
    Engine::Log::Warningf("No prop material '{}'; drawn as standard", name);
    return s_materials.at("standard");
}

void ChunkModel::OnCreate() {
    Build();
}

void ChunkModel::SetModel(std::string_view path) {
    m_model = std::string(path);
    Build();
}

void ChunkModel::Build() {
    if (m_model.empty()) return;
    const BuiltModel* built = Built(m_model);
    if (!built) return;
    Engine::MeshRenderer* renderer = m_renderer.Get();
    if (!renderer) {
        renderer = &GetObject().AddComponent<Engine::MeshRenderer>();
        m_renderer = renderer;
    }
    renderer->SetMesh(built->mesh);
    std::vector<std::shared_ptr<Engine::Material>> materials;
    for (const std::string& name : built->materials)
        materials.push_back(MaterialFor(name));
    renderer->SetSharedMaterials(std::move(materials));
    renderer->SetShadow(m_castShadows ? Engine::ShadowCasting::Blob : Engine::ShadowCasting::Off);
    if (!m_sortingLayer.empty()) renderer->SetSortingLayerName(m_sortingLayer);
}

} // namespace Game
