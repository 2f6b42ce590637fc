#pragma once
/// One planned street: its yards with their kinds and addresses, its theme, the chunk templates its
/// yards may use by size, colours, mow pattern, seeds, a special chunk or a grass picture, nature strips
/// and backdrop. Streets are planned from the game seed and their number alone and never saved; a plan
/// is read-only once made.

#include "engine/base/Color.h"
#include "engine/base/Random.h"
#include "game/lawn/LevelSize.h"
#include "game/world/StreetChunkSet.h"
#include "game/world/YardDefinition.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

/// Chunk templates (resource paths) by the yard size they fit; every size has a list, maybe empty.
class StreetChunkSizes {
public:
    void Add(std::string chunkTemplate, LevelSize size) { List(size).push_back(std::move(chunkTemplate)); }
    int GetCountForSpecificSize(LevelSize size) const { return static_cast<int>(List(size).size()); }
    /// ANY chunks fit every size, so they count for each; for ANY itself only the ANY list counts.
    int GetCountAvailable(LevelSize size) const;
    bool HasSomeAnyChunks() const { return !List(LevelSize::ANY).empty(); }
    /// One template for a yard of that size, drawn from `levelRandom` over the ANY list then the size's own
    /// list; nothing when both are empty.
    std::optional<std::string> PickRandom(Engine::Random& levelRandom, LevelSize size) const;
    const std::vector<std::string>& List(LevelSize size) const;

private:
    std::vector<std::string>& List(LevelSize size);
    std::array<std::vector<std::string>, LEVEL_SIZE_COUNT> m_sizeFiltered;
};

/// The pavings, fences and materials of a street's yards, as resource paths (empty: none).
struct StreetYardAssets {
    std::string paving;
    std::string pavingBorder;
    /// Only street 0 of the "Default" theme has the extra-small fence.
    std::string fenceMeshExtraSmall;
    std::string fenceMeshSmall;
    std::string fenceMeshMedium;
    std::string fenceMeshLarge;
    std::string fenceMaterial;
    std::string addressMaterial;
};

class StreetDefinition {
public:
    struct Data {
        std::vector<YardDefinition> m_yardDefinitions;
        int m_streetNumber = 0;
        std::string m_name;
        const StreetChunkSet* m_chunkSet = nullptr;
        /// The yard that gets the special critter spawn; may lie past the last yard.
        int m_specialCritterYard = 0;
        StreetChunkSizes m_houseChunks;
        StreetChunkSizes m_decoChunks;
        std::string m_natureStripBack;
        std::string m_natureStripSide;
        std::string m_backgroundResource;
        /// Chosen prop subsets per chunk subset.
        std::map<int, std::vector<int>> m_propSubSets;
        std::string m_specialChunk;
        std::vector<std::string> m_addresses;
        Engine::Color m_signColor{0.f, 0.f, 1.f, 1.f};
        Engine::Color m_lightColor{0.f, 0.f, 1.f, 1.f};
        Engine::Color m_darkColor{0.f, 0.f, 1.f, 1.f};
        Engine::Color m_stripeColor{0.1f, 0.1f, 0.1f, 0.1f};
        int m_grassSeed = 0;
        /// The mow pattern's number (1 is the texture pattern).
        int m_pattern = 0;
        std::string m_patternTexture;
        std::string m_pictureResource;
        StreetYardAssets m_yardAssets;
        /// Authored seeds of this street's yards (0: none).
        std::vector<int32_t> m_yardSeedOverrides;
    };

    explicit StreetDefinition(Data data) : m_data(std::move(data)) {}

    const std::vector<YardDefinition>& YardDefinitions() const { return m_data.m_yardDefinitions; }
    int GetNumYards() const;
    /// Yard 0 for an index out of range.
    const YardDefinition& GetYard(int houseNum) const;
    std::string GetAddressOfYard(int yardNumber) const;

    const std::string& Name() const { return m_data.m_name; }
    int StreetNum() const { return m_data.m_streetNumber; }
    const StreetChunkSet* ChunkSet() const { return m_data.m_chunkSet; }
    Engine::Color SignColor() const { return m_data.m_signColor; }
    Engine::Color LightColor() const { return m_data.m_lightColor; }
    Engine::Color DarkColor() const { return m_data.m_darkColor; }
    Engine::Color StripeColor() const { return m_data.m_stripeColor; }
    int Pattern() const { return m_data.m_pattern; }
    const std::string& PatternTexture() const { return m_data.m_patternTexture; }
    const StreetYardAssets& YardAssets() const { return m_data.m_yardAssets; }
    const StreetChunkSizes& HouseChunks() const { return m_data.m_houseChunks; }
    const StreetChunkSizes& DecoChunks() const { return m_data.m_decoChunks; }
    const std::string& PictureResource() const { return m_data.m_pictureResource; }
    int GetGrassSeed() const { return m_data.m_grassSeed; }
    const std::string& GetNatureStripBack() const { return m_data.m_natureStripBack; }
    const std::string& GetNatureStripSide() const { return m_data.m_natureStripSide; }
    const std::string& GetBackground() const { return m_data.m_backgroundResource; }
    /// The backdrop of the season in use ("Summer"); the game falls back to GetBackground when it is missing.
    std::string GetBackgroundEvent() const { return m_data.m_backgroundResource + SEASON_NAME; }
    const std::string& GetSpecialChunk() const { return m_data.m_specialChunk; }
    const std::map<int, std::vector<int>>& PropSubSets() const { return m_data.m_propSubSets; }
    bool IsSpecialCritterSpawn(int houseNum) const { return houseNum == m_data.m_specialCritterYard; }
    int SpecialCritterYard() const { return m_data.m_specialCritterYard; }
    /// The seed of one yard: an authored one when there is, else houseNum + 10 x the street number.
    int GetLevelSeed(int houseNum) const;
    bool IsTutorialStreet() const;

    static constexpr const char* SEASON_NAME = "Summer";

private:
    Data m_data;
};

} // namespace Game
