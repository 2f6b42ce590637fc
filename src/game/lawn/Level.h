#pragma once
/// One yard in play: the lawn of one house of the current street. Init sizes the yard from its plan,
/// builds the grass with the street's look, the border, and the chunk layout. While the yard is
/// mowed the level is the mower's way into the grass (CutGrassMower), points at stray grass once
/// little is left, and answers IsComplete. At the end it plays the clear-up show (OnEndLevel) and is
/// destroyed by Despawn after the world has shifted to the next yard.
///
/// The level's frame has its origin at the lawn's bottom-left corner, x right and y up, in world
/// units. The yard in play always stands at the same place in the world.

#include "game/lawn/ChunkPlacements.h"
#include "game/lawn/GrassMesh.h"
#include "game/lawn/GrassParams.h"
#include "game/lawn/LevelPlan.h"
#include "game/lawn/LevelSize.h"
#include "game/lawn/Yard.h"

#include "engine/base/Math.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include "engine/scene/Ref.h"
#include <functional>
#include <string_view>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {
class Collider2D;
}

namespace Game {

class Chunk;
class GrassSettings;

class Level : public Engine::Component {
public:
    static constexpr float GRID_SIZE = 0.5f;
    static constexpr float LEVEL_ASPECT = 1.8888888f;
    static constexpr int GRID_WIDTH_EXTRA_SMALL = 4;
    static constexpr int GRID_WIDTH_SMALL = 6;
    static constexpr int GRID_WIDTH_MEDIUM = 7;
    static constexpr int GRID_WIDTH_LARGE = 8;
    static constexpr int NUM_GRASS_X = 90;
    static constexpr int NUM_GRASS_Y = 160;
    static constexpr int NUM_GROUND_PERCH_POINTS = 5;
    static constexpr const char* GRASS_PERCH_POINT = "grassPerchPoint";
    static constexpr const char* TUTORIAL_CHUNK = "Tutorial/tutorial";
    static constexpr const char* YARD_TEMPLATE = "Yard/yard";
    /// Fewer cells than this left and the level points at them.
    static constexpr int HINT_THRESHOLD = 32;
    static constexpr float HINT_INTERVAL = 0.2f;
    static constexpr float SHINE_DELAY = 0.05f;
    static constexpr float BACKGROUND_DARKEN = 0.6f;
    static constexpr int END_GRID_X = 6;
    static constexpr int END_GRID_Y = 7;

    /// Lawn width in units by size; 0 for anything else.
    static int WidthOfSize(LevelSize size);

    /// Builds the yard. `grassSettings` is the game's grass asset (the default one when null).
    void Init(bool canGiveRewards, Engine::Vec3 worldShift, const LevelPlan& plan,
              std::shared_ptr<const GrassSettings> grassSettings = nullptr);
    /// Mowing starts: takes the start counts, closes the sides, sets the stripes.
    void InitSession();

    // Cutting and counts
    /// Cuts the cells under a collider on the cutter layer; returns the cells newly cut and adds their volume.
    int CutGrassMower(const Engine::Collider2D& collider, float& volume);
    int CutGrassMisc(const Engine::Collider2D& collider);
    void CutOutChunk(Chunk& chunk, std::span<Engine::Collider2D* const> colliders, bool trackBorder);
    void CalcChunkBorders();
    bool IsUncutGrassAtPos(Engine::Vec2 pos) const;
    int GetNumGrassCut() const;
    int GetNumGrassCutByMower() const;
    float GetGrassMowedProgressFraction() const;
    bool IsComplete() const;

    // Geometry
    Engine::Vec2 GetLevelArea() const { return {m_gridWidth * GRID_SIZE, m_gridHeight * GRID_SIZE}; }
    float LevelScale() const { return m_gridWidth * GRID_SIZE; }
    const Engine::Bounds& LevelBounds() const { return m_levelBounds; }
    Engine::Vec3 Pos() const;
    LevelSize Size() const { return m_size; }
    Engine::Vec2i GridSize() const { return {m_gridWidth, m_gridHeight}; }
    Yard* GetYard() const { return m_yard.Get(); }
    GrassMesh* GetGrassMesh() const { return m_grassMesh.Get(); }
    const GrassParams& GetGrassParams() const { return m_grassParams; }
    const GrassSettings* GetGrassSettings() const { return m_grassSettings.get(); }
    const LevelPlan& Plan() const { return m_plan; }
    bool IsTutorial() const { return m_isTutorial; }
    bool CanGiveRewards() const { return m_canGiveRewards; }
    Engine::Vec2 GetLevelCenter() const;
    Engine::Vec2 GetHousePos() const;
    float GetTotalLevelWidth() const;
    int GetFreePlacementGrids() const { return m_placementMap.CountFreeGrids(); }
    std::vector<Engine::Vec2> CalcExitPath(Engine::Vec2 worldPos) const {
        return m_placementMap.CalcExitPath(worldPos);
    }
    Chunk* GetPrimaryChunk() const { return m_placementMap.GetPrimaryChunk(); }
    const ChunkPlacements& Placements() const { return m_placementMap; }
    /// The centres of the ground perch squares (critters that sit on the lawn use them).
    const std::vector<Engine::Vec2>& GroundPerchPoints() const { return m_groundPerchPoints; }

    /// The background colour the camera should take for this yard.
    Engine::Color BackgroundColor() const;

    // End of the yard
    void OnEndLevel();
    void Despawn();
    void SetupDailyRewardEffects();
    bool HasDailyRewardEffects() const { return m_hasDailyRewardEffects; }
    void OnFirstYardRewardReceived();

    /// Cells the mower (or robot mower) cut in one call, while the lawn pays rewards, and where its cutter is.
    Engine::Event<int, Engine::Vec3>& GrassCut() { return m_grassCut; }
    /// A decoration's ring was mowed (after its clear-up show started).
    Engine::Event<Chunk&>& ChunkCleared() { return m_chunkCleared; }
    /// The yard has been built (chunks, grass and ground perch points in place).
    Engine::Event<>& Built() { return m_built; }
    /// The lawn is done and its clear-up show has started.
    Engine::Event<>& Ended() { return m_ended; }
    /// A point of stray grass to draw the eye to.
    Engine::Event<Engine::Vec2>& GrassHint() { return m_grassHint; }
    /// Makes an effect by name at a world point and says whether one was made; the level shows the stray-grass
    /// hint, a daily reward's beams and the sparkles of a clear-up show with it. Without one it shows none.
    using EffectSpawner = std::function<bool(std::string_view name, Engine::Vec3 at)>;
    void SetEffectSpawner(EffectSpawner spawner) { m_spawnEffect = std::move(spawner); }
    static constexpr const char* GRASS_HINT_EFFECT = "strayGrassAttract";
    static constexpr const char* DAILY_REWARD_BEAM_EFFECT = "dailyRewardBeam";
    static constexpr const char* CHUNK_CLEAR_EFFECT = "effectChunkClear";
    /// The clear-up effect points of the end of a yard without a primary chunk.
    const std::vector<Engine::Vec3>& EndEffectPoints() const { return m_endEffectPoints; }

protected:
    void OnUpdate() override;

private:
    void InitGrass();
    void OnChunkGrassCleared(Chunk& chunk);
    /// A chunk's clear-up show, with its sparkles where the chunk asks for them.
    void ClearChunk(Chunk& chunk);
    void SpawnClearEffects(std::span<const Engine::Vec3> points);
    void UpdateGrassHint();
    void UpdateDailyRewardBeams();
    std::optional<std::string> PickPrimaryChunk(Engine::Random& random) const;

    LevelPlan m_plan;
    std::shared_ptr<const GrassSettings> m_grassSettings;
    ChunkPlacements m_placementMap;
    int m_gridWidth = 0;
    int m_gridHeight = 0;
    Engine::Ref<Yard> m_yard;
    Engine::Bounds m_levelBounds;
    LevelSize m_size = LevelSize::SMALL;
    Engine::Ref<GrassMesh> m_grassMesh;
    bool m_isTutorial = false;
    bool m_hasDailyRewardEffects = false;
    bool m_canGiveRewards = false;
    int m_startingNumGrassCut = 0;
    int m_totalGrassToCut = 0;
    GrassParams m_grassParams;
    float m_shineTimer = 0.f;
    float m_lastGrassHint = 0.f;
    float m_time = 0.f;
    std::vector<Engine::Vec2> m_groundPerchPoints;
    std::vector<Engine::Vec3> m_endEffectPoints;
    Engine::Event<int, Engine::Vec3> m_grassCut;
    Engine::Event<Chunk&> m_chunkCleared;
    Engine::Event<Engine::Vec2> m_grassHint;
    EffectSpawner m_spawnEffect;
    Engine::Event<> m_built;
    Engine::Event<> m_ended;
};

} // namespace Game
