#pragma once
/// The meshes that chunk models show: a model's parts merged into one mesh with a submesh per material, or a flat
/// shape lying on the ground, made once per resource path and kept for the whole run.
///
/// Meshing a house takes several milliseconds, too long for the frame that builds a yard. MakeAhead hands the
/// templates of chunks soon to be built (and models by path) to a worker thread, which reads the templates through
/// a library of its own, finds their chunk models and meshes them. Find never waits for a model the worker has
/// not started: it meshes that one itself, so what a yard shows never depends on how far the worker has come, only
/// when the time is spent. Faults in a model are logged on the main thread, when the model is first asked for.
/// Main thread only, apart from the worker inside.

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Engine {
class Mesh;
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
    /// Meshes on the worker, in this order, the chunk models of these templates and then these model paths; what is
    /// made or asked for already is skipped.
    void MakeAhead(std::vector<std::string> templates, std::vector<std::string> models = {});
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
    bool m_busy = false;
    std::map<std::string, Outcome, std::less<>> m_made;
    std::unique_ptr<Engine::Templates> m_workerTemplates;
    std::jthread m_worker;
};

} // namespace Game
