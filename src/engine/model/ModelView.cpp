/*
 * Builds scene objects and renderers for a model and tears them down again. Creation and SetModel
 * both lead to Build, which clears the old parts, fetches the shared meshes and materials from a
 * cache keyed by path, and makes one object per part below the root. The cache is filled either by
 * Adopt or by reading the file on first use, and its entries stay for the life of the program.
 * Neither this cache nor the material one has a lock, so calls that reach them must not overlap
 * between threads.
 */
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

/// The mesh of one part: all its materials as submeshes.
std::shared_ptr<Mesh> PartMesh(const ModelPart& part) {
    std::vector<Vec3> positions, normals;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;
    std::vector<Mesh::Submesh> submeshes;
    for (const ModelMesh& m : part.meshes) {
        // Indices in each source mesh count from its own first vertex, so they are shifted by the
        // vertices already gathered: after a mesh of 24, index 0 becomes 24. Both this and the
        // submesh start must be taken before anything is appended.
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
    mesh->Seal();
    return mesh;
}

/// What every view of a model shares once it is meshed: where its parts sit and their meshes. The model as read
/// is let go then; kept, it would hold every vertex a second time.
struct ShownModel {
    struct Part {
        std::string name;
        int parent = -1;
        Vec3 localPosition{0.f};
        std::vector<std::shared_ptr<Material>> materials;
        std::shared_ptr<Mesh> mesh;
    };
    std::vector<Part> parts;
};

std::map<std::string, std::unique_ptr<ShownModel>, std::less<>>& ShownModels() {
    static std::map<std::string, std::unique_ptr<ShownModel>, std::less<>> shown;
    return shown;
}

std::unique_ptr<ShownModel> MakeShown(const Model& model) {
    auto made = std::make_unique<ShownModel>();
    for (const ModelPart& part : model.Parts()) {
        ShownModel::Part& p = made->parts.emplace_back();
        p.name = part.name;
        p.parent = part.parent;
        p.localPosition = part.localPosition;
        // Materials are listed in the same order as PartMesh lays down submeshes, which is how the
        // two are paired when drawing. A part without meshes keeps a null mesh and an empty list.
        for (const ModelMesh& m : part.meshes)
            p.materials.push_back(ModelMaterial(m.material));
        if (!p.materials.empty()) p.mesh = PartMesh(part);
    }
    return made;
}

/// Throws a ModelError when the model cannot be read.
const ShownModel& Shown(const std::string& path) {
    auto& shown = ShownModels();
    if (auto it = shown.find(path); it != shown.end()) return *it->second;
    // The loader and the full model it holds live only until this function returns; MakeShown has
    // copied what is needed by then. If loading throws, nothing is cached and the next view tries
    // again.
    ModelLoader loader = ModelLoader::FromResources(Resources::Shared());
    return *shown.emplace(path, MakeShown(loader.Load(path))).first->second;
}

} // namespace

// Every request for a name gets the same object, so changing a material changes it in all models
// that use the name. The match is exact: "Glass" would be opaque.
std::shared_ptr<Material> ModelMaterial(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Material>> materials;
    if (auto it = materials.find(name); it != materials.end()) return it->second;
    auto material = Material::Make(name == "glass" ? Shader::LitTransparent() : Shader::Lit());
    materials[name] = material;
    return material;
}

void ModelView::Adopt(const std::string& path, const Model& model) {
    auto& shown = ShownModels();
    // The path must be spelled as views write it in m_model, since the lookup compares plain text.
    if (shown.find(path) == shown.end()) shown.emplace(path, MakeShown(model));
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
    // Before the component is alive only the path is stored, and OnCreate builds from it.
    // Afterwards each call rebuilds, even for the same path, so objects obtained from PartObject
    // earlier must be fetched again.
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
        // Destroying the object this view sits on would take the view with it, so only the
        // renderer is removed there.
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
    // Clearing comes first, so an empty path or a failed load leaves nothing of the previous model
    // on show.
    ClearParts();
    if (m_model.empty()) return;
    const ShownModel* model = nullptr;
    try {
        model = &Shown(m_model);
    } catch (const std::exception& e) {
        Log::Errorf("{}", e.what());
        return;
    }
    Scene& scene = GetScene();
    for (const ShownModel::Part& part : model->parts) {
        Object* node = &GetObject();
        if (part.parent >= 0) {
            // The parent is looked up among the objects made so far, so the parts must list every
            // parent before its children.
            Object* parent = m_partObjects[static_cast<size_t>(part.parent)].Get();
            node = &scene.CreateObject(part.name, parent);
            node->SetLocalPosition(part.localPosition);
            node->SetLayer(GetObject().Layer());
        }
        m_partObjects.emplace_back(node);
        m_partNames.push_back(part.name);
        if (part.materials.empty()) {
            // An empty entry keeps the three lists in step, so that index i means the same part in
            // each. Users of Renderers() must expect such entries.
            m_renderers.emplace_back();
            continue;
        }
        auto& renderer = node->AddComponent<MeshRenderer>(part.mesh, part.materials[0]);
        // The constructor argument covers one material; this sets the full list, one per submesh.
        renderer.SetSharedMaterials(part.materials);
        renderer.SetShadow(m_castShadows ? ShadowCasting::Blob : ShadowCasting::Off);
        if (!m_sortingLayer.empty()) renderer.SetSortingLayerName(m_sortingLayer);
        renderer.SetSortingOrder(m_sortingOrder);
        m_renderers.emplace_back(renderer);
    }
}

} // namespace Engine
