#pragma once
/// A yard's half-unit placement grid: cell (i, j) covers (0.5 i, 0.5 j) to (0.5 (i + 1), 0.5 (j + 1))
/// in the level's space. It places the yard's primary chunk and then decorations from the level's
/// seeded stream, in a fixed order of draws, so the same seed always gives the same yard; remembers
/// which chunk covers each cell; answers free-cell questions; and finds the mower's way out of a
/// finished yard, keeping half a unit clear of blockers.

#include "game/lawn/Chunk.h"
#include "game/lawn/ChunkFootprint.h"
#include "game/lawn/ChunkPlacementType.h"
#include "game/lawn/LevelSize.h"

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Object;
class Random;
class Scene;
} // namespace Engine

namespace Game {

class ChunkSizeSet;

class ChunkPlacements {
public:
    /// What the placer needs to know of a chunk template before it makes one.
    struct TemplateInfo {
        std::string path;
        ChunkPlacementType placement = ChunkPlacementType::CENTER;
        bool centerHorizontally = false;
        int distribution = 0;
        int canAppearIn = 63;
        ChunkFootprint footprint;
    };

    struct PlaceRequest {
        Engine::Vec2i gridSize{16, 30};
        /// The level's object: chunks become its children.
        Engine::Object* level = nullptr;
        std::optional<std::string> primaryTemplate;
        /// Decorations for this yard (none for a picture yard).
        const ChunkSizeSet* decorations = nullptr;
        Engine::Color lightColor{1.f, 1.f, 1.f, 1.f};
        Engine::Color darkColor{1.f, 1.f, 1.f, 1.f};
        bool isTutorial = false;
        LevelSize size = LevelSize::LARGE;
        /// Chunks start derelict (every lawn after the first).
        bool derelict = false;
    };

    static constexpr float MAX_FREE_DECO_FRACTION = 0.5f;
    static constexpr int MAX_ATTEMPTS = 100;
    static constexpr int PRIMARY_ATTEMPTS = 51;
    static constexpr float GRID_SIZE = 0.5f;
    static constexpr float EXIT_CLEARANCE = 0.5f;
    static constexpr const char* TUTORIAL_FLOWERS = "Tutorial/tutorialFlowers";
    static constexpr Engine::Vec2 TUTORIAL_FLOWERS_POS{0.6f, 6.57f};

    /// Lays out the yard; `r` is the level's stream. Returns how many attempt numbers the primary
    /// chunk used (0 without one, 51 when it fitted nowhere).
    int PlaceChunks(const PlaceRequest& request, Engine::Random& r);
    /// Every placed chunk cuts its footprint out of the lawn, in placement order.
    void InitGrass();
    /// Empties the grid and destroys every placed chunk at once.
    void ClearLevel();

    int CountFreeGrids() const;
    /// n free cells spread over the grid; (0, 0) where too few are free.
    std::vector<Engine::Vec2i> GetRandomEmptyGridSquares(int n) const;
    Chunk* GetRandomNonPrimaryChunk() const;
    Chunk* GetPrimaryChunk() const { return m_primaryChunk.Get(); }
    /// The bubble point of the first non-decoration chunk placed; none when all are decorative.
    std::optional<Engine::Vec2> GetHousePos(Engine::Vec2 levelCenter) const;
    const std::vector<Engine::Ref<Chunk>>& Placed() const { return m_placementList; }

    Engine::Vec2 GridToWorld(Engine::Vec2i cell) const;
    Engine::Vec2i WorldToGrid(Engine::Vec2 point) const;
    bool IsInBounds(Engine::Vec2i cell) const;
    bool IsGridOccupied(Engine::Vec2i cell, bool ignoreHorizontalOutOfBounds) const;
    Chunk* ChunkAt(Engine::Vec2i cell) const;
    Engine::Vec2i GridSize() const { return m_gridSize; }

    /// World waypoints from the first cell after the start to the exit cell (the bottom row's
    /// centre, at the gate).
    std::vector<Engine::Vec2> CalcExitPath(Engine::Vec2 start) const;
    /// The start cell when an open cell touches it, else the nearest open cell; the start when none is open.
    Engine::Vec2i NearestOpenCell(Engine::Vec2i from, const std::function<bool(Engine::Vec2i)>& traversable) const;

    /// The placement facts of a template, read once per path and kept; null when it has no Chunk.
    static const TemplateInfo* GetTemplateInfo(Engine::Scene& scene, std::string_view path);

    // The steps of a layout, exposed for tests.
    Engine::Vec2i GetRandomGrid(int attempt, ChunkPlacementType type, Engine::Random& r, bool centred,
                                bool& flip) const;
    /// Tests a footprint at a cell and, when it fits, marks its cells as taken by placement `owner`.
    bool TryPlaceItem(const ChunkFootprint& footprint, ChunkPlacementType type, bool centred, Engine::Vec2i cell,
                      bool flip, bool isPrimary, int owner);
    void ResetGrid(Engine::Vec2i gridSize, Engine::Random& r);

private:
    Chunk* InstantiateAndPlace(const TemplateInfo& info, Engine::Vec2i cell, bool flip);
    Chunk* InstantiateAt(const std::string& path, Engine::Vec2 position, bool flip);
    Chunk* TryPlace(const TemplateInfo& info, int attempt, Engine::Random& r, bool isPrimary);
    int CellIndex(Engine::Vec2i cell) const { return cell.x + cell.y * m_gridSize.x; }

    /// The placement index of the chunk covering each cell, or -1.
    std::vector<int> m_grid;
    Engine::Vec2i m_gridSize{0, 0};
    std::vector<int> m_xShuffle;
    std::vector<int> m_yShuffle;
    std::vector<Engine::Ref<Chunk>> m_placementList;
    std::vector<Engine::Ref<Chunk>> m_allNonPrimaryChunks;
    Engine::Ref<Engine::Object> m_parentTransform;
    Engine::Ref<Chunk> m_primaryChunk;
};

} // namespace Game
