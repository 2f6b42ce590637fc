#pragma once
/// The critter collection: its pages, and which critters a yard gets. A yard brings back a few critters the
/// player owns, plus at most one special critter that opens new sets, brings a locked one after a dry spell,
/// or now and then an owned rare one. It also picks the critter a lure brings, and loads critter templates.
/// Every choice draws from the shared generator reseeded for the call, so the same seed and inventory give
/// the same critters.

#include "game/lawn/LevelSize.h"
#include "game/world/critters/CritterKinds.h"
#include "game/world/critters/PerchSet.h"

#include "engine/base/Color.h"
#include "engine/records/Record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
}

namespace Game {

class CatalogItemDefinition;
class InventoryLawnMower;
class PerchSeats;

class CollectionManager : public Engine::Record {
public:
    static constexpr const char* COLLECTION_ID_MORE_GAMES = "moregames";
    static constexpr const char* COLLECTION_ID_STATS = "stats";
    static constexpr float CHANCE_UNLOCKED_RARE = 0.035f;
    static constexpr int STREETS_PER_CRITTER_MIN = 1;
    static constexpr int STREETS_PER_CRITTER_MAX = 11;
    static constexpr int STREETS_PER_RARE_CRITTER_MIN = 5;
    static constexpr int STREETS_PER_RARE_CRITTER_MAX = 32;
    static constexpr const char* STREETS_SINCE_CRITTER = "streetsSinceCritter";
    static constexpr const char* STREETS_SINCE_RARE_CRITTER = "streetsSinceRareCritter";
    static constexpr int32_t DIST_NORMAL = 0;
    static constexpr int32_t DIST_RARE = 1;
    static constexpr int32_t DIST_ANY = 201;

    enum class SpecialCritterSpawn : int32_t {
        NONE = 0,
        ONBOARDING = 1,
        NEW_RARE = 2,
        NEW_COMMON = 3,
        RANDOM_RARE = 4
    };
    enum class CritterSpawnMods : int32_t { NONE = 0, INCREASE_COUNT = 1, GUARANTEE_NEW = 2 };

    struct CollectionDefinition : Engine::Record {
        std::string collection;
        Engine::Color pageBorderColor{1.f, 1.f, 1.f, 1.f};
        Engine::Color pageBackingColor{1.f, 1.f, 1.f, 1.f};
        Engine::Color textColor{0.23f, 0.18f, 0.16f, 1.f};
        Engine::Color buttonColor{0.35f, 0.72f, 0.23f, 1.f};
        bool useItemSorting = false;

        const std::string& CollectionId() const { return collection; }
        /// "CRITTERS/" + the id in upper case, made once.
        const std::string& SetName() const;
        const std::string& SetNamePlural() const;
        void Fields(Engine::FieldVisitor& v) override;

    private:
        mutable std::string m_setName;
        mutable std::string m_setNamePlural;
    };

    /// What a yard's choice reads of the game besides the inventory.
    struct YardContext {
        LevelSize size = LevelSize::SMALL;
        /// A critter was already found on this yard.
        bool crittersSpotted = false;
        float streetsSinceCritter = 0.f;
        float streetsSinceRareCritter = 0.f;
        /// The yard's free chunk perches, each with the seated kinds it takes: a cat, dog or farm animal is
        /// chosen only while it and those chosen before it can all sit at once.
        std::vector<PerchSet> freePerches;
    };

    void Init() {}
    const std::string& GetMysteryIcon() const { return m_mysteryIcon; }
    /// The look of an undiscovered critter's sprites (made once).
    std::shared_ptr<Engine::Material> GetUntappedMaterial() const;
    const std::vector<CollectionDefinition>& Collections() const { return m_collections; }
    const CollectionDefinition* GetCollectionDefinition(const std::string& id) const;

    /// The template path of a critter item: its set id in title case, "/", its id.
    static std::string CritterResourcePath(const CatalogItemDefinition& item);
    /// Whether the template exists; a missing one is logged.
    static bool HasCritterResource(const CatalogItemDefinition* item);

    std::vector<const CatalogItemDefinition*> CalcCrittersToSpawnThisLevel(const InventoryLawnMower& inventory,
                                                                           bool doSpecialSpawn, int seed,
                                                                           PerchSet availablePerches,
                                                                           const YardContext& yard) const;
    const CatalogItemDefinition* GetLuredCritterItem(const InventoryLawnMower& inventory, PerchSet perches,
                                                     int levelSeed) const;

    // The steps of a choice, open for the van's offers and for tests; each draws from the shared generator.
    const CatalogItemDefinition* GetSpecialCritterSpawn(const InventoryLawnMower& inventory, PerchSet perches,
                                                        const std::vector<CritterSets>& unopened,
                                                        const YardContext& yard, const PerchSeats& seats) const;
    static int GetNumStreetsForCritter(const InventoryLawnMower& inventory, int32_t distribution);
    /// With `seats`, only a critter that can sit as well as those already promised a seat.
    static const CatalogItemDefinition* GetRandomLockedCritter(const InventoryLawnMower& inventory, int32_t dist,
                                                               PerchSet perches, const PerchSeats* seats = nullptr);
    static const CatalogItemDefinition* GetRandomUnlockedCritter(const InventoryLawnMower& inventory, int32_t dist,
                                                                 PerchSet perches, const PerchSeats* seats = nullptr);
    static std::vector<CritterSets> UnopenedSets(const InventoryLawnMower& inventory);
    static int CritterCountForSize(LevelSize size);

    void Fields(Engine::FieldVisitor& v) override;

private:
    std::vector<CollectionDefinition> m_collections;
    std::string m_mysteryIcon;
    Engine::Color m_untappedColor{1.f, 1.f, 1.f, 1.f};
    mutable std::shared_ptr<Engine::Material> m_untappedMaterial;
};

} // namespace Game
