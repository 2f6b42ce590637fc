/*
 * Puts a model's parts on an object as child objects with renderers. Build asks FindModel for the
 * meshed parts of a path and palette, creates the children and renderers, and leaves the meshes to
 * ApplyMeshes, which also runs alone when only the palette changes. Models and materials sit in
 * caches that live as long as the program and are shared between instances, so neither may be
 * altered for the sake of one object.
 */
#include "game/lawn/MowerPartModel.h"

#include "engine/base/Log.h"
#include "engine/model/ModelBuilder.h"
#include "engine/model/ModelError.h"
#include "engine/model/ModelLoader.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <map>
#include <set>

namespace Game {

namespace {

/// One meshed model, as every instance of it shares it.
struct SharedModel {
    struct Part {
        std::string name;
        // Index into parts, or -1 for a part drawn by the object itself. A parent must stand
        // before its children, because Build looks it up among the nodes already made.
        int parent = -1;
        Engine::Vec3 localPosition{0.f};
        // Null for a part without geometry, which then serves only as a pivot.
        std::shared_ptr<Engine::Mesh> mesh;
        // One name per submesh of mesh, in the same order.
        std::vector<std::string> materials;
    };
    std::vector<Part> parts;
};

// Joins a part's meshes into one, with a submesh for each, so that a single renderer can draw them
// with different materials. Indices are shifted by the vertices already gathered: after a first
// mesh of 24 vertices, index 0 of the second becomes 24.
std::shared_ptr<Engine::Mesh> ToMesh(const std::vector<Engine::ModelMesh>& meshes) {
    auto mesh = std::make_shared<Engine::Mesh>();
    std::vector<Engine::Vec3> positions, normals;
    std::vector<Engine::Color> colors;
    std::vector<uint32_t> indices;
    std::vector<Engine::Mesh::Submesh> submeshes;
    for (const Engine::ModelMesh& m : meshes) {
        auto base = static_cast<uint32_t>(positions.size());
        // Start and length in the joined index list, so it must be taken before this mesh's
        // indices are appended: meshes of 36 and 12 indices give {0, 36} and {36, 12}.
        Engine::Mesh::Submesh sub{static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(m.mesh.indices.size())};
        positions.insert(positions.end(), m.mesh.positions.begin(), m.mesh.positions.end());
        normals.insert(normals.end(), m.mesh.normals.begin(), m.mesh.normals.end());
        colors.insert(colors.end(), m.mesh.colors.begin(), m.mesh.colors.end());
        for (uint32_t i : m.mesh.indices)
            indices.push_back(base + i);
        submeshes.push_back(sub);
    }
    mesh->SetPositions(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::span<const Engine::Color>(colors));
    mesh->SetIndices(std::move(indices));
    mesh->SetSubmeshes(std::move(submeshes));
    mesh->Seal();
    return mesh;
}

// Loads and meshes a model on first request and answers from the cache afterwards. The returned
// pointer stays valid, since entries are not removed; null means that loading failed.
const SharedModel* FindModel(const std::string& path, const std::string& palette) {
    static std::map<std::string, std::unique_ptr<SharedModel>> cache;
    static std::set<std::string> failed;
    // Two palettes on one model are two entries with meshes of their own.
    std::string key = path + "|" + palette;
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();
    if (failed.count(key)) return nullptr;
    try {
        // A loader of its own, gone once the parts are meshed: kept, it would hold every vertex a second time.
        Engine::ModelLoader loader = Engine::ModelLoader::FromResources(Engine::Resources::Shared());
        Engine::Model built;
        const Engine::Model* model = nullptr;
        if (palette.empty()) {
            model = &loader.Load(path);
        } else {
            // Colours are laid over the description before the model is built from it, so they end
            // up in the built meshes.
            Engine::ModelDesc desc = loader.Describe(path);
            MowerPalette colours;
            std::string error;
            if (!Engine::Resources::Shared().LoadRecord(palette, colours, &error)) {
                // A palette that can't be read is not fatal: the model is built in its own colours
                // and cached under this key, so the palette is not tried again.
                Engine::Log::Errorf("Palette {}: {}", palette, error);
            } else {
                Engine::ModelDesc overlay;
                for (const MowerPalette::Slot& slot : colours.m_slots)
                    overlay.slots.emplace_back(slot.m_name, slot.m_color);
                desc.Overlay(overlay);
            }
            built = Engine::ModelBuilder::Build(desc, path);
            model = &built;
        }
        auto shared = std::make_unique<SharedModel>();
        for (const Engine::ModelPart& p : model->Parts()) {
            SharedModel::Part part;
            part.name = p.name;
            part.parent = p.parent;
            part.localPosition = p.localPosition;
            if (!p.meshes.empty()) part.mesh = ToMesh(p.meshes);
            for (const Engine::ModelMesh& m : p.meshes)
                part.materials.push_back(m.material);
            shared->parts.push_back(std::move(part));
        }
        return cache.emplace(key, std::move(shared)).first->second.get();
    } catch (const Engine::ModelError& e) {
        Engine::Log::Errorf("Model {}: {}", path, e.what());
    } catch (const std::exception& e) {
        Engine::Log::Errorf("Model {}: {}", path, e.what());
    }
    // Reached only after an exception. Remembering the key keeps later instances from loading
    // again and repeating the error.
    failed.insert(key);
    return nullptr;
}

/// The engine's light model for every named material; glass lets the light through.
std::shared_ptr<Engine::Material> MaterialNamed(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Engine::Material>> materials;
    if (auto it = materials.find(name); it != materials.end()) return it->second;
    std::shared_ptr<Engine::Material> m;
    if (name == "glass") {
        m = Engine::Material::Make(Engine::Shader::LitTransparent());
        m->SetColor("_Color", {1.f, 1.f, 1.f, 0.55f});
    } else if (name == "overlay") {
        // Marks painted over the lawn that fade out (the turn arrow).
        m = Engine::Material::Make(Engine::Shader::Unlit());
        m->State() = Engine::RenderState::Transparent();
    } else if (name == "glow") {
        m = Engine::Material::Make(Engine::Shader::Unlit());
        m->State() = Engine::RenderState::Opaque();
    } else {
        // An unknown name is no error; it gets the plain lit shader under its own name.
        m = Engine::Material::Make(Engine::Shader::Lit());
    }
    m->SetName(name);
    materials.emplace(name, m);
    return m;
}

} // namespace

void MowerPalette::Fields(Engine::FieldVisitor& v) {
    v.Field("m_slots", m_slots);
}

void MowerPartModel::Fields(Engine::FieldVisitor& v) {
    v.Field("m_model", m_model);
    v.Field("m_palette", m_palette);
    v.Field("m_castShadows", m_castShadows);
    v.Field("m_sortingLayer", m_sortingLayer);
}

void MowerPartModel::OnCreate() {
    Build();
}

// Does its work once. m_built is set only after the model was found, so after a failure a later
// SetPalette can try again with another key.
void MowerPartModel::Build() {
    if (m_built || m_model.empty()) return;
    const SharedModel* model = FindModel(m_model, m_palette);
    if (!model) return;
    m_built = true;
    std::vector<Engine::Object*> nodes;
    for (const SharedModel::Part& part : model->parts) {
        Engine::Object* node = &GetObject();
        // A part without a parent uses this component's own object, whose position is left as it
        // was placed.
        if (part.parent >= 0) {
            Engine::Object* parent = nodes[static_cast<size_t>(part.parent)];
            node = &GetScene().CreateObject(part.name, parent);
            node->SetLayer(GetObject().Layer());
            node->SetLocalPosition(part.localPosition);
        }
        nodes.push_back(node);
        if (!part.mesh) {
            // The empty entry keeps m_renderers in step with the model's parts, which ApplyMeshes
            // pairs by index. Users of Renderers() must therefore expect empty references.
            m_renderers.emplace_back();
            continue;
        }
        auto& renderer = node->AddComponent<Engine::MeshRenderer>();
        std::vector<std::shared_ptr<Engine::Material>> materials;
        for (const std::string& name : part.materials)
            materials.push_back(MaterialNamed(name));
        renderer.SetSharedMaterials(std::move(materials));
        renderer.SetShadow(m_castShadows ? Engine::ShadowCasting::Blob : Engine::ShadowCasting::Off);
        if (!m_sortingLayer.empty()) renderer.SetSortingLayerName(m_sortingLayer);
        m_renderers.emplace_back(renderer);
    }
    ApplyMeshes();
}

void MowerPartModel::ApplyMeshes() {
    const SharedModel* model = FindModel(m_model, m_palette);
    // The previous meshes stay on show when the new palette's model can't be had.
    if (!model) return;
    for (size_t i = 0; i < model->parts.size() && i < m_renderers.size(); ++i)
        if (Engine::MeshRenderer* r = m_renderers[i].Get()) r->SetMesh(model->parts[i].mesh);
}

// The path is stored first because Build and ApplyMeshes both read it from m_palette. Called
// before OnCreate, this already builds the model, and the later Build returns at once.
void MowerPartModel::SetPalette(const std::string& palettePath) {
    if (palettePath == m_palette) return;
    m_palette = palettePath;
    if (!m_built) {
        Build();
        return;
    }
    ApplyMeshes();
}

} // namespace Game
