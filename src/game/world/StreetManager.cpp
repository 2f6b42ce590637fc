/*
 * Plans one street at a time from the authored lists and the game seed. Init stores the context,
 * loads the names and plans the current street. Planning seeds one generator, picks pattern, theme
 * and colours, then fills in chunks, yards and addresses, while the plan before it moves to
 * m_prevStreet. The order of draws from that generator is part of the plan: one added, dropped or
 * moved changes what follows on the street. Themes and picture streets use the shared generator
 * under seeds of their own. The prize functions build the bonus wheel from a finished plan.
 */
#include "game/world/StreetManager.h"

#include "engine/canvas/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "framework/core/Logging.h"
#include "game/lawn/Chunk.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <span>

namespace Game {

namespace {

using Logging = Tarn::Logging;
using ChunkList = StreetChunkSet::ChunkList;

// Used for a picture yard whatever its chunk; other special yards join the prefix below to a style
// name.
constexpr const char* ADDRESS_FIELD_TERM = "GAME/ADDRESS_FIELD";
constexpr const char* ADDRESS_TERM_PREFIX = "GAME/ADDRESS_";

/// The term suffix of an address style; none for DEFAULT (and anything unknown), which keeps the number.
const char* AddressStyleName(Chunk::Address style) {
    switch (style) {
    case Chunk::Address::PARK:
        return "PARK";
    case Chunk::Address::FIELD:
        return "FIELD";
    case Chunk::Address::HALL:
        return "HALL";
    case Chunk::Address::COURTHOUSE:
        return "COURTHOUSE";
    case Chunk::Address::MUSEUM:
        return "MUSEUM";
    case Chunk::Address::LIBRARY:
        return "LIBRARY";
    case Chunk::Address::CEMETERY:
        return "CEMETERY";
    case Chunk::Address::SHOP:
        return "SHOP";
    case Chunk::Address::FARM:
        return "FARM";
    case Chunk::Address::SQUARE:
        return "SQUARE";
    default:
        return nullptr;
    }
}

/// Borrows the shared generator for one block with its own seed and gives it back as it was.
class SharedRandomBlock {
public:
    // The state is captured in the initialiser, before the body reseeds; afterwards the old
    // sequence would be lost.
    explicit SharedRandomBlock(int32_t seed) : m_saved(Engine::SharedRandom().State()) {
        Engine::SharedRandom().Reseed(seed);
    }
    ~SharedRandomBlock() { Engine::SharedRandom().SetState(m_saved); }
    // A copy would restore the saved state a second time and rewind the draws made in between.
    SharedRandomBlock(const SharedRandomBlock&) = delete;
    SharedRandomBlock& operator=(const SharedRandomBlock&) = delete;

private:
    Engine::RandomState m_saved;
};

// Keeps negative values in range too: -1 % 5 is -1 in C++, which becomes 4. The count must be
// above 0.
int PositiveModulo(int value, int count) {
    int m = value % count;
    return m < 0 ? m + count : m;
}

// Keeps the order of first appearance. That order matters, because the lists built here are
// shuffled by position afterwards.
template <class T>
void AppendOnce(std::vector<T>& list, T value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

/// The second "."-separated word of a template's file name: "chunk.park2" gives "park2".
std::string SpecialChunkKind(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    size_t first = name.find('.');
    if (first == std::string::npos) return {};
    size_t second = name.find('.', first + 1);
    // A further dot ends the word, so "chunk.park2.big" gives "park2" as well; without one the
    // rest of the name is taken.
    return name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

// Turns "pt-BR" into "pt_br", the form in which the name lists are looked up.
std::string LocaleResourceName(std::string locale) {
    std::replace(locale.begin(), locale.end(), '-', '_');
    std::transform(locale.begin(), locale.end(), locale.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return locale;
}

} // namespace

// Registers the authored settings alone; the context, the street names and the two plans are
// run-time state and stay out.
void StreetManager::Fields(Engine::FieldVisitor& v) {
    v.Field("m_levelChunkSets", m_levelChunkSets);
    v.Field("m_housesPerStreetStart", m_housesPerStreetStart);
    v.Field("m_housesPerStreetOngoing", m_housesPerStreetOngoing);
    v.Field("m_numStreetsForRamp", m_numStreetsForRamp);
    v.Field("m_chunkSetsRange", m_chunkSetsRange);
    v.Field("m_propSetsRange", m_propSetsRange);
    v.Field("m_chanceOfSpecialYardOnStreet", m_chanceOfSpecialYardOnStreet);
    v.Field("m_pictureStreetIntervalFrame", m_pictureStreetIntervalFrame);
    v.Field("m_pictureStreetIntervalVariation", m_pictureStreetIntervalVariation);
    v.Field("m_firstPictureStreet", m_firstPictureStreet);
    v.Field("m_firstParkStreet", m_firstParkStreet);
    v.Field("m_forceChunkSetOnUpdate", m_forceChunkSetOnUpdate);
    v.Field("m_initialStreetSeeds", m_initialStreetSeeds);
    v.Field("m_houseYardDefinitions", m_houseYardDefinitions);
    v.Field("m_specialYardDefinitions", m_specialYardDefinitions);
    v.Field("m_colorDefinitions", m_colorDefinitions);
    v.Field("m_colorDefinitionOverrides", m_colorDefinitionOverrides);
    v.Field("m_initialChunkSets", m_initialChunkSets);
    v.Field("m_natureStripsBack", m_natureStripsBack);
    v.Field("m_natureStripsSide", m_natureStripsSide);
    v.Field("m_patternCycle", m_patternCycle);
    v.Field("m_grassPatternTextures", m_grassPatternTextures);
    v.Field("m_grassPictureSummerEvent", m_grassPictureSummerEvent);
}

// Gathers every problem it finds instead of stopping at the first; an empty result means that all
// these checks passed.
std::vector<std::string> StreetManager::Validate() const {
    std::vector<std::string> errors;
    auto need = [&](bool ok, const char* what) {
        if (!ok) errors.emplace_back(what);
    };
    // Each of these lists is indexed modulo its length.
    need(!m_levelChunkSets.empty(), "m_levelChunkSets: at least one theme is needed");
    need(!m_patternCycle.empty(), "m_patternCycle: at least one pattern is needed");
    need(!m_colorDefinitions.empty(), "m_colorDefinitions: at least one colour triple is needed");
    need(!m_natureStripsBack.empty(), "m_natureStripsBack: at least one default back strip is needed");
    need(!m_natureStripsSide.empty(), "m_natureStripsSide: at least one default side strip is needed");
    need(!m_grassPictureSummerEvent.empty(), "m_grassPictureSummerEvent: at least one grass picture is needed");
    need(!m_houseYardDefinitions.empty(), "m_houseYardDefinitions: at least one house kind is needed");
    need(m_pictureStreetIntervalFrame > 0, "m_pictureStreetIntervalFrame: must be above 0");
    // The variation has to fit in the interval, or the street drawn for one frame in
    // CanBePictureStreet could fall into the next frame.
    need(m_pictureStreetIntervalVariation > 0 && m_pictureStreetIntervalVariation <= m_pictureStreetIntervalFrame,
         "m_pictureStreetIntervalVariation: must be between 1 and the interval");
    need(m_chunkSetsRange.x <= m_chunkSetsRange.y, "m_chunkSetsRange: x must not exceed y");
    need(m_propSetsRange.x <= m_propSetsRange.y, "m_propSetsRange: x must not exceed y");
    need(FindSpecialYard([](const YardDefinition& y) { return y.Feature() == TUTORIAL_FEATURE; }) >= 0,
         "m_specialYardDefinitions: street 0 needs a yard kind with the feature \"tutorial\"");
    need(FindSpecialYard([](const YardDefinition& y) { return y.Id() == PICTURE_YARD_IDENTIFIER; }) >= 0,
         "m_specialYardDefinitions: picture streets need a yard kind with the id \"picture\"");
    need(!m_initialChunkSets.empty() && m_initialChunkSets[0] == StreetChunkSet::DEFAULT_CHUNK_SET_NAME,
         "m_initialChunkSets: street 0 must be in the \"Default\" theme, the only one with the smallest fence");
    for (size_t i = 0; i < m_initialChunkSets.size(); ++i)
        if (!FindByName(m_initialChunkSets[i]))
            errors.push_back(fmt::format("m_initialChunkSets[{}]: no theme named \"{}\"", i, m_initialChunkSets[i]));
    for (const ColorDefinitionOverride& o : m_colorDefinitionOverrides)
        if (!FindByName(o.m_chunkSetId))
            errors.push_back(fmt::format("m_colorDefinitionOverrides: no theme named \"{}\"", o.m_chunkSetId));
    for (const LevelChunkSet& set : m_levelChunkSets) {
        // Subset 0 is kept on every street while the numbered subsets are drawn by chance, so a
        // chunk of size ANY in subset 0 is the one that can serve every yard size on every street.
        auto hasAny = [](const std::vector<StreetChunkSet::ChunkReference>& list) {
            return std::any_of(list.begin(), list.end(),
                               [](const auto& r) { return r.m_subset == 0 && r.m_size == LevelSize::ANY; });
        };
        if (!hasAny(set.m_houses))
            errors.push_back("theme \"" + set.m_setName + "\": needs a house chunk of size ANY in subset 0");
        if (!hasAny(set.m_decorations))
            errors.push_back("theme \"" + set.m_setName + "\": needs a decoration chunk of size ANY in subset 0");
        // PickSpecialChunk falls back on this list when its first choice has nothing to offer.
        if (set.m_special.empty())
            errors.push_back("theme \"" + set.m_setName + "\": m_special (the park list) must not be empty");
    }
    return errors;
}

void StreetManager::Init(PlanContext context) {
    // Stored first, because the name lookup and the plan below both read it.
    m_context = std::move(context);
    // Names are loaded once: a later Init with another language keeps those already there.
    if (m_streetNames.m_names.empty()) LoadStreetNames();
    GenerateCurrentStreetDefinition(m_context.currentStreet());
}

bool StreetManager::TryLoadStreetNames(std::string locale) {
    std::string path = STREET_NAMES_PATH + LocaleResourceName(std::move(locale));
    // A missing file is an ordinary step on the way to the next fallback, so it is not logged
    // here; a file that fails to load is.
    if (!Engine::Resources::Shared().Exists(path)) return false;
    StreetNamesCollection names;
    std::string error;
    if (!Engine::Resources::Shared().LoadRecord(path, names, &error)) {
        Logging::LogError(error);
        return false;
    }
    // Replaced only after a full load, so a failed attempt leaves the earlier names untouched.
    m_streetNames = std::move(names);
    return true;
}

void StreetManager::LoadStreetNames() {
    const std::string& language = m_context.languageCode;
    const std::string& locale = m_context.systemLocale;
    // The system locale counts only as a variant of the chosen language. Language "en" with locale
    // "en-AU" tries "en_au", then "en", then the default list; language "fr" with that locale
    // starts at "fr".
    if (!locale.empty() && !language.empty() && locale.starts_with(language) && TryLoadStreetNames(locale)) return;
    if (!language.empty() && TryLoadStreetNames(language)) return;
    if (!TryLoadStreetNames(DEFAULT_STREET_NAMES))
        Logging::LogError(std::string("StreetManager: no street names at ") + STREET_NAMES_PATH + DEFAULT_STREET_NAMES);
}

void StreetManager::GenerateCurrentStreetDefinition(int streetNumber) {
    // A street number from a gift, the cloud or an old save may be negative; the lists start at street 0.
    const int n = std::max(streetNumber, 0);
    // Leaves before m_currentStreet is moved away, so the plan in use survives an asset that
    // cannot be planned from. All three lists are indexed modulo their length further on.
    if (m_levelChunkSets.empty() || m_patternCycle.empty() || m_colorDefinitions.empty()) {
        Logging::LogError("StreetManager: the street asset has no themes, patterns or colours; no street planned");
        return;
    }
    // m_currentStreet is null from here until the new plan is stored at the end, so the steps
    // between must work from `n` and `data`.
    m_prevStreet = std::move(m_currentStreet);

    // Street 7 under game seed 1000 draws from seed 1007. An authored street seed other than 0
    // takes over and makes these draws independent of the game seed.
    int seed = n + m_context.gameSeed;
    const InitialStreetSeeds* authored =
        n < static_cast<int>(m_initialStreetSeeds.size()) ? &m_initialStreetSeeds[static_cast<size_t>(n)] : nullptr;
    if (authored && authored->streetSeed != 0) seed = authored->streetSeed;
    Engine::Random streetRandom(seed);

    // The first pattern is the fallback. A street gets its own entry when the draw falls below
    // OWN_PATTERN_CHANCE: with 4 patterns, street 6 would take entry 2.
    const PatternDefinition* pattern = &m_patternCycle.front();
    if (streetRandom.Value() < OWN_PATTERN_CHANCE)
        pattern = &m_patternCycle[static_cast<size_t>(n) % m_patternCycle.size()];

    // The plan keeps this pointer into m_levelChunkSets, so changing that list while a plan is in
    // use would leave it dangling.
    const LevelChunkSet* set = SelectChunkSet(n);
    Logging::LogAlways(fmt::format("Street {} is in the {} theme.", n, set->m_setName));
    const ColorDefines& colours = GetColorDefinitions(set->m_setName, n);

    StreetDefinition::Data data;
    // The street generator's second draw, right after the pattern's; choosing the theme in between
    // does not touch this generator.
    data.m_grassSeed = streetRandom.Range(0, GRASS_SEED_RANGE);
    data.m_streetNumber = n;
    data.m_name = m_streetNames.GetName(n);
    data.m_pattern = pattern->pattern;
    data.m_signColor = colours.SignColor();
    data.m_lightColor = colours.RoofColorLight();
    data.m_darkColor = colours.RoofColorDark();
    data.m_chunkSet = set;
    if (authored) data.m_yardSeedOverrides = authored->yardSeeds;
    // An index outside the texture list leaves the texture name empty while the pattern number
    // stays as authored.
    if (pattern->pattern == PATTERN_TEXTURE && pattern->texturePatternIndex >= 0 &&
        pattern->texturePatternIndex < static_cast<int>(m_grassPatternTextures.size()))
        data.m_patternTexture = m_grassPatternTextures[static_cast<size_t>(pattern->texturePatternIndex)];

    // Needs the name and m_chunkSet already set in `data`. It takes a varying number of draws, so
    // the critter yard drawn after it depends on how the yards came out.
    GenerateCurrentStreetYardDefinitions(n, streetRandom, data);
    // Counts the authored house kinds, not this street's yards: on some streets no yard gets the spawn.
    data.m_specialCritterYard = streetRandom.Range(0, static_cast<int>(m_houseYardDefinitions.size()));
    m_currentStreet = std::make_unique<StreetDefinition>(std::move(data));
}

// Tries three sources in turn: the forced theme, the authored opening themes, then a shuffled
// cycle. A name that matches no theme falls through to the next source. The result is never null
// as long as there is at least one theme.
const StreetManager::LevelChunkSet* StreetManager::SelectChunkSet(int street) const {
    const int k = street / STREETS_PER_CHUNK_SET;
    const int count = static_cast<int>(m_levelChunkSets.size());
    // The forced theme lasts while the player's current street is fewer than STREETS_PER_CHUNK_SET
    // past the street of the last update. The test reads the context's current street, not
    // `street`. The first block of streets is exempt and goes on to its authored theme.
    if (street >= STREETS_PER_CHUNK_SET && !m_forceChunkSetOnUpdate.empty() &&
        m_context.currentStreet() - m_context.streetOnLastUpdate() <= STREETS_PER_CHUNK_SET - 1)
        if (const LevelChunkSet* forced = FindByName(m_forceChunkSetOnUpdate)) return forced;
    if (k < static_cast<int>(m_initialChunkSets.size()))
        if (const LevelChunkSet* initial = FindByName(m_initialChunkSets[static_cast<size_t>(k)])) return initial;

    // Blocks of streets whose k share k / count see every theme once, in the order of one shuffle.
    SharedRandomBlock block(k / count);
    // Rebuilt in authored order on each call, because a seed repeats its shuffle only from the
    // same starting order. Reordering or adding themes in the asset therefore changes the cycle.
    std::vector<const LevelChunkSet*> order;
    for (const LevelChunkSet& set : m_levelChunkSets)
        order.push_back(&set);
    Engine::SharedRandom().Shuffle(std::span(order));
    // With 4 themes, k = 9 takes place 1 of the order shuffled from seed 2, which blocks 8 to 11
    // share.
    return order[static_cast<size_t>(k % count)];
}

std::shared_ptr<const Engine::Texture> StreetManager::LoadGrassPic(const std::string& id) {
    // The id becomes part of a path, so one that the path check rejects gives no texture, just
    // like an empty one.
    if (id.empty() || !Engine::IsSafeResourcePath(id)) return nullptr;
    return Engine::SpriteLibrary::Shared().LoadTexture(std::string(GRASS_PICTURES_PATH) + id);
}

std::shared_ptr<const Engine::Texture> StreetManager::LoadCurrentGrassPicTexture() const {
    if (!m_currentStreet || m_currentStreet->PictureResource().empty()) return nullptr;
    return LoadGrassPic(m_currentStreet->PictureResource());
}

const StreetManager::LevelChunkSet* StreetManager::FindByName(const std::string& name) const {
    for (const LevelChunkSet& set : m_levelChunkSets)
        if (set.m_setName == name) return &set;
    return nullptr;
}

// Returns the index of the street's grass picture, or -1 for an ordinary street. From
// m_firstPictureStreet on, streets fall into frames of m_pictureStreetIntervalFrame, and each
// frame has one picture street, drawn with the frame's number as the seed. Every call therefore
// agrees, and no street draws are used.
int StreetManager::CanBePictureStreet(int streetNum, int grassPicOffset) const {
    if (streetNum < m_firstPictureStreet || m_grassPictureSummerEvent.empty()) return -1;
    const int k = (streetNum - m_firstPictureStreet) / m_pictureStreetIntervalFrame;
    int r = 0;
    {
        SharedRandomBlock block(k);
        int start = k * m_pictureStreetIntervalFrame;
        // With a first picture street of 12, an interval of 10 and a variation of 4, street 35
        // lies in frame 2 and r is 20 to 23, so the frame's picture street is one of 32 to 35.
        r = Engine::SharedRandom().Range(start, start + m_pictureStreetIntervalVariation);
    }
    if (streetNum != m_firstPictureStreet + r) return -1;
    // The offset rotates the list and may be negative: frame 2 with offset -3 and 5 pictures gives
    // index 4.
    return PositiveModulo(k + grassPicOffset, static_cast<int>(m_grassPictureSummerEvent.size()));
}

const ColorDefines& StreetManager::GetColorDefinitions(const std::string& chunkSetId, int streetNum) const {
    // The common list serves themes with no override and those whose override is empty. It must
    // hold at least one entry itself, since the index below is taken modulo its length.
    const std::vector<ColorDefines>* list = &m_colorDefinitions;
    for (const ColorDefinitionOverride& o : m_colorDefinitionOverrides)
        if (o.m_chunkSetId == chunkSetId && !o.m_colorDefinitions.empty()) {
            list = &o.m_colorDefinitions;
            break;
        }
    return (*list)[static_cast<size_t>(std::max(streetNum, 0)) % list->size()];
}

// Gives the address of the house, not the bare street name; it is empty before the first plan and
// for a house out of range.
std::string StreetManager::GetCurrentStreetName(int currentHouse) const {
    return m_currentStreet ? m_currentStreet->GetAddressOfYard(currentHouse) : std::string();
}

// The first match in authored order wins, so the order of m_specialYardDefinitions decides when
// several kinds would fit.
int StreetManager::FindSpecialYard(const std::function<bool(const YardDefinition&)>& match) const {
    for (size_t i = 0; i < m_specialYardDefinitions.size(); ++i)
        if (match(m_specialYardDefinitions[i])) return static_cast<int>(i);
    return -1;
}

// Yards count from 0 and house numbers from 1: yard 0 of "Elm Street" is "1 Elm Street".
std::string StreetManager::NumberedAddress(int yard, const std::string& streetName) const {
    return fmt::format("{} {}", yard + 1, streetName);
}

// Draws in a fixed order: house chunks, decoration chunks, the special chunk unless this is a
// picture street, the special yard's place, then the yard kinds.
void StreetManager::GenerateCurrentStreetYardDefinitions(int n, Engine::Random& streetRandom,
                                                         StreetDefinition::Data& data) const {
    const LevelChunkSet& set = *data.m_chunkSet;
    data.m_yardAssets = LoadYardAssets(set, n == 0);
    GeneratePickAndLoadChunksFromSet(set, streetRandom, data, ChunkList::HOUSE);
    // Logged, but the plan goes on; a yard size without chunks of its own then gets nothing from
    // PickRandom.
    if (!data.m_houseChunks.HasSomeAnyChunks()) Logging::LogError("No ANY Houses defined in set " + set.m_setName);
    GeneratePickAndLoadChunksFromSet(set, streetRandom, data, ChunkList::DECORATION);
    if (!data.m_decoChunks.HasSomeAnyChunks()) Logging::LogError("No ANY Decos defined in set " + set.m_setName);

    int specialIndex = -1;
    const int picture = CanBePictureStreet(n, m_context.grassPicOffset());
    if (picture >= 0) {
        // The picture yard is the street's one special yard, so no special chunk is picked here.
        data.m_pictureResource = m_grassPictureSummerEvent[static_cast<size_t>(picture)];
        specialIndex = FindSpecialYard([](const YardDefinition& y) { return y.Id() == PICTURE_YARD_IDENTIFIER; });
    } else {
        specialIndex = PickSpecialChunk(n, set, streetRandom, data);
    }

    const int yardCount = GetNumHousesOnStreet(n);
    // The special yard is never the first one.
    const int specialSlot = specialIndex >= 0 ? streetRandom.Range(1, yardCount) : 0;
    const int tutorial = FindSpecialYard([](const YardDefinition& y) { return y.Feature() == TUTORIAL_FEATURE; });

    for (int i = 0; i < yardCount; ++i) {
        // The default address, which a special yard below may replace with a localised one.
        std::string address = NumberedAddress(i, data.m_name);
        if (i == 0 && n == 0 && tutorial >= 0) {
            data.m_yardDefinitions.push_back(m_specialYardDefinitions[static_cast<size_t>(tutorial)]);
        } else if (specialSlot >= 1 && i == specialSlot) {
            // A specialSlot of 0 means no special yard, so specialIndex is a valid index whenever
            // this branch runs.
            const YardDefinition& special = m_specialYardDefinitions[static_cast<size_t>(specialIndex)];
            data.m_yardDefinitions.push_back(special);
            if (special.IsPicture()) {
                if (m_context.localise) address = m_context.localise(ADDRESS_FIELD_TERM, data.m_name);
            } else if (!data.m_specialChunk.empty() && m_context.localise) {
                // A chunk of style LIBRARY asks for "GAME/ADDRESS_LIBRARY" with the street's name.
                // A style without a term name keeps the numbered address.
                const auto style = static_cast<Chunk::Address>(m_context.chunkAddress(data.m_specialChunk));
                if (const char* name = AddressStyleName(style))
                    address = m_context.localise(std::string(ADDRESS_TERM_PREFIX) + name, data.m_name);
            }
        } else if (n != 0 && (i != 0 || n > 2)) {
            int kind = streetRandom.Range(0, static_cast<int>(m_houseYardDefinitions.size()));
            data.m_yardDefinitions.push_back(m_houseYardDefinitions[static_cast<size_t>(kind)]);
        } else {
            // Yards of street 0 that are neither tutorial nor special, and the first yard of
            // streets 1 and 2, get this fixed kind without using a draw.
            data.m_yardDefinitions.push_back(m_houseYardDefinitions[YARD_DEFINITION_INDEX_HOUSE]);
        }
        // Added in step with m_yardDefinitions, so one yard number indexes both lists.
        data.m_addresses.push_back(std::move(address));
    }

    data.m_natureStripBack = LoadNatureStrip(set, n, true);
    data.m_natureStripSide = LoadNatureStrip(set, n, false);
    data.m_backgroundResource =
        set.m_backgroundResource.empty() ? DEFAULT_BACKGROUND_RESOURCE : set.m_backgroundResource;
}

// Settles which list to use, then by chance whether the street gets a special yard at all, then
// which chunk. Returns the index of the matching yard kind, or -1 for none.
int StreetManager::PickSpecialChunk(int n, const LevelChunkSet& set, Engine::Random& streetRandom,
                                    StreetDefinition::Data& data) const {
    // Drawn before any test, so the street uses up the same number of values here whichever list
    // is chosen.
    const float a = streetRandom.Value();
    const float b = streetRandom.Value();
    streetRandom.Value(); // a third draw that no rule reads; it stays for the streets' sake
    const ChunkList home = set.IsCountry() ? ChunkList::FARM : ChunkList::PARK;
    const std::vector<StreetChunkSet::ChunkReference>* special = nullptr;
    if (a < 0.5f) {
        special = &set.GetChunkList(home);
    } else {
        std::vector<const std::vector<StreetChunkSet::ChunkReference>*> others;
        // The order is part of the result, because `b` is turned into a position among the lists
        // that remain. Empty ones are left out so that it cannot land on them.
        for (ChunkList list : {ChunkList::PARK, ChunkList::SPORT, ChunkList::CIVIC, ChunkList::SHOP, ChunkList::FARM})
            if (list != home && !set.GetChunkList(list).empty()) others.push_back(&set.GetChunkList(list));
        if (!others.empty()) {
            int count = static_cast<int>(others.size());
            // With 3 lists, b = 0.7 gives 2.1, cut to index 2; the upper limit keeps a value of 1
            // from pointing past the end.
            special = others[static_cast<size_t>(std::min(static_cast<int>(b * static_cast<float>(count)), count - 1))];
        }
    }
    // Reached with nothing when the home list is empty or no other list has chunks. The park list
    // may be empty as well, which is tested again below.
    if (!special || special->empty()) special = &set.GetChunkList(ChunkList::PARK);

    // Early streets leave before the chance is drawn; moving this test below that draw would shift
    // their remaining draws.
    if (n < m_firstParkStreet) return -1;
    // The draw comes first in the condition, so it is used up even when the list is empty. At a
    // chance of 0.25 a value of 0.2 goes on and 0.25 does not.
    if (!(streetRandom.Value() < m_chanceOfSpecialYardOnStreet) || special->empty()) return -1;
    const std::string& path =
        (*special)[static_cast<size_t>(streetRandom.Range(0, static_cast<int>(special->size())))].m_resource;
    // Leaves before m_specialChunk is set, so the street is planned without a special yard.
    if (!m_context.templateExists(path)) {
        Logging::LogError("Missing chunk " + path);
        return -1;
    }
    data.m_specialChunk = path;
    // The first yard kind whose feature starts the chunk's kind wins: "park" takes chunk.park2.
    const std::string kind = SpecialChunkKind(path);
    // Empty features are skipped because every string starts with an empty one, so such a kind
    // would always match.
    return FindSpecialYard(
        [&](const YardDefinition& y) { return !y.Feature().empty() && kind.starts_with(y.Feature()); });
}

// Fills one size list of the plan. Chunks of subset 0 are always considered, those of numbered
// subsets only when their subset is among the few chosen for this street; a chunk without a
// template is logged and skipped.
void StreetManager::GeneratePickAndLoadChunksFromSet(const LevelChunkSet& set, Engine::Random& streetRandom,
                                                     StreetDefinition::Data& data, ChunkList list) const {
    if (list != ChunkList::HOUSE && list != ChunkList::DECORATION) {
        Logging::LogError(fmt::format("Unknown chunk list. {} must be HOUSE or DECORATION", static_cast<int>(list)));
        return;
    }
    const std::vector<StreetChunkSet::ChunkReference>& refs = set.GetChunkList(list);
    StreetChunkSizes& target = list == ChunkList::HOUSE ? data.m_houseChunks : data.m_decoChunks;

    std::vector<int> subsets;
    // A subset below 0 is not collected, so the filter in the loop below drops its chunks.
    for (const auto& ref : refs)
        if (ref.m_subset > 0) AppendOnce(subsets, static_cast<int>(ref.m_subset));
    // The draw excludes y: a range of 2 to 4 asks for 2 or 3 subsets, cut to as many as the theme
    // has.
    int chosenCount =
        std::min(streetRandom.Range(m_chunkSetsRange.x, m_chunkSetsRange.y), static_cast<int>(subsets.size()));
    // Shuffling the whole list and then cutting it gives different subsets without any check for
    // repeats.
    streetRandom.Shuffle(std::span(subsets));
    // The floor at 0 matters because a negative count would turn into a huge size.
    subsets.resize(static_cast<size_t>(std::max(chosenCount, 0)));

    std::map<int, std::vector<int>> props;
    for (const auto& ref : refs) {
        if (ref.m_subset != 0 && std::find(subsets.begin(), subsets.end(), ref.m_subset) == subsets.end()) continue;
        if (!m_context.templateExists(ref.m_resource)) {
            Logging::LogError("PickChunks: Resource missing at " + ref.m_resource);
            continue;
        }
        target.Add(ref.m_resource, ref.m_size);
        if (ref.m_subset != 0) {
            std::vector<int>& subsetProps = props[ref.m_subset];
            for (int prop : ref.m_propSubsets)
                AppendOnce(subsetProps, prop);
        }
    }
    // These draws are part of the street whether or not anything reads the result.
    std::map<int, std::vector<int>> kept;
    for (int subset : subsets) {
        // A subset whose templates were all missing gets an empty list here and still makes its
        // draw, so the draw for the next subset does not move up.
        std::vector<int> subsetProps = props[subset];
        int keep =
            std::min(streetRandom.Range(m_propSetsRange.x, m_propSetsRange.y), static_cast<int>(subsetProps.size()));
        streetRandom.Shuffle(std::span(subsetProps));
        subsetProps.resize(static_cast<size_t>(std::max(keep, 0)));
        kept[subset] = std::move(subsetProps);
    }
    data.m_propSubSets = std::move(kept);
}

// Builds paths without loading anything: the small fence of theme "Default" is
// "Default/Fencesmall/Default.fencesmall".
StreetYardAssets StreetManager::LoadYardAssets(const LevelChunkSet& set, bool includeExtraSmall) const {
    const std::string& t = set.m_setName;
    StreetYardAssets assets;
    assets.paving = fmt::format("YardAssets/{0}/{1}", t, "paving");
    assets.pavingBorder = fmt::format("YardAssets/{0}/{1}", t, "pavingBorder");
    assets.addressMaterial = fmt::format("YardAssets/{0}/{1}", t, "address");
    assets.fenceMeshSmall = fmt::format("{0}/Fencesmall/{0}.fencesmall", t);
    assets.fenceMeshMedium = fmt::format("{0}/Fencemedium/{0}.fencemedium", t);
    assets.fenceMeshLarge = fmt::format("{0}/Fencelarge/{0}.fencelarge", t);
    if (includeExtraSmall && set.IsDefault())
        assets.fenceMeshExtraSmall = fmt::format("{0}/Fenceextrasmall/{0}.fenceextrasmall", t);
    // One material path, that of the small mesh, goes with all the fence sizes.
    assets.fenceMaterial = assets.fenceMeshSmall;
    return assets;
}

std::string StreetManager::LoadNatureStrip(const LevelChunkSet& set, int n, bool back) const {
    const std::vector<std::string>& own = back ? set.m_natureStripsBack : set.m_natureStripsSide;
    const char* folder = back ? NATURE_STRIP_BACK_PATH : NATURE_STRIP_SIDES_PATH;
    const std::vector<std::string>& defaults = back ? m_natureStripsBack : m_natureStripsSide;
    // The theme's own strips win over the defaults and are stepped through by street number: with
    // 3 of them, street 7 takes entry 1.
    if (!own.empty()) return std::string(folder) + set.m_setName + "/" + own[static_cast<size_t>(n) % own.size()];
    if (defaults.empty()) return {};
    return std::string(folder) + "/" + defaults[static_cast<size_t>(n) % defaults.size()];
}

} // namespace Game

namespace Game {

StreetCompletePrizes StreetManager::GetBasicStreetPrizes(const StreetDefinition& street) {
    using PrizeType = UISpinnerPrize::PrizeType;
    StreetCompletePrizes basic;
    // The jackpot has to come first, as CalculateStreetCompletePrizes carries the front wedge over
    // unchanged. The -1 marks a wedge that belongs to no yard.
    basic.m_prizes.push_back({PrizeType::CURRENCY_500, -1});
    // Counting the jackpot, the wheel has NUM_PRIZES wedges for an even number of yards and one
    // fewer for an odd number.
    const int others = street.GetNumYards() % 2 == 0 ? NUM_PRIZES - 1 : NUM_PRIZES - 2;
    for (int i = 1; i <= others; ++i)
        basic.m_prizes.push_back({i % 2 == 1 ? PrizeType::CURRENCY_10 : PrizeType::CURRENCY_20, -1});
    return basic;
}

// Builds a wheel as large as the basic one, with the yards' prizes in random places after the
// jackpot. Both the shuffle and the stop come from the shared generator, so its state decides the
// outcome.
StreetCompletePrizes StreetManager::CalculateStreetCompletePrizes(const StreetDefinition& street,
                                                                  const StreetCompletePrizes& basic) {
    StreetCompletePrizes upgraded;
    // Without this, the front wedge taken below would not exist.
    if (basic.m_prizes.empty()) return upgraded;
    const int places = static_cast<int>(basic.m_prizes.size()) - 1;
    const int yards = street.GetNumYards();
    // With 8 basic wedges and 4 yards, the 7 places get 4 yard prizes and 3 NONE markers. Yards
    // beyond the last place get no wedge.
    for (int i = 0; i < places; ++i) {
        if (i < yards)
            upgraded.m_prizes.push_back({street.GetYard(i).GetPrizeType(), i});
        else
            upgraded.m_prizes.push_back({UISpinnerPrize::PrizeType::NONE, -1});
    }
    // Shuffled before the jackpot goes in, which keeps the jackpot at index 0 and scatters the
    // markers among the yard prizes.
    upgraded.ShufflePrizes();
    upgraded.m_prizes.insert(upgraded.m_prizes.begin(), basic.m_prizes.front());
    // Both wheels have the same length here, so k is valid in each, and a coin wedge keeps the
    // place it had on the basic wheel. A yard whose own prize is NONE turns into coins the same
    // way.
    for (size_t k = 1; k < upgraded.m_prizes.size(); ++k)
        if (upgraded.m_prizes[k].prizeType == UISpinnerPrize::PrizeType::NONE) upgraded.m_prizes[k] = basic.m_prizes[k];
    // Drawn once the wedges have their final places; the jackpot at index 0 can be drawn too.
    upgraded.m_winningIndex = Engine::SharedRandom().Range(0, static_cast<int>(upgraded.m_prizes.size()));
    return upgraded;
}

} // namespace Game
