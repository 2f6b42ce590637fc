/*
 * Puts a mesh from the shared ChunkMeshes store on this object through one MeshRenderer. OnCreate
 * and SetModel both end in Build, which finds the mesh by path, maps each of its material names to
 * a shared material and then sets shadow and sorting layer.
 */
#include "game/lawn/ChunkModel.h"

#include "game/lawn/ChunkMeshes.h"
#include "game/lawn/ChunkShaders.h"

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <map>

namespace Game {

void ChunkModel::Fields(Engine::FieldVisitor& v) {
    v.Field("m_model", m_model);
    v.Field("m_castShadows", m_castShadows);
    v.Field("m_sortingLayer", m_sortingLayer);
}

// The table is built on the first call, and its materials are shared by every renderer that uses
// the name, so changing one changes them all. An unknown name falls back to "standard" with a
// warning.
std::shared_ptr<Engine::Material> ChunkModel::MaterialFor(std::string_view name) {
    static const std::map<std::string, std::shared_ptr<Engine::Material>, std::less<>> s_materials = [] {
        std::map<std::string, std::shared_ptr<Engine::Material>, std::less<>> m;
        m["standard"] = Engine::Material::Make(ChunkShaders::Prop());
        // A material of its own, so that the gloss does not reach "standard".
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
    const ChunkMeshes::Built* built = ChunkMeshes::Shared().Find(m_model);
    if (!built) return;
    // An existing renderer is reused, so a new model replaces the old mesh instead of adding a
    // second renderer.
    Engine::MeshRenderer* renderer = m_renderer.Get();
    if (!renderer) {
        renderer = &GetObject().AddComponent<Engine::MeshRenderer>();
        m_renderer = renderer;
    }
    renderer->SetMesh(built->mesh);
    std::vector<std::shared_ptr<Engine::Material>> materials;
    // Material i belongs to submesh i, so the order must be kept.
    for (const std::string& name : built->materials)
        materials.push_back(MaterialFor(name));
    renderer->SetSharedMaterials(std::move(materials));
    renderer->SetShadow(m_castShadows ? Engine::ShadowCasting::Blob : Engine::ShadowCasting::Off);
    if (!m_sortingLayer.empty()) renderer->SetSortingLayerName(m_sortingLayer);
}

} // namespace Game
