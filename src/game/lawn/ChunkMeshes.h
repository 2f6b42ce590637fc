#pragma once
/// The meshes that chunk models show: a model's parts merged into one mesh with a submesh per material, or a flat
/// shape lying on the ground, made once per resource path and kept for the whole run.
///
/// Meshing a house takes several milliseconds, too long for the frame that builds a yard. MakeAhead hands the
/// templates of chunks soon to be built (and models by path) to a worker thread, which reads the templates through
/// a library of its own, finds their chunk models and meshes them. Find never waits for the worker: a model it
/// has not finished is meshed on the spot, so what a yard shows never depends on how far the worker has come, only
/// when the time is spent. Faults in a model are logged on the main thread, when the model is first asked for.
/// The worker also builds the models that the model views of those templates show (strips, backdrops): HandOver,
/// once a frame, gives them to the views' shared loader, and a view built before that builds its model itself.
/// Main thread only, apart from the worker inside.

#include "engine/model/Model.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {
class Mesh;
class ModelLoader;
class Templates;
} // namespace Engine

namespace Game {

class ChunkMeshes {
public:
    struct Built {
        std::shared_ptr<Engine::Mesh> mesh;
        /// The material name of each submesh, in order.
        std::vector<std::string> materials;
    };

    /// The meshes every chunk model shares.
    static ChunkMeshes& Shared();

    ChunkMeshes();
    /// Finishes the model in hand, drops the rest of the work and stops the worker.
    ~ChunkMeshes();
    ChunkMeshes(const ChunkMeshes&) = delete;
    ChunkMeshes& operator=(const ChunkMeshes&) = delete;

    /// The mesh of a model or shape path, or null when it has neither or is faulty (logged once).
    const Built* Find(std::string_view path);
    /// Meshes on the worker the chunk models (and builds the view models) of these templates, and meshes these chunk
    /// model paths; what is made or asked for already is skipped.
    void MakeAhead(std::vector<std::string> templates, std::vector<std::string> models = {});
    /// Gives the view models the worker has built to `take` (the model views take them in); how many.
    size_t HandOver(const std::function<void(std::string path, Engine::Model model)>& take);
    /// Returns once the worker has nothing left to do (tests ask).
    void WaitUntilIdle();
    /// Whether the worker made this path's mesh, and it has not been asked for yet (tests ask).
    bool IsMadeAhead(std::string_view path);

private:
    struct Outcome {
        std::optional<Built> built;
        std::string error;
    };

    static Outcome Make(std::string_view path);
    void Run(std::stop_token stop);
    void QueueModel(const std::string& path);
    void QueueView(const std::string& path);
    const Built* Keep(const std::string& path, Outcome outcome);

    // The main thread's own: every mesh handed out, by path (null for a faulty path).
    std::map<std::string, std::optional<Built>, std::less<>> m_kept;

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::condition_variable m_done;
    std::deque<std::string> m_templates;
    std::deque<std::string> m_models;
    // Every path queued, in hand, made or handed out, so that nothing is meshed twice.
    std::set<std::string, std::less<>> m_known;
    std::string m_inHand;
    // Set when the main thread has meshed the model in hand itself.
    bool m_dropInHand = false;
    bool m_busy = false;
    std::map<std::string, Outcome, std::less<>> m_made;
    // Model views' models: queued, ever queued, built and not yet handed over.
    std::deque<std::string> m_views;
    std::set<std::string, std::less<>> m_viewsKnown;
    std::vector<std::pair<std::string, Engine::Model>> m_viewsMade;
    std::unique_ptr<Engine::Templates> m_workerTemplates;
    std::jthread m_worker;
};

} // namespace Game
