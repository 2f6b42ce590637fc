#pragma once
/// The lawn of one yard: a grid of grass cells, each drawn as one blade quad in a mesh of uncut
/// blades and one in a mesh of cut blades, with a data texture of one pixel per cell that the grass
/// shaders read (red 1: uncut; green: the stripe value of a cut cell). It cuts the cells under a
/// collider, keeps for every decoration chunk the ring of uncut cells around it (so the chunk comes
/// alive once its ring is mowed), answers searches for uncut cells, and blurs the data texture into
/// "_ShadowTexBlurred" each drawn frame so that long grass throws a soft shadow on the cut.
/// Both meshes are laid out once per yard; cutting only changes which of their quads are listed,
/// and the lists are remade in the next drawn frame, so an undrawn run never pays for them.
///
/// Every yard uses the same full grid (90 x 160, the largest lawn's); a smaller yard uses its
/// lower-left part, the session grid. Cells outside it start cut, are never drawn and never
/// counted. In the grass object's own space cell (i, j) sits at the point (i, j); the object is
/// scaled so that the session grid spans the lawn exactly. Cells only ever go from uncut to cut.

#include "game/lawn/GrassParams.h"
#include "game/lawn/GrassPatterns.h"

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/RenderHook.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {
class Collider2D;
class Material;
class Mesh;
class MeshRenderer;
class RenderTarget;
class Texture;
} // namespace Engine

namespace Game {

class Chunk;
class GrassSettings;

class GrassMesh : public Engine::RenderHook {
public:
    /// One cell of the grid.
    struct Grass {
        uint16_t isCut = 0;
        /// 0 plain grass; +g an uncut border cell of chunk group g; -g cut out by group g;
        /// -(g + 100) such a cell once the border walk has passed it; -100 cut out without a group.
        int16_t borderGroup = 0;
        uint32_t startVertexIndex = 0;
        uint16_t mowbotScanIndex = 0;
    };

    /// The border ring of one decoration chunk. The first m_cutIndex cells are the ones still uncut.
    struct ChunkGroup {
        Engine::Ref<Chunk> m_chunk;
        int m_id = 0;
        Engine::Vec2i m_startPoint{-1, -1};
        std::vector<Engine::Vec2i> m_grassMapIndices;
        int m_cutIndex = 0;

        /// Takes a border cell off the uncut list; true when the list is now empty.
        bool CutBorderGrass(Engine::Vec2i cell);
    };

    /// What the grid is built from.
    struct Setup {
        Engine::Vec2i maxSize{90, 160};
        Engine::Vec2i sessionSize{90, 160};
        /// The lawn in world units, which the session grid spans.
        Engine::Vec2 lawnSize{8.f, 15.f};
        GrassParams params;
        /// A picture yard: softer colour noise, brighter cut blades.
        bool isPicture = false;
    };

    static constexpr int16_t GROUP_INDEX_MISC = 100;
    static constexpr int16_t PROCESSED_ID_THRESHOLD = -100;
    static constexpr float CUT_GRASS_HEIGHT = 0.2f;
    static constexpr float TILT_TO_CAM_OFFSET = 0.4f;
    static constexpr float RANDOM_X_OFFSET = 0.3f;
    static constexpr float RANDOM_Y_OFFSET = 0.2f;
    /// Fewer uncut neighbours than this (of 8) and a border cell is cut at build time.
    static constexpr int LONELY_NEIGHBOURS = 3;
    static constexpr int HINT_PROBES = 100;

    /// Builds everything: cells, both meshes, the data texture, materials and scale. Draws blade
    /// jitter and noise from the engine's shared generator.
    void Init(const GrassSettings& settings, const Setup& setup);
    /// Sets the stripe pattern for cuts from now on and the stripe colour of the cut blades.
    void InitSession(GrassPatternType pattern, std::shared_ptr<const Engine::Texture> patternTexture,
                     Engine::Color stripeColor);

    /// Cuts the session-grid cells whose grid point lies inside any collider on the collider's own
    /// layer; returns the cells newly cut and adds their blade volume.
    int CutGrassByMower(const Engine::Collider2D& collider, float& volume);
    /// Cuts the cells covered by exactly this collider and files them to a chunk group.
    int CutGrassByChunk(const Engine::Collider2D& collider, int16_t chunkGroupIndex);
    /// A chunk's footprint; with trackBorder the chunk gets a border ring.
    void CutOutChunk(Chunk& chunk, std::span<Engine::Collider2D* const> colliders, bool trackBorder);
    /// Finds the border ring of every group, cutting lonely cells at once.
    void CalcChunkBorders();

    bool IsUncutGrassAtPos(Engine::Vec2 world) const;
    bool IsUncutGrassAtGrid(Engine::Vec2i cell) const;
    bool IsOnGrid(Engine::Vec2i cell) const;
    Engine::Vec2 GridPosToWorld(Engine::Vec2i cell) const;
    /// The cell whose grid point is nearest to a world point (not clamped to the grid).
    Engine::Vec2i WorldToGridPos(Engine::Vec2 world) const;

    int NumGrassCut() const { return m_numGrassCut; }
    int NumGrassRemaining() const { return m_sessionGridSize.x * m_sessionGridSize.y - m_numGrassCut; }
    Engine::Vec2i SessionGridSize() const { return m_sessionGridSize; }
    Engine::Vec2i MaxSize() const { return m_gridSize; }
    int NumTiles() const { return m_gridSize.x * m_gridSize.y; }
    const Grass& CellAt(Engine::Vec2i cell) const { return m_grassMap[Index(cell)]; }
    const std::vector<ChunkGroup>& BorderGroups() const { return m_borderGroups; }

    // Searches (the robot mower's tracking and stray-grass test live beside this class).
    /// The next uncut cell of a raster walk, within 100 probes; the walk keeps its place.
    std::optional<Engine::Vec2> FindUncutGrass();
    void RandomiseUncutSearch();
    uint16_t GetScanIndexAtGrid(Engine::Vec2i cell) const { return m_grassMap[Index(cell)].mowbotScanIndex; }
    void SetGrassScanIndex(Engine::Vec2i cell, uint16_t stamp) { m_grassMap[Index(cell)].mowbotScanIndex = stamp; }

    /// The mower's body and push point in world space, for the blades' parting; the mower sets them
    /// each frame.
    void SetMowerPositions(Engine::Vec3 mowerPos, Engine::Vec3 pushPos);
    /// Rewrites every session cell's data pixel from its cut flag.
    void RefreshShadowTex();

    /// Raised once per group when the last uncut cell of its ring is mowed.
    Engine::Event<Chunk&>& ChunkGrassCleared() { return m_chunkGrassCleared; }

    /// The wind of this frame, shared with every swaying plant.
    static float WindPower() { return s_windPower; }

    const std::shared_ptr<Engine::Texture>& DataTexture() const { return m_shadowTex; }
    const std::shared_ptr<Engine::Mesh>& UncutMesh() const { return m_grassMesh; }
    const std::shared_ptr<Engine::Mesh>& CutMesh() const { return m_cutGrassMesh; }
    const GrassParams& SessionParams() const { return m_sessionParams; }

    static const Engine::Color32 SHADOW_UNCUT;
    static const Engine::Color32 SHADOW_CUT;

protected:
    void OnUpdate() override;
    void OnDestroy() override;
    void OnRenderFrame(Engine::Renderer& renderer) override;

private:
    int Index(Engine::Vec2i cell) const { return cell.x + cell.y * m_gridSize.x; }
    void CreateMesh(int maxX, int maxY);
    /// A standing blade whose quad reaches `share` of the way up its sprite.
    void PlaceGrassBlade(uint32_t start, Engine::Vec3 pos, float width, float height, float share);
    void PlaceCutGrassBlade(uint32_t start, Engine::Color colour, bool isPicture, Engine::Color dark);
    void SetUpCutGrass();
    /// Lists the quads to draw: the standing blades of uncut cells and the mown blades of mowed ones.
    void UpdateDrawLists();
    bool CutGrassGridByMower(int x, int y, float& volume);
    bool CutGrassGridByChunk(int x, int y, int16_t index);
    void CalcChunkBorder(ChunkGroup& group);
    ChunkGroup* GetChunkGroupByIndex(int16_t index);
    void SetDataPixel(int x, int y, Engine::Color32 c);
    /// The index box of cells under a world box, clamped to the session grid.
    void CellRange(const Engine::Collider2D& collider, Engine::Vec2i& start, Engine::Vec2i& end) const;
    void UpdateWind();

    std::vector<Grass> m_grassMap;
    Engine::Vec2i m_gridSize{0, 0};
    Engine::Vec2i m_sessionGridSize{0, 0};
    int m_numGrassCut = 0;
    std::vector<ChunkGroup> m_borderGroups;
    /// Cells cut by a mower, which show a mown blade (cells under a chunk show none).
    std::vector<uint8_t> m_mowed;
    /// Each blade's height times width, which is what it slows the mower by.
    std::vector<float> m_bladeVolume;
    /// Cells were cut since the index lists were made; they are remade when the lawn is next drawn.
    bool m_drawListsStale = true;
    GrassParams m_sessionParams;
    bool m_hasParams = false;
    GrassPatterns::PatternFunction m_patternFunction = nullptr;
    Engine::Vec2i m_searchCursor{0, 0};
    std::array<Engine::Collider2D*, 8> m_grassColliderBuffer{};

    std::shared_ptr<Engine::Mesh> m_grassMesh;
    std::shared_ptr<Engine::Mesh> m_cutGrassMesh;
    Engine::Ref<Engine::MeshRenderer> m_grassMeshRender;
    Engine::Ref<Engine::MeshRenderer> m_cutGrassMeshRender;
    std::shared_ptr<Engine::Texture> m_shadowTex;
    std::shared_ptr<Engine::Material> m_blurMaterial;
    std::shared_ptr<Engine::RenderTarget> m_blurTemp0;
    std::shared_ptr<Engine::RenderTarget> m_blurTemp1;
    bool m_blurReady = false;

    Engine::Vec3 m_mowerPos{-1000.f};
    Engine::Vec3 m_pushPos{-1000.f};
    Engine::Event<Chunk&> m_chunkGrassCleared;

    static float s_windPower;
};

} // namespace Game
