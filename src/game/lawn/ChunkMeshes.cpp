#include "game/lawn/ChunkMeshes.h"

#include "engine/base/Log.h"
#include "engine/base/Threads.h"
#include "engine/model/FlatShape.h"
#include "engine/model/ModelBuilder.h"
#include "engine/model/ModelError.h"
#include "engine/model/ModelLoader.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>

namespace Game {

namespace {

constexpr const char* CHUNK_MODEL_TYPE = "ChunkModel";
constexpr const char* MODEL_VIEW_TYPE = "ModelView";
constexpr const char* MODEL_FIELD = "m_model";

std::optional<ChunkMeshes::Built> MakeShape(std::string_view path) {
    const Engine::Resources& resources = Engine::Resources::Shared();
    auto file = resources.Find(path, Engine::FlatShape::EXTENSION);
    auto text = resources.LoadText(path, Engine::FlatShape::EXTENSION);
    if (!file || !text) return std::nullopt;
    const Engine::MeshData data = Engine::FlatShape::Read(*text, file->string()).Build();
    ChunkMeshes::Built b;
    b.mesh = std::make_shared<Engine::Mesh>();
    b.mesh->SetPositions(data.positions);
    b.mesh->SetNormals(data.normals);
    b.mesh->SetColors(std::span<const Engine::Color>(data.colors));
    b.mesh->SetIndices(data.indices);
    b.mesh->Seal();
    b.materials.emplace_back("standard");
    return b;
}

std::optional<ChunkMeshes::Built> MakeModel(std::string_view path) {
    // A loader of its own, gone once the parts are merged: kept, it would hold every model's parts as well as the
    // merged mesh made from them.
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
    ChunkMeshes::Built b;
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
    return b;
}

} // namespace

ChunkMeshes& ChunkMeshes::Shared() {
    static ChunkMeshes meshes;
    return meshes;
}

ChunkMeshes::ChunkMeshes()
    // The worker reads templates through a library of its own: the shared one is the main thread's. Made here, the
    // shared resources outlive this object and the worker that reads them.
    : m_workerTemplates(
          std::make_unique<Engine::Templates>(Engine::Resources::Shared(), Engine::ComponentRegistry::Shared())) {}

ChunkMeshes::~ChunkMeshes() = default;

ChunkMeshes::Outcome ChunkMeshes::Make(std::string_view path) {
    Outcome outcome;
    try {
        outcome.built = MakeShape(path);
        if (!outcome.built) outcome.built = MakeModel(path);
    } catch (const Engine::ModelError& error) {
        outcome.built.reset();
        outcome.error = error.what();
    }
    return outcome;
}

const ChunkMeshes::Built* ChunkMeshes::Keep(const std::string& path, Outcome outcome) {
    if (!outcome.error.empty()) Engine::Log::Errorf("{}", outcome.error);
    auto [it, added] = m_kept.emplace(path, std::move(outcome.built));
    return it->second ? &*it->second : nullptr;
}

const ChunkMeshes::Built* ChunkMeshes::Find(std::string_view path) {
    if (auto it = m_kept.find(path); it != m_kept.end()) return it->second ? &*it->second : nullptr;
    const std::string key(path);
    std::optional<Outcome> made;
    {
        std::lock_guard lock(m_mutex);
        if (auto it = m_made.find(key); it != m_made.end()) {
            made = std::move(it->second);
            m_made.erase(it);
        } else {
            // Not made yet: meshed here at once, never waited for, so a worker kept off the processor cannot hold up
            // the frame. One the worker has in hand is dropped when it is done.
            std::erase(m_models, key);
            m_known.insert(key);
            if (m_inHand == key) m_dropInHand = true;
        }
    }
    if (made) return Keep(key, std::move(*made));
    return Keep(key, Make(key));
}

void ChunkMeshes::QueueModel(const std::string& path) {
    if (path.empty() || !m_known.insert(path).second) return;
    m_models.push_back(path);
}

void ChunkMeshes::QueueView(const std::string& path) {
    if (path.empty() || !m_viewsKnown.insert(path).second) return;
    m_views.push_back(path);
}

size_t ChunkMeshes::HandOver(const std::function<void(std::string path, Engine::Model model)>& take) {
    std::vector<std::pair<std::string, Engine::Model>> made;
    {
        std::lock_guard lock(m_mutex);
        made.swap(m_viewsMade);
    }
    for (auto& [path, model] : made)
        take(std::move(path), std::move(model));
    return made.size();
}

void ChunkMeshes::MakeAhead(std::vector<std::string> templates, std::vector<std::string> models) {
    {
        std::lock_guard lock(m_mutex);
        for (std::string& path : templates)
            m_templates.push_back(std::move(path));
        for (const std::string& path : models)
            QueueModel(path);
        if (m_templates.empty() && m_models.empty()) return;
        // Started at the first request: a run that never asks (a test of one chunk) needs no thread.
        if (!m_worker.joinable()) m_worker = std::jthread([this](std::stop_token stop) { Run(stop); });
    }
    m_wake.notify_one();
}

void ChunkMeshes::WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_templates.empty() && m_models.empty() && m_views.empty() && !m_busy; });
}

bool ChunkMeshes::IsMadeAhead(std::string_view path) {
    std::lock_guard lock(m_mutex);
    return m_made.contains(path);
}

void ChunkMeshes::Run(std::stop_token stop) {
    Engine::MarkBackgroundThread();
    std::unique_lock lock(m_mutex);
    auto idle = [this] { return m_templates.empty() && m_models.empty() && m_views.empty(); };
    // A stop drops what is still queued: the game is going, and nothing will ask for it.
    while (m_wake.wait(lock, stop, [&idle] { return !idle(); }) && !stop.stop_requested()) {
        m_busy = true;
        if (!m_models.empty()) {
            m_inHand = std::move(m_models.front());
            m_models.pop_front();
            lock.unlock();
            std::optional<Outcome> outcome;
            try {
                outcome = Make(m_inHand);
            } catch (const std::exception&) {
                // Anything but a fault in the model is left for the main thread to meet when it asks.
            }
            lock.lock();
            if (m_dropInHand)
                m_dropInHand = false;
            else if (outcome)
                m_made.emplace(m_inHand, std::move(*outcome));
            else
                m_known.erase(m_inHand);
            m_inHand.clear();
        } else if (!m_views.empty()) {
            const std::string path = std::move(m_views.front());
            m_views.pop_front();
            lock.unlock();
            std::optional<Engine::Model> model;
            try {
                // Built as the views' loader would build it, by a loader of the worker's own.
                Engine::ModelLoader loader = Engine::ModelLoader::FromResources(Engine::Resources::Shared());
                model = Engine::ModelBuilder::Build(loader.Describe(path), path);
            } catch (const std::exception&) {
                // A faulty model is left for its view to report.
            }
            lock.lock();
            if (model) m_viewsMade.emplace_back(path, std::move(*model));
        } else {
            const std::string path = std::move(m_templates.front());
            m_templates.pop_front();
            lock.unlock();
            std::vector<std::string> models, views;
            try {
                models = m_workerTemplates->FieldTexts(path, CHUNK_MODEL_TYPE, MODEL_FIELD);
                views = m_workerTemplates->FieldTexts(path, MODEL_VIEW_TYPE, MODEL_FIELD);
            } catch (const std::exception&) {
                models.clear();
                views.clear();
            }
            lock.lock();
            for (const std::string& model : models)
                QueueModel(model);
            for (const std::string& view : views)
                QueueView(view);
        }
        if (idle()) {
            // The parsed templates are not needed until the next request.
            m_workerTemplates->ReleaseUnused();
            m_busy = false;
        }
        m_done.notify_all();
    }
}

} // namespace Game
