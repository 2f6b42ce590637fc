#pragma once
/// The critters and hidden objects of one yard, on the level's own object. When the yard has been built it
/// adds the grass perches, asks the collection which critters come, seats the cats, dogs and farm animals on
/// chunk perches and hides the others, and places the event's hidden objects. While the lawn is mowed it
/// reveals hidden critters as the cut share passes their thresholds, as the ring around their chunk falls,
/// or for the critter lure; at the lawn's end the untapped ones shrink away. Its critters go with the level.

#include "game/world/critters/CollectionManager.h"
#include "game/world/critters/CritterBase.h"

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <span>
#include <vector>

namespace Game {

class CatalogItemDefinition;
class Chunk;
class HiddenObjectPlacement;
class Level;
class PerchPoint;

class LevelCritters : public Engine::Component {
public:
    static constexpr float NO_THRESHOLD = 2.f;
    static constexpr float MIN_THRESHOLD = 0.1f;
    static constexpr float MAX_THRESHOLD = 0.7f;
    static constexpr float PLACEMENT_CLEARANCE = 0.5f;
    static constexpr const char* GRASS_PERCH_POINT = "grassPerchPoint";

    struct CritterSpawn {
        Engine::Ref<CritterBase> m_critter;
        CritterBase::CritterSpawnStyle m_spawnStyle = CritterBase::CritterSpawnStyle::GRASS;
        Engine::Ref<Chunk> m_spawnOnChunk;
        float grassProgress = 0.f;
        bool m_isRevealed = false;
    };

    /// The yard has been built: perches, critters and hidden objects.
    void OnLevelBuilt();
    void CreateSessionCritters(const std::vector<const CatalogItemDefinition*>& items);
    void SetupHiddenObjects();
    /// Bird and butterfly always; each seated kind that a free chunk perch of this yard takes.
    PerchSet GetAvailablePerchTypes() const;
    /// The seated kinds of each free, visible chunk perch of this yard.
    std::vector<PerchSet> GetFreePerches() const;
    /// One more critter for the lure; null when none was made or it could not stay.
    CritterBase* ApplyCritterLureSpawn(const CatalogItemDefinition& item);
    void RevealLuredCritter(CritterBase& critter, Engine::Vec3 position);
    void RevealCritter(size_t index, Engine::Vec3 position);
    /// The threshold reveal after a cutter at that point cut grass: a critter in the grass springs up under it.
    void OnGrassCut(Engine::Vec3 cutterAt);
    void OnChunkGrassCleared(Chunk& chunk);
    void OnEndLevel();
    /// Orders the waiting critters by threshold and looks for the first one next.
    void SortSpawns();

    const std::vector<CritterSpawn>& NonPerchedSpawns() const { return m_nonPerchedCritterSpawns; }
    const std::vector<Engine::Ref<CritterBase>>& PerchedCritters() const { return m_perchedCritters; }
    float GrassForNextCritter() const { return m_grassForNextCritter; }
    const std::vector<Engine::Ref<HiddenObjectPlacement>>& HiddenPlacements() const { return m_hiddenPlacements; }

protected:
    void OnCreate() override;

private:
    Level* GetLevel() const;
    void MakeGroundPerches();
    /// `stillToSeat`: the seated kinds chosen for this yard that come after this critter.
    CritterBase* SetUpCritterSpawn(const CatalogItemDefinition& item, bool lured,
                                   std::span<const CritterPerches> stillToSeat = {});
    void SetUpCritterNonPerched(CritterSpawn& spawn, CritterBase& critter);
    bool SetUpCritterPerched(CritterBase& critter, CritterPerches kind, bool reveal,
                             std::span<const CritterPerches> stillToSeat);
    bool IsRare(const CritterBase& critter) const;

    std::vector<CritterSpawn> m_nonPerchedCritterSpawns;
    std::vector<Engine::Ref<CritterBase>> m_perchedCritters;
    std::vector<Engine::Ref<HiddenObjectPlacement>> m_hiddenPlacements;
    float m_grassForNextCritter = 1.f;
};

} // namespace Game
