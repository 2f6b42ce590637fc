#pragma once
/// Plans streets. From the game seed and a street number alone it builds the same street on every run
/// and device: theme, mow pattern, colours, name, seeds, the chunk templates of its yards, whether one
/// yard is special (a park, a sports ground, a farm ...) or a grass picture, the house kinds and the
/// addresses. It keeps the current street and the one before, so the lawn change after a street's last
/// yard can still show the finished street.
///
/// Every choice that shapes a street comes from one seeded stream in a fixed order, or from the shared
/// generator reseeded for one block and restored; planning leaves the shared generator as it found it.
/// The asset is authored; Validate names every requirement it breaks.

#include "engine/base/Color.h"
#include "engine/base/Random.h"
#include "engine/records/Record.h"
#include "game/world/ColorDefines.h"
#include "game/world/StreetChunkSet.h"
#include "game/world/StreetCompletePrizes.h"
#include "game/world/StreetDefinition.h"
#include "game/world/StreetNamesCollection.h"
#include "game/world/YardDefinition.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Texture;
}

namespace Game {

class StreetManager : public Engine::Record {
public:
    using LevelChunkSet = StreetChunkSet;

    static constexpr const char* GRASS_PICTURES_PATH = "GrassPictures/";
    static constexpr const char* PICTURE_YARD_IDENTIFIER = "picture";
    static constexpr const char* DEFAULT_BACKGROUND_RESOURCE = "background";
    static constexpr const char* NATURE_STRIP_SIDES_PATH = "NatureStripsSide";
    static constexpr const char* NATURE_STRIP_BACK_PATH = "NatureStripsBack";
    static constexpr int YARD_DEFINITION_INDEX_HOUSE = 0;
    static constexpr const char* HOUSE_FEATURE = "house";
    static constexpr const char* TUTORIAL_FEATURE = "tutorial";
    static constexpr const char* STREET_NAMES_PATH = "StreetNames/";
    static constexpr const char* DEFAULT_STREET_NAMES = "en";
    static constexpr int STREETS_PER_CHUNK_SET = 8;
    /// The first draw of a street picks the pattern: below this the street's own entry of the cycle,
    /// above it entry 0, so entry 0 also takes a quarter of all streets.
    static constexpr float OWN_PATTERN_CHANCE = 0.75f;
    static constexpr int GRASS_SEED_RANGE = 1000000;
    static constexpr int PATTERN_TEXTURE = 1;

    struct IntRange : Engine::Record {
        int32_t x = 1, y = 1;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("x", x);
            v.Field("y", y);
        }
    };
    struct PatternDefinition : Engine::Record {
        int32_t pattern = 0;
        int32_t texturePatternIndex = 0;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("pattern", pattern);
            v.Field("texturePatternIndex", texturePatternIndex);
        }
    };
    struct InitialStreetSeeds : Engine::Record {
        int32_t streetSeed = 0;
        std::vector<int32_t> yardSeeds;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("streetSeed", streetSeed);
            v.Field("yardSeeds", yardSeeds);
        }
    };
    struct ColorDefinitionOverride : Engine::Record {
        std::string m_chunkSetId;
        std::vector<ColorDefines> m_colorDefinitions;
        bool m_useGrassColors = false;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("m_chunkSetId", m_chunkSetId);
            v.Field("m_colorDefinitions", m_colorDefinitions);
            v.Field("m_useGrassColors", m_useGrassColors);
        }
    };

    /// What planning needs of the player and the game; kept by Init.
    struct PlanContext {
        int gameSeed = 1;
        /// Streets below this number have two yards, the rest three.
        int numShortStreets = 3;
        std::function<int()> currentStreet = [] { return 0; };
        std::function<int()> streetOnLastUpdate = [] { return 0; };
        std::function<int()> grassPicOffset = [] { return 0; };
        /// Fills a text term with one insertion; addresses of special yards use it.
        std::function<std::string(const std::string& term, const std::string& insertion)> localise;
        /// The address style (a Chunk::Address) that a chunk template names; DEFAULT when it names none.
        std::function<int(const std::string& path)> chunkAddress = [](const std::string&) { return 0; };
        /// Whether a chunk template exists; a missing one is logged and skipped.
        std::function<bool(const std::string& path)> templateExists = [](const std::string&) { return true; };
        /// The interface language and the device locale, which choose the street names.
        std::string languageCode = "en";
        std::string systemLocale;
    };

    /// Every requirement of the authored asset that it breaks, as lines naming the field; empty when sound.
    std::vector<std::string> Validate() const;

    /// Street names (unless some are in use already), then the plan of the player's current street.
    void Init(PlanContext context);
    void UseStreetNames(StreetNamesCollection names) { m_streetNames = std::move(names); }
    void LoadStreetNames();
    /// The interface language that later loads of the street names follow.
    void SetLanguageCode(std::string languageCode) { m_context.languageCode = std::move(languageCode); }
    /// Plans street `streetNumber` (a negative one as 0); the current street becomes the previous one.
    void GenerateCurrentStreetDefinition(int streetNumber);

    const StreetDefinition* CurrentStreetDefinition() const { return m_currentStreet.get(); }
    const StreetDefinition* PrevStreetDefinition() const { return m_prevStreet.get(); }

    const LevelChunkSet* SelectChunkSet(int street) const;
    const LevelChunkSet* FindByName(const std::string& name) const;
    /// The index of the street's grass picture in the summer list, or -1 when it is no picture street.
    int CanBePictureStreet(int streetNum, int grassPicOffset) const;
    int GetNumHousesOnStreet(int street) const { return street >= m_context.numShortStreets ? 3 : 2; }
    const ColorDefines& GetColorDefinitions(const std::string& chunkSetId, int streetNum) const;
    const std::string& GetStreetName(int streetNum) const { return m_streetNames.GetName(streetNum); }
    std::string GetCurrentStreetName(int currentHouse) const;
    const std::vector<std::string>& GetCurrentGrassPicTextures() const { return m_grassPictureSummerEvent; }
    int GetNumGrassPics() const { return static_cast<int>(m_grassPictureSummerEvent.size()); }
    /// The grass picture of an id, read from "GrassPictures/" + id; null (and an error logged) when missing.
    static std::shared_ptr<const Engine::Texture> LoadGrassPic(const std::string& id);
    /// The current street's picture; null on a street without one.
    std::shared_ptr<const Engine::Texture> LoadCurrentGrassPicTexture() const;
    const std::vector<std::string>& GrassPatternTextures() const { return m_grassPatternTextures; }
    const std::vector<YardDefinition>& HouseYardDefinitions() const { return m_houseYardDefinitions; }
    const std::vector<YardDefinition>& SpecialYardDefinitions() const { return m_specialYardDefinitions; }
    const std::vector<LevelChunkSet>& ChunkSets() const { return m_levelChunkSets; }
    const StreetNamesCollection& StreetNames() const { return m_streetNames; }

    // ---- The street bonus wheel ----
    static constexpr int NUM_PRIZES = 9;
    /// A 500-coin jackpot, then 10 and 20 coins by turns: eight of them on a street of an even number of
    /// yards, seven on an odd one.
    static StreetCompletePrizes GetBasicStreetPrizes(const StreetDefinition& street);
    /// Each yard's own prize in a shuffled place after the jackpot; the places no yard takes keep the basic
    /// wedge there. The winning wedge is drawn over all of them. Both draws use the shared generator.
    static StreetCompletePrizes CalculateStreetCompletePrizes(const StreetDefinition& street,
                                                              const StreetCompletePrizes& basic);

    void Fields(Engine::FieldVisitor& v) override;

    // ---- authored ----
    std::vector<LevelChunkSet> m_levelChunkSets;
    std::vector<int32_t> m_housesPerStreetStart;
    std::vector<int32_t> m_housesPerStreetOngoing;
    int32_t m_numStreetsForRamp = 0;
    IntRange m_chunkSetsRange;
    IntRange m_propSetsRange;
    float m_chanceOfSpecialYardOnStreet = 0.5f;
    int32_t m_pictureStreetIntervalFrame = 6;
    int32_t m_pictureStreetIntervalVariation = 3;
    int32_t m_firstPictureStreet = 5;
    int32_t m_firstParkStreet = 3;
    std::string m_forceChunkSetOnUpdate;
    std::vector<InitialStreetSeeds> m_initialStreetSeeds;
    std::vector<YardDefinition> m_houseYardDefinitions;
    std::vector<YardDefinition> m_specialYardDefinitions;
    std::vector<ColorDefines> m_colorDefinitions;
    std::vector<ColorDefinitionOverride> m_colorDefinitionOverrides;
    std::vector<std::string> m_initialChunkSets;
    std::vector<std::string> m_natureStripsBack;
    std::vector<std::string> m_natureStripsSide;
    std::vector<PatternDefinition> m_patternCycle;
    std::vector<std::string> m_grassPatternTextures;
    std::vector<std::string> m_grassPictureSummerEvent;

private:
    void GenerateCurrentStreetYardDefinitions(int streetNumber, Engine::Random& streetRandom,
                                              StreetDefinition::Data& data) const;
    void GeneratePickAndLoadChunksFromSet(const LevelChunkSet& set, Engine::Random& streetRandom,
                                          StreetDefinition::Data& data, LevelChunkSet::ChunkList list) const;
    /// Chooses the special chunk of a street that is not a picture street; the special yard kind's index or -1.
    int PickSpecialChunk(int streetNumber, const LevelChunkSet& set, Engine::Random& streetRandom,
                         StreetDefinition::Data& data) const;
    StreetYardAssets LoadYardAssets(const LevelChunkSet& set, bool includeExtraSmall) const;
    std::string LoadNatureStrip(const LevelChunkSet& set, int streetNum, bool back) const;
    int FindSpecialYard(const std::function<bool(const YardDefinition&)>& match) const;
    std::string NumberedAddress(int yard, const std::string& streetName) const;
    bool TryLoadStreetNames(std::string locale);

    PlanContext m_context;
    StreetNamesCollection m_streetNames;
    std::unique_ptr<StreetDefinition> m_prevStreet;
    std::unique_ptr<StreetDefinition> m_currentStreet;
};

} // namespace Game
